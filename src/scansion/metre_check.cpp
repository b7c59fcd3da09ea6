// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scansion/metre_check.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "lexicon/cp1251.h"
#include "prosody/syllables.h"
#include "scansion/rhyme_sound.h"
#include "scansion/text_words.h"
#include "scheme/ready_schemes.h"

namespace scansion {

namespace {

struct Beats {
    int foot;
    int remainder;  // a syllable p is a beat when p % foot == remainder
};

constexpr std::array<Metre, 5> kMetres = {Metre::Iamb, Metre::Trochee, Metre::Amphibrach,
                                          Metre::Dactyl, Metre::Anapaest};

Beats beatsOf(Metre metre) {
    switch (metre) {
        case Metre::Dolnik:  // no beats of its own: checked apart
        case Metre::Iamb:
            break;
        case Metre::Trochee:
            return {2, 1};
        case Metre::Dactyl:
            return {3, 1};
        case Metre::Amphibrach:
            return {3, 2};
        case Metre::Anapaest:
            return {3, 0};
    }
    return {2, 0};
}

bool isBeat(std::int64_t position, Beats beats) { return position % beats.foot == beats.remainder; }

// The vowels of `text`, however many (prosody::Slogs stops at 32767).
std::int64_t vowelsOf(std::string_view text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return prosody::isVowel(static_cast<unsigned char>(c)); });
}

// The 1-based stressed syllable of `word`: the vowel after its last stress
// mark; 0 when it has no usable mark.
std::int64_t stressOf(std::string_view word) {
    const std::size_t mark = word.rfind(prosody::kStressMark);
    if (mark == std::string_view::npos || vowelsOf(word.substr(mark)) == 0) return 0;
    return vowelsOf(word.substr(0, mark)) + 1;
}

// What the dictionary says of one word of the text.
struct Reading {
    CheckedWord word;
    std::vector<std::int64_t> stresses;  // possible stressed syllables; none: fits anywhere
    bool anywhere = false;               // a monosyllable, or written without a stress mark
    bool stressedMonosyllable = false;   // a monosyllable the dictionary marks as stressed
    bool proclitic = false;              // a one-syllable preposition, or не, ни
    bool givesUpItsStress = false;       // a preposition before it may take its stress

    bool fits(std::int64_t before, Beats beats) const {
        if (anywhere || stresses.empty()) return true;
        return std::any_of(stresses.begin(), stresses.end(),
                           [&](std::int64_t s) { return isBeat(before + s, beats); });
    }
};

std::unordered_set<std::string> wordSet(std::initializer_list<std::string_view> words) {
    std::unordered_set<std::string> set;
    for (const std::string_view word : words) set.insert(lexicon::cp1251::fromUtf8(word).bytes);
    return set;
}

// Whether `plain` is a one-syllable preposition (or the particle не, ни),
// which may take the stress of the word after it: и́з лесу, на́ гору, не́ был.
bool isProclitic(const std::string& plain) {
    static const std::unordered_set<std::string> words =
        wordSet({"без", "для", "до", "за", "из",  "ко",  "на",  "над", "не", "ни",
                 "о",   "об",  "от", "по", "под", "при", "про", "со",  "у",  "во"});
    return words.contains(plain);
}

// Whether `plain` is one of the words whose stress a preposition (or не)
// before it may take: the nouns of set phrases (на́ гору, за́ руку, по́ полю)
// and the short past forms after не (не́ был). Other words keep their own
// stress, so a word merely put off the beat after a preposition is still
// caught.
bool givesUpItsStress(const std::string& plain) {
    static const std::unordered_set<std::string> words = wordSet({
        "лесу",  "гору",  "руку",  "руки",  "ноги", "ногу",  "полю", "полем",  "пол",
        "полу",  "город", "берег", "воду",  "зиму", "ночь",  "ночи", "спину",  "голову",
        "душу",  "море",  "морю",  "дому",  "носу", "нос",   "бок",  "боку",   "год",
        "день",  "дверь", "плечи", "плечо", "уши",  "ухо",   "зубы", "сердце", "небо",
        "был",   "была",  "было",  "были",  "дал",  "жил",   "пил",  "взял",   "начал",
        "вести", "двое",  "трое",  "толку", "лета", "свету", "верх", "низ",    "смерть",
    });
    return words.contains(plain);
}

