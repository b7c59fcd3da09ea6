#include "verse/fixed_stanza.h"

#include <array>
#include <cstdint>
#include <span>

#include "prosody/syllables.h"
#include "verse/line_composer.h"

namespace verse {
namespace {

constexpr std::int16_t kFree = 0;
constexpr std::int16_t kRhymed = -1;

enum class RhymeWord { A, B };

struct FormLine {
    std::string_view caption;  // set before the line is composed
    std::int16_t Slog;
    std::int16_t Ritm;
    std::int16_t Sdvig;
    std::int16_t Rifmed;
    RhymeWord rhyme;
};

struct Form {
    std::string_view name;  // as the failure message names it
    std::span<const FormLine> lines;
};

// The common stanza: 9, 8, 9, 8 syllables in a two-syllable foot, ABAB.
constexpr std::array<FormLine, 4> kCommonLines = {{
    {"Thinking... 0%", 9, 2, 0, kFree, RhymeWord::A},
    {"Thinking... 25%", 8, 2, 0, kFree, RhymeWord::B},
    {"Thinking... 50%", 9, 2, 0, kRhymed, RhymeWord::A},
    {"Thinking... 75%", 8, 2, 0, kRhymed, RhymeWord::B},
}};

// The rubai: 12, 12, 13, 12 syllables in a three-syllable foot, AABA; the
// free third line's last word goes to B, which no later line reads.
constexpr std::array<FormLine, 4> kRubaiLines = {{
    {"Thinking... 0%", 12, 3, 0, kFree, RhymeWord::A},
    {"Thinking... 25%", 12, 3, 0, kRhymed, RhymeWord::A},
    {"Thinking... 50%", 13, 3, 0, kFree, RhymeWord::B},
    {"Thinking... 75%", 12, 3, 0, kRhymed, RhymeWord::A},
}};

// The limerick: 11, 11, 6, 6, 11 syllables in a three-syllable foot, AABBA.
constexpr std::array<FormLine, 5> kLimerickLines = {{
    {"Thinking... 0%", 11, 3, 0, kFree, RhymeWord::A},
    {"Thinking... 20%", 11, 3, 0, kRhymed, RhymeWord::A},
    {"Thinking... 40%", 6, 3, 0, kFree, RhymeWord::B},
    {"Thinking... 60%", 6, 3, 0, kRhymed, RhymeWord::B},
    {"Thinking... 80%", 11, 3, 0, kRhymed, RhymeWord::A},
}};

Form formOf(FixedForm form) {
    switch (form) {
        case FixedForm::Common:
            return {"common stanza", kCommonLines};
        case FixedForm::Rubai:
            return {"rubai", kRubaiLines};
        case FixedForm::Limerick:
            break;
    }
    return {"limerick", kLimerickLines};
}

// One composition of the stanza with fresh rhyme words: the stanza text, or
// the outcome of the line that could not be built.
struct StanzaOutcome {
    bool built = false;
    std::string stanza;
    LineOutcome failedLine;
    bool failedRhymed = false;  // whether the failed line was to rhyme
};

// Whether composing afresh could change the outcome: a free line refused
// before its search fails the same way whatever the rhyme words.
bool worthComposingAfresh(const StanzaOutcome& outcome) {
    return outcome.failedRhymed || outcome.failedLine.fault == LineFault::SearchBoundReached;
}

StanzaOutcome composeStanza(const Form& form, const Composer& composer, StanzaWindow& window) {
    std::string A;
    std::string B;
    StanzaOutcome outcome;
    for (std::size_t i = 0; i < form.lines.size(); ++i) {
        const FormLine& row = form.lines[i];
        window.setCaption(std::string(row.caption));
        std::string& rhyme = row.rhyme == RhymeWord::A ? A : B;
        LineOutcome line = WriteStr(row.Slog, row.Ritm, row.Sdvig, row.Rifmed, rhyme, composer);
        if (!line.built) {
            outcome.failedLine = std::move(line);
            outcome.failedRhymed = row.Rifmed != 0;
            return outcome;
        }
        if (i > 0) outcome.stanza += "\r\n";
        outcome.stanza += line.line;
    }
    outcome.built = true;
    return outcome;
}

}  // namespace

void AddStih(StanzaWindow& window, std::string_view stanza) {
    std::string addition = "\r\n";
    addition += kSeparatorLine;
    addition += "\r\n";
    addition += prosody::Unsign(stanza);
    window.appendText(addition);
}

void runFixedStanza(FixedForm form, const prosody::Vocabulary& vocabulary,
                    prosody::RandomSource& random, StanzaWindow& window) {
    if (window.caption() == kNotLoadedCaption) return;

    const Form chosen = formOf(form);
    const Composer composer{vocabulary, random, [&window] { window.yieldToEvents(); }};
    StanzaOutcome outcome;
    for (int attempt = 0; attempt < kStanzaAttempts; ++attempt) {
        outcome = composeStanza(chosen, composer, window);
        if (outcome.built) {
            AddStih(window, outcome.stanza);
            window.setCaption(std::string(kReadyCaption));
            return;
        }
        if (!worthComposingAfresh(outcome)) break;
    }
    window.setCaption(std::string(kReadyCaption));
    window.showMessage("Could not write a " + std::string(chosen.name) + ": " +
                       outcome.failedLine.reason + ".");
}

}  // namespace verse
