#include "verse/line_composer.h"

#include <optional>
#include <string_view>
#include <vector>

#include "prosody/syllables.h"

namespace verse {
namespace {

using prosody::NumOfUd;
using prosody::scaledIndex;
using prosody::Slogs;

std::string syllablesText(int count) {
    return std::to_string(count) + (count == 1 ? " syllable" : " syllables");
}

// The rhyme word as the user knows it: without its stress marks, in quotes.
std::string rhymeText(const std::string& Rifma) {
    if (Rifma.empty()) return "an empty word";
    return "\"" + prosody::Unsign(Rifma) + "\"";
}

LineOutcome failure(LineFault fault, std::string reason) {
    LineOutcome outcome;
    outcome.fault = fault;
    outcome.reason = std::move(reason);
    return outcome;
}

LineOutcome searchBoundReached(std::int16_t Slog, bool rhymed, const std::string& Rifma) {
    std::string reason = "no line of " + syllablesText(Slog) + " in its metre";
    if (rhymed) reason += " rhyming with " + rhymeText(Rifma);
    reason += " came out of this dictionary's words, however often it was tried";
    return failure(LineFault::SearchBoundReached, std::move(reason));
}

// fits[b]: whether b syllables from the start of a line can be made up of
// words of the dictionary with every stress on the metre (a word without a
// usable stress mark fits anywhere). The search can build exactly those.
std::vector<char> metreFits(int budget, int Ritm, int Sdvig,
                            const prosody::Vocabulary& vocabulary) {
    std::vector<char> fits(static_cast<std::size_t>(budget) + 1, 0);
    fits[0] = 1;
    const auto patterns = vocabulary.stressPatterns();  // by syllables
    for (int at = 0; at < budget; ++at) {
        if (!fits[static_cast<std::size_t>(at)]) continue;
        for (const prosody::StressPattern pattern : patterns) {
            if (pattern.syllables < 1) continue;
            if (at + pattern.syllables > budget) break;
            if (pattern.stressed > pattern.syllables || (at + pattern.stressed) % Ritm == Sdvig) {
                fits[static_cast<std::size_t>(at + pattern.syllables)] = 1;
            }
        }
    }
    return fits;
}

// A line that no search can build, told from the dictionary at once, before
// any draw: an empty outcome when the search may go ahead.
std::optional<LineOutcome> refuseAtOnce(std::int16_t Slog, std::int16_t Ritm, std::int16_t Sdvig,
                                        bool rhymed, const std::string& Rifma,
                                        const prosody::Vocabulary& vocabulary) {
    if (Slog <= 0) {
        return failure(
            LineFault::NoSyllables,
            "a line needs at least one syllable, and this one has " + std::to_string(Slog));
    }
    if (Ritm == 0) {
        return failure(LineFault::ZeroFoot,
                       "a foot of 0 syllables gives no metre to place the stresses in");
    }
    const auto candidates = vocabulary.rhymeCandidates(Rifma);
    // The rhyme word of a rhymed line comes out empty or as "Unexpected
    // error" when nothing or too much rhymes; neither has a syllable, so the
    // drawn words take the whole line, as in a free line.
    const bool wholeLine =
        !rhymed || candidates.empty() || candidates.size() > prosody::kRhymeCapacity;
    if (wholeLine && !vocabulary.canFill(Slog)) {
        return failure(LineFault::BudgetCannotBeFilled,
                       "this dictionary has no words to make a line of " + syllablesText(Slog));
    }
    const std::vector<char> fits = metreFits(Slog, Ritm, Sdvig, vocabulary);
    if (wholeLine) {
        if (fits[static_cast<std::size_t>(Slog)]) return std::nullopt;
        return failure(LineFault::MetreCannotBeFilled,
                       "this dictionary has no words to make a line of " + syllablesText(Slog) +
                           " with every stress on the metre");
    }
    for (const std::int32_t entry : candidates) {
        const int rhymeSyllables = Slogs(vocabulary.glossary()[entry]);
        if (rhymeSyllables < Slog && fits[static_cast<std::size_t>(Slog - rhymeSyllables)]) {
            return std::nullopt;
        }
    }
    return failure(LineFault::NoUsableRhyme,
                   "this dictionary has no rhyme for " + rhymeText(Rifma) +
                       " that leaves syllables its words can fill in the metre of a line of " +
                       syllablesText(Slog));
}

// fillable[b]: whether b syllables are a sum of syllable counts (1 or more)
// that entries of the dictionary have, for b up to `budget`: exactly the
// budgets that some division of the line can give words to.
std::vector<char> fillableBudgets(int budget, const prosody::Vocabulary& vocabulary) {
    std::vector<int> counts;
    for (int s = 1; s <= budget; ++s) {
        if (vocabulary.hasSyllableCount(s)) counts.push_back(s);
    }
    std::vector<char> fillable(static_cast<std::size_t>(budget) + 1, 0);
    fillable[0] = 1;
    for (int b = 0; b < budget; ++b) {
        if (!fillable[static_cast<std::size_t>(b)]) continue;
        for (const int c : counts) {
            if (b + c > budget) break;
            fillable[static_cast<std::size_t>(b + c)] = 1;
        }
    }
    return fillable;
}

}  // namespace

LineOutcome WriteStr(std::int16_t Slog, std::int16_t Ritm, std::int16_t Sdvig, std::int16_t Rifmed,
                     std::string& Rifma, const Composer& composer) {
    const prosody::Vocabulary& vocabulary = composer.vocabulary;
    prosody::RandomSource& random = composer.random;
    const bool rhymed = Rifmed != 0;
    const auto yield = [&composer] {
        if (composer.yieldToEvents) composer.yieldToEvents();
    };
    const auto findSlLen = [&composer, &vocabulary, &random](std::int16_t count) {
        return composer.draws ? composer.draws->FindSlLen(count, random)
                              : vocabulary.FindSlLen(count, random);
    };
    const auto findRifm = [&composer, &vocabulary, &random](std::string_view word) {
        return composer.draws ? composer.draws->FindRifm(word, random)
                              : vocabulary.FindRifm(word, random);
    };

    if (auto refused = refuseAtOnce(Slog, Ritm, Sdvig, rhymed, Rifma, vocabulary)) return *refused;

    // Working values of this call only: a composition nested in one of the
    // yields has its own. The rhyme word is copied, as a dictionary loaded
    // during a yield replaces the list its view points into.
    std::string rhymeWord;
    std::string line;
    line.reserve(static_cast<std::size_t>(Slog) * 8);
    std::vector<std::int16_t> slots;
    slots.reserve(static_cast<std::size_t>(Slog));
    int startOvers = 0;
    int redivisions = 0;
    // A rhymed line's budget is what its rhyme word leaves; one that no
    // division can give words to would be divided anew for ever, and one
    // that divisions keep missing is better tried with another rhyme word.
    const std::vector<char> fillable =
        rhymed ? fillableBudgets(Slog, vocabulary) : std::vector<char>();

    for (;;) {
        // Start, and every start-over.
        yield();
        int budget = Slog;
        line.clear();
        if (rhymed) {
            rhymeWord.assign(findRifm(Rifma));
            budget -= Slogs(rhymeWord);
        }
        if (budget <= 0 || (rhymed && !fillable[static_cast<std::size_t>(budget)])) {
            // The rhyme word leaves no syllables, is longer than the line, or
            // leaves syllables no words of the dictionary add up to: another
            // rhyme word.
            if (++startOvers > kMaxStartOvers) return searchBoundReached(Slog, rhymed, Rifma);
            continue;
        }

        // Division: a word count from 1 to the budget, and a random deal of
        // the syllables to the words, redrawn until every slot has syllables
        // and the dictionary has words of each slot's count.
        int divisionsOfThisRhyme = 0;
        bool divided = true;
        for (;;) {
            yield();
            const auto count = scaledIndex(random.draw(), static_cast<std::size_t>(budget)) + 1;
            slots.assign(count, 0);
            for (int s = 0; s < budget; ++s) ++slots[scaledIndex(random.draw(), count)];
            bool usable = true;
            for (const std::int16_t slot : slots) {
                // Every slot is tested, its word draw included, even after
                // an earlier slot has failed, and even when it holds nothing.
                const bool noWord = findSlLen(slot).empty();
                if (slot == 0 || noWord) usable = false;
            }
            if (usable) break;
            if (++redivisions > kMaxRedivisions) return searchBoundReached(Slog, rhymed, Rifma);
            if (rhymed && ++divisionsOfThisRhyme >= kRedivisionsPerRhyme) {
                divided = false;
                break;
            }
        }
        if (!divided) {
            if (++startOvers > kMaxStartOvers) return searchBoundReached(Slog, rhymed, Rifma);
            continue;
        }

        // Words, slot by slot: a word is kept when it has no usable stress
        // mark or when its stress falls where the remainder of the position
        // divided by the foot is Sdvig.
        std::string_view word;
        int lineSyllables = 0;  // the syllables of `line`; spaces have none
        bool filled = true;
        for (const std::int16_t slot : slots) {
            int draws = 0;
            for (;;) {
                word = findSlLen(slot);
                if (++draws > kDrawsPerSlot) break;
                // The word has exactly the slot's syllables; a stress past
                // them means the word has no usable stress mark.
                const int stressed = NumOfUd(word);
                if (stressed > slot) break;
                if ((lineSyllables + stressed) % Ritm == Sdvig) break;
            }
            if (draws > kDrawsPerSlot) {
                filled = false;
                break;
            }
            if (!line.empty()) line += ' ';
            line += word;
            lineSyllables += slot;
        }
        if (!filled) {
            if (++startOvers > kMaxStartOvers) return searchBoundReached(Slog, rhymed, Rifma);
            continue;
        }

        LineOutcome outcome;
        outcome.built = true;
        if (rhymed) {
            line += ' ';
            line += rhymeWord;
        } else {
            Rifma.assign(word);
        }
        outcome.line = std::move(line);
        return outcome;
    }
}

}  // namespace verse