// The stressed forms a word of the text may stand for, in lower case.
struct Stressings {
    std::vector<std::string> forms;  // none: nothing shows its stress
    bool known = false;              // the dictionary has the word
    bool typed = false;              // the forms are the text's own, not the dictionary's
};

// The word's stressings: a stress mark typed in the text; else the
// dictionary's entries of its spelling (with a typed ё, only those with
// that ё: п!олет is not пол!ёт); else what the word itself shows, its ё or
// the only vowel of a monosyllable.
Stressings stressingsOf(const TextWord& text, const std::string& plain, std::int64_t syllables,
                        const prosody::Vocabulary& vocabulary, const SpellingIndex& spellings) {
    Stressings stressings;
    const bool typedYo = plain.find('\xB8') != std::string::npos;
    for (const std::int32_t entry : spellings.entriesSpelled(plain)) {
        std::string form = toLower(vocabulary.glossary()[entry]);
        if (typedYo && prosody::Unsign(form) != plain) continue;
        if (std::find(stressings.forms.begin(), stressings.forms.end(), form) ==
            stressings.forms.end())
            stressings.forms.push_back(std::move(form));
    }
    stressings.known = !stressings.forms.empty();
    if (stressOf(text.lower) > 0) {
        stressings.forms = {text.lower};
        stressings.typed = true;
    } else if (!stressings.known) {
        std::size_t vowel = plain.find('\xB8');
        if (vowel == std::string::npos && syllables == 1)
            vowel = static_cast<std::size_t>(
                std::find_if(
                    plain.begin(), plain.end(),
                    [](char c) { return prosody::isVowel(static_cast<unsigned char>(c)); }) -
                plain.begin());
        if (vowel != std::string::npos)
            stressings.forms = {plain.substr(0, vowel) + prosody::kStressMark +
                                plain.substr(vowel)};
        stressings.typed = true;
    }
    return stressings;
}

// How a line ends, for its rhymes: the letter tails and the sounds of the
// last word's stressings. None: nothing shows how it sounds.
struct Ending {
    std::vector<std::string> rhymeKeys;    // "L" and a letter tail, "S" and a sound
    std::vector<std::string> inexactKeys;  // the sounds an inexact rhyme shares

    bool unknown() const { return rhymeKeys.empty(); }
};

void addKey(std::vector<std::string>& keys, std::string key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
}

void addSound(Ending& ending, std::string_view form) {
    const RhymeSound sound = rhymeSoundOf(form);
    addKey(ending.rhymeKeys, "S" + sound.exact);
    addKey(ending.inexactKeys, sound.inexact);
}

Ending endingOf(const Stressings& stressings) {
    Ending ending;
    for (const std::string& form : stressings.forms) {
        addKey(ending.rhymeKeys, "L" + std::string(prosody::rhymeTail(form)));
        if (stressOf(form) == 0) continue;
        addSound(ending, form);
        // A stressed е the text itself shows may be a ё written without its
        // dots (лед / идёт).
        const std::size_t mark = form.rfind(prosody::kStressMark);
        if (stressings.typed && mark + 1 < form.size() && form[mark + 1] == '\xE5') {
            std::string yo = form;
            yo[mark + 1] = '\xB8';
            addSound(ending, yo);
        }
    }
    return ending;
}

Reading readWord(const TextWord& text, const prosody::Vocabulary& vocabulary,
                 const SpellingIndex& spellings, Ending* ending) {
    Reading reading;
    reading.word.start = text.start;
    reading.word.length = text.length;
    reading.word.lower = text.lower;
    const std::string plain = prosody::Unsign(text.lower);
    reading.word.syllables = vowelsOf(plain);
    if (reading.word.syllables == 0) return reading;
    const Stressings stressings =
        stressingsOf(text, plain, reading.word.syllables, vocabulary, spellings);
    reading.word.known = stressings.known;
    for (const std::string& form : stressings.forms) {
        const std::int64_t stressed = stressOf(form);
        if (stressed == 0) {
            reading.anywhere = true;
        } else if (std::find(reading.stresses.begin(), reading.stresses.end(), stressed) ==
                   reading.stresses.end()) {
            reading.stresses.push_back(stressed);
        }
    }
    if (reading.word.syllables == 1) {
        reading.stressedMonosyllable = !reading.anywhere && !reading.stresses.empty();
        reading.anywhere = true;
        reading.proclitic = isProclitic(plain);
    }
    reading.givesUpItsStress = givesUpItsStress(plain);
    if (ending) *ending = endingOf(stressings);
    return reading;
}

