#include "scansion/metre_check.h"

#include <algorithm>
#include <array>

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

bool isBeat(int position, Beats beats) { return position % beats.foot == beats.remainder; }

// What the dictionary says of one word of the text.
struct Reading {
    CheckedWord word;
    std::vector<std::int16_t> stresses;  // possible stressed syllables; none: fits anywhere
    bool anywhere = false;               // a monosyllable, or written without a stress mark
    bool stressedMonosyllable = false;   // a monosyllable the dictionary marks as stressed
    std::vector<std::string> tails;      // possible rhyme tails; none: unknown

    bool fits(int before, Beats beats) const {
        if (anywhere || stresses.empty()) return true;
        return std::any_of(stresses.begin(), stresses.end(),
                           [&](std::int16_t s) { return isBeat(before + s, beats); });
    }
};

void addStressing(Reading& reading, const std::string& form) {
    const std::int16_t stressed = prosody::NumOfUd(form);
    if (stressed > prosody::Slogs(form)) {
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
    reading.word.syllables = prosody::Slogs(plain);
    if (reading.word.syllables == 0) return reading;
    const std::vector<std::int32_t> entries = spellings.entriesSpelled(plain);
    reading.word.known = !entries.empty();
    if (prosody::NumOfUd(text.lower) <= prosody::Slogs(text.lower)) {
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
    std::int16_t syllables = 0;
};

// Stresses off the beats, and monosyllables on them (the tie-break between
// metres that fit alike).
struct Fit {
    int offBeat = 0;
    int stressedOnBeat = 0;
};

Fit fitOf(const LineReading& line, Beats beats) {
    Fit fit;
    int before = 0;
    for (const Reading& word : line.words) {
        if (!word.fits(before, beats)) ++fit.offBeat;
        if (word.stressedMonosyllable && isBeat(before + 1, beats)) ++fit.stressedOnBeat;
        before += word.word.syllables;
    }
    return fit;
}

// The beats up to the line's last stress: the last word's stress on a beat
// where it has one, else the line's last syllable.
int feetOf(const LineReading& line, Beats beats) {
    int last = line.syllables;
    int before = line.syllables;
    for (auto it = line.words.rbegin(); it != line.words.rend(); ++it) {
        before -= it->word.syllables;
        if (it->word.syllables == 0) continue;
        if (it->word.syllables == 1) {
            last = before + 1;
        } else if (!it->anywhere && !it->stresses.empty()) {
            int onBeat = 0;
            int latest = 0;
            for (const std::int16_t s : it->stresses) {
                latest = std::max(latest, before + s);
                if (isBeat(before + s, beats)) onBeat = std::max(onBeat, before + s);
            }
            last = onBeat > 0 ? onBeat : latest;
        }
        break;
    }
    int feet = 0;
    for (int p = 1; p <= last; ++p) feet += isBeat(p, beats) ? 1 : 0;
    return feet;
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

// Whether two lines' endings rhyme; an ending the dictionary cannot tell
// rhymes with anything, as nothing shows it does not.
bool rhyme(const LineReading& a, const LineReading& b) {
    const auto& x = lastTails(a);
    const auto& y = lastTails(b);
    if (x.empty() || y.empty()) return true;
    return std::any_of(x.begin(), x.end(), [&](const std::string& t) {
        return std::find(y.begin(), y.end(), t) != y.end();
    });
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

// For each line, the first earlier line of its group, or the line itself.
std::vector<std::size_t> groupHeads(const Order& order) {
    std::vector<std::size_t> heads(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        heads[i] = i;
        for (std::size_t j = 0; j < i; ++j)
            if (order[j] == order[i]) {
                heads[i] = j;
                break;
            }
    }
    return heads;
}

// A line rhymes as its order asks when it rhymes with some earlier line of its group.
bool rhymesInGroup(const std::vector<LineReading>& stanza, const Order& order, std::size_t i) {
    for (std::size_t j = 0; j < i; ++j)
        if (order[j] == order[i] && rhyme(stanza[i], stanza[j])) return true;
    return false;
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
// earlier line it rhymes with, or the next letter.
Order observedOrder(const std::vector<LineReading>& stanza) {
    Order order;
    char next = 'A';
    for (std::size_t i = 0; i < stanza.size(); ++i) {
        std::string label;
        for (std::size_t j = 0; j < i && label.empty(); ++j)
            if (!lastTails(stanza[i]).empty() && !lastTails(stanza[j]).empty() &&
                rhyme(stanza[i], stanza[j]))
                label = order[j];
        if (label.empty()) label = std::string(1, next < 'Z' ? next++ : next);
        order.push_back(label);
    }
    return order;
}

void checkRhymes(const std::vector<LineReading>& stanza, std::span<const std::string> schemeLabels,
                 CheckedStanza& checked) {
    // The order with the most lines rhyming as it asks and the fewest not.
    const Order* best = nullptr;
    int bestScore = 0;
    const std::vector<Order> orders = knownOrders(stanza, schemeLabels);
    for (const Order& order : orders) {
        const std::vector<std::size_t> heads = groupHeads(order);
        int score = 0;
        for (std::size_t i = 0; i < order.size(); ++i)
            if (heads[i] != i) score += rhymesInGroup(stanza, order, i) ? 1 : -1;
        if (!best || score > bestScore) {
            best = &order;
            bestScore = score;
        }
    }
    const Order order = best ? *best : observedOrder(stanza);
    checked.orderExpected = best != nullptr;
    checked.rhymeOrder = joined(order);
    const std::vector<std::size_t> heads = groupHeads(order);
    for (std::size_t i = 0; i < stanza.size(); ++i) {
        CheckedLine& line = checked.lines[i];
        line.rhymeLabel = order[i];
        if (heads[i] == i) continue;
        line.rhymesWith = stanza[heads[i]].index;
        line.rhymeMissing = checked.orderExpected && !rhymesInGroup(stanza, order, i);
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
        int before = 0;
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
            line.syllables =
                static_cast<std::int16_t>(line.syllables + line.words.back().word.syllables);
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
