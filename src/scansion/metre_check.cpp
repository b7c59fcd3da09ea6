#include "scansion/metre_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "prosody/syllables.h"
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
        case Metre::Trochee:
            return {2, 1};
        case Metre::Dactyl:
            return {3, 1};
        case Metre::Amphibrach:
            return {3, 2};
        case Metre::Anapaest:
            return {3, 0};
        case Metre::Iamb:
            break;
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
    std::vector<std::string> tails;      // possible rhyme tails; none: unknown

    bool fits(std::int64_t before, Beats beats) const {
        if (anywhere || stresses.empty()) return true;
        return std::any_of(stresses.begin(), stresses.end(),
                           [&](std::int64_t s) { return isBeat(before + s, beats); });
    }
};

void addStressing(Reading& reading, const std::string& form) {
    const std::int64_t stressed = stressOf(form);
    if (stressed == 0) {
        reading.anywhere = true;
    } else if (std::find(reading.stresses.begin(), reading.stresses.end(), stressed) ==
               reading.stresses.end()) {
        reading.stresses.push_back(stressed);
    }
    const std::string tail(prosody::rhymeTail(form));
    if (std::find(reading.tails.begin(), reading.tails.end(), tail) == reading.tails.end())
        reading.tails.push_back(tail);
}

// The stressing a word the dictionary lacks still shows: its ё, or the only
// vowel of a monosyllable.
void addOwnStressing(Reading& reading, const std::string& plain) {
    std::size_t vowel = plain.find('\xB8');
    if (vowel == std::string::npos && reading.word.syllables == 1)
        vowel = static_cast<std::size_t>(
            std::find_if(plain.begin(), plain.end(),
                         [](char c) { return prosody::isVowel(static_cast<unsigned char>(c)); }) -
            plain.begin());
    if (vowel == std::string::npos) return;
    addStressing(reading, plain.substr(0, vowel) + prosody::kStressMark + plain.substr(vowel));
}

Reading readWord(const TextWord& text, const prosody::Vocabulary& vocabulary,
                 const SpellingIndex& spellings) {
    Reading reading;
    reading.word.start = text.start;
    reading.word.length = text.length;
    reading.word.lower = text.lower;
    const std::string plain = prosody::Unsign(text.lower);
    reading.word.syllables = vowelsOf(plain);
    if (reading.word.syllables == 0) return reading;
    const std::vector<std::int32_t> entries = spellings.entriesSpelled(plain);
    reading.word.known = !entries.empty();
    if (stressOf(text.lower) > 0) {
        addStressing(reading, text.lower);
    } else if (reading.word.known) {
        for (const std::int32_t entry : entries)
            addStressing(reading, toLower(vocabulary.glossary()[entry]));
    } else {
        addOwnStressing(reading, plain);
    }
    if (reading.word.syllables == 1) {
        reading.stressedMonosyllable = !reading.anywhere && !reading.stresses.empty();
        reading.anywhere = true;
    }
    return reading;
}

struct LineReading {
    std::size_t index;
    std::vector<Reading> words;
    std::int64_t syllables = 0;
};

// Stresses off the beats, and monosyllables on them (the tie-break between
// metres that fit alike).
struct Fit {
    int offBeat = 0;
    int stressedOnBeat = 0;
};

Fit fitOf(const LineReading& line, Beats beats) {
    Fit fit;
    std::int64_t before = 0;
    for (const Reading& word : line.words) {
        if (!word.fits(before, beats)) ++fit.offBeat;
        if (word.stressedMonosyllable && isBeat(before + 1, beats)) ++fit.stressedOnBeat;
        before += word.word.syllables;
    }
    return fit;
}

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

Metre bestMetre(const std::vector<LineReading>& stanza) {
    Metre best = kMetres.front();
    Fit bestFit{1 << 30, 0};
    for (const Metre metre : kMetres) {
        Fit total;
        for (const LineReading& line : stanza) {
            const Fit fit = fitOf(line, beatsOf(metre));
            total.offBeat += fit.offBeat;
            total.stressedOnBeat += fit.stressedOnBeat;
        }
        if (total.offBeat < bestFit.offBeat ||
            (total.offBeat == bestFit.offBeat && total.stressedOnBeat > bestFit.stressedOnBeat)) {
            best = metre;
            bestFit = total;
        }
    }
    return best;
}

const std::vector<std::string>& lastTails(const LineReading& line) {
    static const std::vector<std::string> none;
    for (auto it = line.words.rbegin(); it != line.words.rend(); ++it)
        if (it->word.syllables > 0) return it->tails;
    return none;
}

using Order = std::vector<std::string>;

Order orderOf(std::string_view letters) {
    Order order;
    for (const char c : letters) order.emplace_back(1, c);
    return order;
}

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
    for (const std::string_view letters : {"ABAB", "AABA", "AABBA", "AABB", "ABBA"})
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