struct LineReading {
    std::size_t index;
    std::vector<Reading> words;
    std::int64_t syllables = 0;
    Ending ending;  // its last word's
};

// The beats of the syllables 1 to `last`.
std::int64_t beatsUpTo(std::int64_t last, Beats beats) {
    if (last < 1) return 0;
    const std::int64_t first = beats.remainder == 0 ? beats.foot : beats.remainder;
    return last < first ? 0 : (last - first) / beats.foot + 1;
}

// The beats up to the line's last stress: the last word's stress on a beat
// where it has one, else the line's last syllable.
std::int64_t feetOf(const LineReading& line, Beats beats) {
    std::int64_t last = line.syllables;
    std::int64_t before = line.syllables;
    for (auto it = line.words.rbegin(); it != line.words.rend(); ++it) {
        before -= it->word.syllables;
        if (it->word.syllables == 0) continue;
        if (it->word.syllables == 1) {
            last = before + 1;
        } else if (!it->anywhere && !it->stresses.empty()) {
            std::int64_t onBeat = 0;
            std::int64_t latest = 0;
            for (const std::int64_t s : it->stresses) {
                latest = std::max(latest, before + s);
                if (isBeat(before + s, beats)) onBeat = std::max(onBeat, before + s);
            }
            last = onBeat > 0 ? onBeat : latest;
        }
        break;
    }
    return beatsUpTo(last, beats);
}

// How a line stands in a metre. A word is off the beat when none of its
// stresses falls on one, unless a poet's licence allows it: the stress moved
// back onto a one-syllable preposition on the beat before it, in the set
// phrases that allow it (и́з лесу), or an extra stress on a word of one or two syllables
// standing wholly between two beats (Э́тот стон in an anapaest). Any
// monosyllable, preposition, conjunction or particle, fits anywhere.
struct LineFit {
    std::vector<bool> offBeat;  // one for each word
    int offBeatWords = 0;
    int licences = 0;        // words a licence lets stand
    std::int64_t skips = 0;  // beats up to the last stress that no stress fills
    int stressedOnBeat = 0;  // monosyllables the dictionary stresses, on a beat
};

LineFit lineFitOf(const LineReading& line, Beats beats) {
    LineFit fit;
    fit.offBeat.resize(line.words.size(), false);
    std::int64_t filled = 0;
    std::int64_t lastFilled = 0;
    const auto fill = [&](std::int64_t position) {
        if (position > lastFilled) {
            ++filled;
            lastFilled = position;
        }
    };
    std::int64_t before = 0;
    for (std::size_t w = 0; w < line.words.size(); ++w) {
        const Reading& word = line.words[w];
        const std::int64_t syllables = word.word.syllables;
        bool off = !word.fits(before, beats);
        if (off && w > 0 && line.words[w - 1].proclitic && word.givesUpItsStress &&
            isBeat(before, beats)) {
            off = false;
            ++fit.licences;
            fill(before);
        }
        if (off && syllables <= 2 && !isBeat(before + 1, beats) &&
            !(syllables == 2 && isBeat(before + 2, beats))) {
            off = false;
            ++fit.licences;
        }
        fit.offBeat[w] = off;
        if (off) {
            ++fit.offBeatWords;
        } else if (word.stressedMonosyllable) {
            if (isBeat(before + 1, beats)) {
                fill(before + 1);
                ++fit.stressedOnBeat;
            }
        } else if (!word.anywhere && syllables > 1) {
            // A known stress on a beat fills it; the beats a word the
            // dictionary lacks spans are no skips, as nothing shows they are.
            for (std::int64_t p = before + 1; p <= before + syllables; ++p) {
                if (!isBeat(p, beats)) continue;
                if (word.stresses.empty()) {
                    fill(p);
                } else if (std::find(word.stresses.begin(), word.stresses.end(), p - before) !=
                           word.stresses.end()) {
                    fill(p);
                    break;
                }
            }
        }
        before += syllables;
    }
    fit.skips = std::max<std::int64_t>(0, feetOf(line, beats) - filled);
    return fit;
}

// The metre that leaves the fewest words off its beats over the stanza;
// between those alike, the one that needs fewer licences, then the one whose
// beats the stresses fill with fewer skips, then the one with more stressed
// monosyllables on its beats.
struct MetreFit {
    Metre metre = Metre::Iamb;
    std::size_t linesOffBeat = 0;  // lines with a word off its beats
};

MetreFit bestMetre(const std::vector<LineReading>& stanza) {
    Metre best = kMetres.front();
    using Total = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;
    Total bestFit{std::numeric_limits<std::int64_t>::max(), 0, 0, 0};
    for (const Metre metre : kMetres) {
        std::int64_t offBeat = 0;
        std::int64_t licences = 0;
        std::int64_t skips = 0;
        std::int64_t stressedOnBeat = 0;
        for (const LineReading& line : stanza) {
            const LineFit fit = lineFitOf(line, beatsOf(metre));
            offBeat += fit.offBeatWords;
            licences += fit.licences;
            skips += fit.skips;
            stressedOnBeat += fit.stressedOnBeat;
        }
        // Skips tell metres apart only where the stanza keeps the beats: a
        // stanza with a word off them in any metre keeps the one whose beats
        // more stressed monosyllables take.
        const Total total = offBeat == 0 ? Total{0, licences, skips, -stressedOnBeat}
                                         : Total{offBeat, licences, -stressedOnBeat, skips};
        if (total < bestFit) {
            best = metre;
            bestFit = total;
        }
    }
    MetreFit fit{best, 0};
    for (const LineReading& line : stanza)
        fit.linesOffBeat += lineFitOf(line, beatsOf(best)).offBeatWords > 0 ? 1 : 0;
    return fit;
}

// The fewest and the most stresses a reading of the line as dolnik can
// have: every polysyllable the dictionary marks keeps one of its stresses, a
// word it lacks may take one on any syllable, a monosyllable (or a word
// written without a mark) may take one or not, and one or two unstressed
// syllables stand between two stresses. {0, 0}: no such reading.
struct DolnikStresses {
    std::int64_t fewest = 0;
    std::int64_t most = 0;
};

DolnikStresses dolnikStresses(const LineReading& line) {
    // The last stress's syllable (0: none yet), and the fewest and the most
    // stresses up to it.
    std::unordered_map<std::int64_t, DolnikStresses> states = {{0, {0, 0}}};
    std::int64_t before = 0;
    for (const Reading& word : line.words) {
        const std::int64_t syllables = word.word.syllables;
        if (syllables == 0) continue;
        std::vector<std::int64_t> options;  // stressed syllables of the word; 0: none
        if (word.anywhere) {
            options.push_back(0);
            if (syllables == 1) options.push_back(1);
        } else if (word.stresses.empty()) {
            for (std::int64_t s = 1; s <= syllables; ++s) options.push_back(s);
        } else {
            options = word.stresses;
        }
        std::unordered_map<std::int64_t, DolnikStresses> next;
        const auto keep = [&](std::int64_t last, DolnikStresses count) {
            const auto [it, added] = next.try_emplace(last, count);
            if (added) return;
            it->second.fewest = std::min(it->second.fewest, count.fewest);
            it->second.most = std::max(it->second.most, count.most);
        };
        for (const auto& [last, count] : states) {
            for (const std::int64_t s : options) {
                if (s == 0) {
                    keep(last, count);
                    continue;
                }
                const std::int64_t at = before + s;
                if (last == 0 || at - last == 2 || at - last == 3)
                    keep(at, {count.fewest + 1, count.most + 1});
            }
        }
        states = std::move(next);
        before += syllables;
    }
    DolnikStresses range;
    for (const auto& [last, count] : states) {
        if (last == 0) continue;
        range.fewest = range.fewest == 0 ? count.fewest : std::min(range.fewest, count.fewest);
        range.most = std::max(range.most, count.most);
    }
    return range;
}