// For each line, whether it rhymes with some earlier line of its group: an
// earlier ending it shares a tail with, or one the dictionary cannot tell
// (which rhymes with anything, as nothing shows it does not). One pass, each
// group keeping the tails its lines have shown.
std::vector<bool> rhymingLines(const std::vector<LineReading>& stanza, const Order& order) {
    struct Group {
        bool unknown = false;  // some line of it has an ending the dictionary cannot tell
        std::unordered_set<std::string_view> tails;
    };
    std::unordered_map<std::string_view, Group> groups;
    std::vector<bool> rhymes(order.size(), false);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto [it, first] = groups.try_emplace(order[i]);
        Group& group = it->second;
        const std::vector<std::string>& tails = lastTails(stanza[i]);
        if (!first) {
            rhymes[i] = group.unknown || tails.empty() ||
                        std::any_of(tails.begin(), tails.end(),
                                    [&](const std::string& t) { return group.tails.contains(t); });
        }
        group.unknown = group.unknown || tails.empty();
        group.tails.insert(tails.begin(), tails.end());
    }
    return rhymes;
}

std::string joined(const Order& order) {
    const bool letters =
        std::all_of(order.begin(), order.end(), [](const std::string& l) { return l.size() == 1; });
    std::string text;
    for (const std::string& label : order) {
        if (!letters && !text.empty()) text += ' ';
        text += label;
    }
    return text;
}

// The order the endings themselves show: each line the letter of the first
// earlier line it shares a tail with, or the next letter. The first line of
// each tail is kept by the tail, so the stanza is read once.
Order observedOrder(const std::vector<LineReading>& stanza) {
    Order order;
    std::unordered_map<std::string_view, std::size_t> firstWith;
    char next = 'A';
    for (std::size_t i = 0; i < stanza.size(); ++i) {
        const std::vector<std::string>& tails = lastTails(stanza[i]);
        std::size_t earliest = i;
        for (const std::string& tail : tails) {
            const auto it = firstWith.find(tail);
            if (it != firstWith.end()) earliest = std::min(earliest, it->second);
        }
        for (const std::string& tail : tails) firstWith.emplace(tail, i);
        order.push_back(earliest < i ? order[earliest]
                                     : std::string(1, next < 'Z' ? next++ : next));
    }
    return order;
}

void checkRhymes(const std::vector<LineReading>& stanza, std::span<const std::string> schemeLabels,
                 CheckedStanza& checked) {
    // The order with the most lines rhyming as it asks and the fewest not.
    std::optional<Order> best;
    int bestScore = 0;
    for (Order& order : knownOrders(stanza, schemeLabels)) {
        const std::vector<std::size_t> heads = groupHeads(order);
        const std::vector<bool> rhymes = rhymingLines(stanza, order);
        int score = 0;
        for (std::size_t i = 0; i < order.size(); ++i)
            if (heads[i] != i) score += rhymes[i] ? 1 : -1;
        if (!best || score > bestScore) {
            best = std::move(order);
            bestScore = score;
        }
    }
    checked.orderExpected = best.has_value();
    const Order order = best ? std::move(*best) : observedOrder(stanza);
    checked.rhymeOrder = joined(order);
    const std::vector<std::size_t> heads = groupHeads(order);
    const std::vector<bool> rhymes = rhymingLines(stanza, order);
    for (std::size_t i = 0; i < stanza.size(); ++i) {
        CheckedLine& line = checked.lines[i];
        line.rhymeLabel = order[i];
        if (heads[i] == i) continue;
        line.rhymesWith = stanza[heads[i]].index;
        line.rhymeMissing = checked.orderExpected && !rhymes[i];
    }
}

CheckedStanza checkStanza(const std::vector<LineReading>& stanza,
                          std::span<const std::string> schemeLabels) {
    CheckedStanza checked;
    checked.metre = bestMetre(stanza);
    const Beats beats = beatsOf(checked.metre);
    for (const LineReading& reading : stanza) {
        CheckedLine line;
        line.index = reading.index;
        line.syllables = reading.syllables;
        line.feet = feetOf(reading, beats);
        std::int64_t before = 0;
        for (const Reading& word : reading.words) {
            CheckedWord checkedWord = word.word;
            checkedWord.offBeat = !word.fits(before, beats);
            before += word.word.syllables;
            line.words.push_back(checkedWord);
        }
        checked.lines.push_back(std::move(line));
    }
    checkRhymes(stanza, schemeLabels, checked);
    return checked;
}

}  // namespace

std::string_view metreName(Metre metre) {
    switch (metre) {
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
        LineReading line{i, {}, 0};
        for (const TextWord& word : wordsOf(lines[i])) {
            line.words.push_back(readWord(word, vocabulary, spellings));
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