// The stresses of each line of a dolnik stanza. A dolnik keeps its number
// of stresses from line to line, so where a line may be read with more or
// fewer (Там жду́ я Прекра́сной Да́мы, with or without жду), it takes the
// number that the most lines of the stanza can have, the smaller of two
// alike.
std::vector<std::int64_t> dolnikFeet(const std::vector<DolnikStresses>& ranges) {
    // The lines that can have each number: +1 where a line's range starts,
    // -1 after it ends, summed in order.
    std::map<std::int64_t, std::int64_t> starts;
    for (const DolnikStresses& range : ranges) {
        ++starts[range.fewest];
        --starts[range.most + 1];
    }
    std::int64_t best = 0;
    std::int64_t bestLines = 0;
    std::int64_t lines = 0;
    for (const auto& [count, change] : starts) {
        lines += change;
        if (lines > bestLines) {
            best = count;
            bestLines = lines;
        }
    }
    std::vector<std::int64_t> feet;
    for (const DolnikStresses& range : ranges)
        feet.push_back(std::clamp(best, range.fewest, range.most));
    return feet;
}

using Order = std::vector<std::string>;

// A free line of a known order (X in XAXA) has a label of its own, "X" and
// the line's number after this byte, so that it rhymes with nothing.
constexpr char kFreeLine = '\x1F';

Order orderOf(std::string_view letters) {
    Order order;
    for (const char c : letters) {
        order.emplace_back(1, c);
        if (c == 'X') order.back() += kFreeLine + std::to_string(order.size());
    }
    return order;
}

// A label as the report shows it.
std::string shown(const std::string& label) { return label.substr(0, label.find(kFreeLine)); }

std::string trimmed(std::string_view label) {
    const std::size_t end = label.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(label.substr(0, end + 1));
}

// The rhyme orders a stanza may follow, the likeliest first: the user's
// scheme, the ready-made schemes whose syllable counts the stanza has, and
// the fixed forms with their usual neighbours.
std::vector<Order> knownOrders(const std::vector<LineReading>& stanza,
                               std::span<const std::string> schemeLabels) {
    std::vector<Order> orders;
    if (schemeLabels.size() == stanza.size()) {
        Order scheme;
        for (const std::string& label : schemeLabels) scheme.push_back(trimmed(label));
        orders.push_back(scheme);
    }
    for (const scheme::ReadyScheme& ready : scheme::readySchemes()) {
        if (ready.lines.size() != stanza.size()) continue;
        Order order;
        for (std::size_t i = 0; i < stanza.size(); ++i) {
            if (ready.lines[i].Slog != stanza[i].syllables) break;
            order.push_back(trimmed(ready.lines[i].label));
        }
        if (order.size() == stanza.size()) orders.push_back(order);
    }
    for (const std::string_view letters : {"ABAB", "AABA", "AABBA", "AABB", "ABBA", "XAXA"})
        if (letters.size() == stanza.size()) orders.push_back(orderOf(letters));
    return orders;
}

// For each line, the first line of its group, or the line itself.
std::vector<std::size_t> groupHeads(const Order& order) {
    std::vector<std::size_t> heads(order.size());
    std::unordered_map<std::string_view, std::size_t> first;
    for (std::size_t i = 0; i < order.size(); ++i)
        heads[i] = first.emplace(order[i], i).first->second;
    return heads;
}

enum class RhymeFit : std::uint8_t { None, Inexact, Rhymes };

// For each line, how it rhymes with the earlier lines of its group: it
// rhymes with one whose tail is spelled or sounds as its own, or whose
// ending the dictionary cannot tell (which rhymes with anything, as nothing
// shows it does not); else inexactly, or not. One pass, each group keeping
// what its lines have shown.
std::vector<RhymeFit> rhymingLines(const std::vector<LineReading>& stanza, const Order& order) {
    struct Group {
        bool unknown = false;  // some line of it has an ending the dictionary cannot tell
        std::unordered_set<std::string_view> rhymeKeys;
        std::unordered_set<std::string_view> inexactKeys;
    };
    const auto shares = [](const std::unordered_set<std::string_view>& seen,
                           const std::vector<std::string>& keys) {
        return std::any_of(keys.begin(), keys.end(),
                           [&](const std::string& k) { return seen.contains(k); });
    };
    std::unordered_map<std::string_view, Group> groups;
    std::vector<RhymeFit> fits(order.size(), RhymeFit::None);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto [it, first] = groups.try_emplace(order[i]);
        Group& group = it->second;
        const Ending& ending = stanza[i].ending;
        if (!first) {
            if (group.unknown || ending.unknown() || shares(group.rhymeKeys, ending.rhymeKeys)) {
                fits[i] = RhymeFit::Rhymes;
            } else if (shares(group.inexactKeys, ending.inexactKeys)) {
                fits[i] = RhymeFit::Inexact;
            }
        }
        group.unknown = group.unknown || ending.unknown();
        group.rhymeKeys.insert(ending.rhymeKeys.begin(), ending.rhymeKeys.end());
        group.inexactKeys.insert(ending.inexactKeys.begin(), ending.inexactKeys.end());
    }
    return fits;
}

std::string joined(const Order& order) {
    const bool letters = std::all_of(order.begin(), order.end(),
                                     [](const std::string& l) { return shown(l).size() == 1; });
    std::string text;
    for (const std::string& label : order) {
        if (!letters && !text.empty()) text += ' ';
        text += shown(label);
    }
    return text;
}

// The order the endings themselves show: each line the letter of the first
// earlier line it rhymes with (inexactly, when it rhymes with none), or the
// next letter. The first line of each key is kept by the key, so the stanza
// is read once.
Order observedOrder(const std::vector<LineReading>& stanza) {
    Order order;
    std::unordered_map<std::string_view, std::size_t> firstWith;
    std::unordered_map<std::string_view, std::size_t> firstInexact;
    const auto earliest = [](const std::unordered_map<std::string_view, std::size_t>& first,
                             const std::vector<std::string>& keys, std::size_t line) {
        for (const std::string& key : keys) {
            const auto it = first.find(key);
            if (it != first.end()) line = std::min(line, it->second);
        }
        return line;
    };
    char next = 'A';
    for (std::size_t i = 0; i < stanza.size(); ++i) {
        const Ending& ending = stanza[i].ending;
        std::size_t partner = earliest(firstWith, ending.rhymeKeys, i);
        if (partner == i) partner = earliest(firstInexact, ending.inexactKeys, i);
        for (const std::string& key : ending.rhymeKeys) firstWith.emplace(key, i);
        for (const std::string& key : ending.inexactKeys) firstInexact.emplace(key, i);
        order.push_back(partner < i ? order[partner] : std::string(1, next < 'Z' ? next++ : next));
    }
    return order;
}

void checkRhymes(const std::vector<LineReading>& stanza, std::span<const std::string> schemeLabels,
                 CheckedStanza& checked) {
    // The order with the most lines rhyming as it asks and the fewest not;
    // an inexact rhyme counts for neither.
    std::optional<Order> best;
    int bestScore = 0;
    for (Order& order : knownOrders(stanza, schemeLabels)) {
        const std::vector<std::size_t> heads = groupHeads(order);
        const std::vector<RhymeFit> fits = rhymingLines(stanza, order);
        int score = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (heads[i] == i) continue;
            score += fits[i] == RhymeFit::Rhymes ? 1 : fits[i] == RhymeFit::None ? -1 : 0;
        }
        if (!best || score > bestScore) {
            best = std::move(order);
            bestScore = score;
        }
    }
    // A stanza that more lines of every known order would leave unrhymed
    // than rhymed follows none of them (ABABB, a stanza of blank verse): it
    // is read in the order its endings show.
    if (bestScore < 0) best.reset();
    checked.orderExpected = best.has_value();
    const Order order = best ? std::move(*best) : observedOrder(stanza);
    checked.rhymeOrder = joined(order);
    const std::vector<std::size_t> heads = groupHeads(order);
    const std::vector<RhymeFit> fits = rhymingLines(stanza, order);
    for (std::size_t i = 0; i < stanza.size(); ++i) {
        CheckedLine& line = checked.lines[i];
        line.rhymeLabel = shown(order[i]);
        if (heads[i] == i) continue;
        line.rhymesWith = stanza[heads[i]].index;
        line.rhymeInexact = fits[i] == RhymeFit::Inexact;
        line.rhymeMissing = checked.orderExpected && fits[i] == RhymeFit::None;
    }
}

CheckedStanza checkStanza(const std::vector<LineReading>& stanza,
                          std::span<const std::string> schemeLabels) {
    CheckedStanza checked;
    const MetreFit classical = bestMetre(stanza);
    checked.metre = classical.metre;
    // A stanza no classical metre holds, with words off its beats in two
    // lines or more, is dolnik when every line reads as one.
    if (classical.linesOffBeat >= 2) {
        std::vector<DolnikStresses> ranges;
        for (const LineReading& reading : stanza) ranges.push_back(dolnikStresses(reading));
        if (std::none_of(ranges.begin(), ranges.end(),
                         [](const DolnikStresses& r) { return r.fewest == 0; })) {
            const std::vector<std::int64_t> stresses = dolnikFeet(ranges);
            checked.metre = Metre::Dolnik;
            for (std::size_t i = 0; i < stanza.size(); ++i) {
                CheckedLine line;
                line.index = stanza[i].index;
                line.syllables = stanza[i].syllables;
                line.feet = stresses[i];
                for (const Reading& word : stanza[i].words) line.words.push_back(word.word);
                checked.lines.push_back(std::move(line));
            }
            checkRhymes(stanza, schemeLabels, checked);
            return checked;
        }
    }
    const Beats beats = beatsOf(checked.metre);
    for (const LineReading& reading : stanza) {
        CheckedLine line;
        line.index = reading.index;
        line.syllables = reading.syllables;
        line.feet = feetOf(reading, beats);
        const LineFit fit = lineFitOf(reading, beats);
        for (std::size_t w = 0; w < reading.words.size(); ++w) {
            CheckedWord checkedWord = reading.words[w].word;
            checkedWord.offBeat = fit.offBeat[w];
            line.words.push_back(std::move(checkedWord));
        }
        checked.lines.push_back(std::move(line));
    }
    checkRhymes(stanza, schemeLabels, checked);
    return checked;
}

}  // namespace

std::string_view metreName(Metre metre) {
    switch (metre) {
        case Metre::Dolnik:
            return "dolnik";
        case Metre::Trochee:
            return "trochee";
        case Metre::Dactyl:
            return "dactyl";
        case Metre::Amphibrach:
            return "amphibrach";
        case Metre::Anapaest:
            return "anapaest";
        case Metre::Iamb:
            break;
    }
    return "iamb";
}

bool CheckedLine::offBeat() const {
    return std::any_of(words.begin(), words.end(), [](const CheckedWord& w) { return w.offBeat; });
}

bool VerseCheck::allScan() const {
    return std::all_of(stanzas.begin(), stanzas.end(), [](const CheckedStanza& stanza) {
        return std::all_of(stanza.lines.begin(), stanza.lines.end(),
                           [](const CheckedLine& line) { return line.scans(); });
    });
}

VerseCheck checkVerse(std::span<const std::string> lines, const prosody::Vocabulary& vocabulary,
                      const SpellingIndex& spellings, std::span<const std::string> schemeLabels) {
    VerseCheck check;
    std::vector<LineReading> stanza;
    const auto close = [&] {
        if (!stanza.empty()) check.stanzas.push_back(checkStanza(stanza, schemeLabels));
        stanza.clear();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineReading line{i, {}, 0, {}};
        const std::vector<TextWord> words = wordsOf(lines[i]);
        // Only the last word with a vowel says how the line ends.
        std::size_t last = words.size();
        while (last > 0 && vowelsOf(words[last - 1].lower) == 0) --last;
        for (std::size_t w = 0; w < words.size(); ++w) {
            const TextWord& word = words[w];
            line.words.push_back(
                readWord(word, vocabulary, spellings, w + 1 == last ? &line.ending : nullptr));
            line.syllables += line.words.back().word.syllables;
        }
        if (line.syllables == 0) {
            close();
            continue;
        }
        stanza.push_back(std::move(line));
    }
    close();
    return check;
}

}  // namespace scansion
