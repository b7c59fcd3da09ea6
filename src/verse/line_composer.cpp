#include "verse/line_composer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "prosody/syllables.h"

namespace verse {
namespace {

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

// The last position of a line of `Slog` syllables that the metre stresses
// (the remainder of the position divided by the foot is Sdvig, as the
// stresses are tested); 0 when none does. `Ritm` is not 0.
int lastBeat(int Slog, int Ritm, int Sdvig) {
    // The remainders repeat every |Ritm| positions: a last beat lies among
    // the last |Ritm| of them or nowhere.
    const int period = Ritm < 0 ? -Ritm : Ritm;
    for (int p = Slog; p >= 1 && p > Slog - period; --p) {
        if (p % Ritm == Sdvig) return p;
    }
    return 0;
}

// Whether a word of `syllables` syllables stressed on `stressed` (past them:
// no usable mark) can end a line of `Slog` syllables whose last beat is `beat`.
bool endsOnTheBeat(int syllables, int stressed, int Slog, int beat) {
    return stressed > syllables || Slog - syllables + stressed == beat;
}

// endings[s]: whether some word of s syllables can end a line of `Slog`
// syllables on its last beat `beat`.
std::vector<char> trueEndingCounts(int Slog, int beat, const prosody::Vocabulary& vocabulary) {
    std::vector<char> endings(static_cast<std::size_t>(Slog) + 1, 0);
    for (const prosody::StressPattern pattern : vocabulary.stressPatterns()) {
        if (pattern.syllables > Slog) break;
        if (pattern.syllables >= 1 &&
            endsOnTheBeat(pattern.syllables, pattern.stressed, Slog, beat)) {
            endings[static_cast<std::size_t>(pattern.syllables)] = 1;
        }
    }
    return endings;
}

// What the dictionary allows a line of `Slog` syllables, worked out once
// before its search: which budgets some division can give words to, and
// which can be filled with every stress on the metre.
struct LineBounds {
    std::vector<char> fillable;  // fillable[b]: b is a sum of the entries' syllable counts
    std::vector<char> fits;      // fits[b]: b syllables can be filled in the metre
};

// A line that no search can build, told from the dictionary at once, before
// any draw: an empty outcome when the search may go ahead. `beat`, when not
// 0, is the last beat a free line's last word must be stressed on, and
// `endings` the counts of the words that can end it there. `bounds` is read
// only once Slog and Ritm have been found usable.
std::optional<LineOutcome> refuseAtOnce(std::int16_t Slog, std::int16_t Ritm, bool rhymed,
                                        const std::string& Rifma, int beat,
                                        const std::vector<char>& endings, const LineBounds& bounds,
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
    if (wholeLine && !bounds.fillable[static_cast<std::size_t>(Slog)]) {
        return failure(LineFault::BudgetCannotBeFilled,
                       "this dictionary has no words to make a line of " + syllablesText(Slog));
    }
    const std::vector<char>& fits = bounds.fits;
    if (wholeLine) {
        if (!fits[static_cast<std::size_t>(Slog)]) {
            return failure(LineFault::MetreCannotBeFilled,
                           "this dictionary has no words to make a line of " + syllablesText(Slog) +
                               " with every stress on the metre");
        }
        if (rhymed || beat == 0) return std::nullopt;
        // A free line with a true ending: its last word of s syllables ends
        // on the beat, and the words before it fill the rest in the metre.
        for (int s = 1; s <= Slog; ++s) {
            if (endings[static_cast<std::size_t>(s)] && fits[static_cast<std::size_t>(Slog - s)]) {
                return std::nullopt;
            }
        }
        return failure(LineFault::EndingCannotBeFilled,
                       "this dictionary has no words to make a line of " + syllablesText(Slog) +
                           " in the metre whose last word is stressed on syllable " +
                           std::to_string(beat) + ", the line's last beat");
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

// Whether `word` ends with `end`, both read without their stress marks.
bool endsWithUnmarked(std::string_view word, std::string_view end) {
    std::size_t w = word.size();
    std::size_t e = end.size();
    for (;;) {
        while (w > 0 && word[w - 1] == prosody::kStressMark) --w;
        while (e > 0 && end[e - 1] == prosody::kStressMark) --e;
        if (e == 0) return true;
        if (w == 0 || word[w - 1] != end[e - 1]) return false;
        --w;
        --e;
    }
}

bool hasLetters(std::string_view word) {
    return word.find_first_not_of(prosody::kStressMark) != std::string_view::npos;
}

// Whether `word` is a fresh rhyme: neither it nor any word already ending a
// line of its group (`Rifma` and `groupEnds`) ends with the other, which
// takes in the word itself. Ends without letters (a rhymed line that found
// no rhyme) stand for no word.
bool freshRhyme(std::string_view word, std::string_view Rifma,
                std::span<const std::string> groupEnds) {
    const auto clashes = [word](std::string_view end) {
        return hasLetters(end) && (endsWithUnmarked(word, end) || endsWithUnmarked(end, word));
    };
    if (clashes(Rifma)) return false;
    for (const std::string& end : groupEnds) {
        if (clashes(end)) return false;
    }
    return true;
}

// Whether the rhymes of `word` hold `wanted` words that neither end nor are
// ended by it or one another: enough fresh rhymes for the rhymed lines that
// follow a free line ending in it. A word with more rhymes than FindRifm can
// draw from has none it can give.
bool freshRhymesFor(std::string_view word, int wanted, const prosody::Vocabulary& vocabulary) {
    const auto candidates = vocabulary.rhymeCandidates(word);
    if (candidates.size() > prosody::kRhymeCapacity) return false;
    std::vector<std::string_view> found;
    for (const auto entry : candidates) {
        const std::string_view rhyme = vocabulary.glossary()[entry];
        if (!freshRhyme(rhyme, word, {})) continue;
        bool apart = true;
        for (const std::string_view other : found) {
            apart = apart && !endsWithUnmarked(rhyme, other) && !endsWithUnmarked(other, rhyme);
        }
        if (!apart) continue;
        if (static_cast<int>(found.size()) + 1 >= wanted) return true;
        found.push_back(rhyme);
    }
    return false;
}

// Whether some rhyme of `Rifma` that FindRifm can draw is fresh and leaves
// syllables that words of the dictionary fill in the metre of a line of
// `Slog` (`fits` says which budgets can be): then only such rhymes are
// taken. Read once, before the search.
bool freshRhymeOffered(std::int16_t Slog, const std::vector<char>& fits, std::string_view Rifma,
                       std::span<const std::string> groupEnds,
                       const prosody::Vocabulary& vocabulary) {
    const auto candidates = vocabulary.rhymeCandidates(Rifma);
    if (candidates.empty() || candidates.size() > prosody::kRhymeCapacity) return false;
    for (const auto entry : candidates) {
        const std::string_view word = vocabulary.glossary()[entry];
        const int rhymeSyllables = Slogs(word);
        if (rhymeSyllables < Slog && fits[static_cast<std::size_t>(Slog - rhymeSyllables)] &&
            freshRhyme(word, Rifma, groupEnds)) {
            return true;
        }
    }
    return false;
}

}  // namespace

LineOutcome WriteStr(std::int16_t Slog, std::int16_t Ritm, std::int16_t Sdvig, std::int16_t Rifmed,
                     std::string& Rifma, const Composer& composer, const GroupSoFar& group) {
    const prosody::Vocabulary& vocabulary = composer.vocabulary;
    prosody::RandomSource& random = composer.random;
    const bool rhymed = Rifmed != 0;
    const auto yield = [&composer] {
        if (composer.yieldToEvents) composer.yieldToEvents();
    };
    const prosody::WordDraws& draws = composer.wordDraws();

    // The last beat a free line's last word must be stressed on; 0: no such
    // rule (true endings off, a rhymed line, or a metre that stresses no
    // position of the line, where only unmarked words fit anyway).
    const int beat = !rhymed && composer.options.trueEndings && Ritm != 0 && Slog > 0
                         ? lastBeat(Slog, Ritm, Sdvig)
                         : 0;
    // endings[s]: a last slot of s syllables has words that end on the beat.
    const std::vector<char> endings =
        beat != 0 ? trueEndingCounts(Slog, beat, vocabulary) : std::vector<char>();
    const bool usableArguments = Slog > 0 && Ritm != 0;
    const LineBounds bounds = usableArguments ? LineBounds{vocabulary.fillableBudgets(Slog),
                                                           metreFits(Slog, Ritm, Sdvig, vocabulary)}
                                              : LineBounds{};
    if (auto refused = refuseAtOnce(Slog, Ritm, rhymed, Rifma, beat, endings, bounds, vocabulary)) {
        return *refused;
    }

    // Fresh rhymes are asked for only when the group offers one that fits
    // the line; otherwise whatever rhyme is drawn will do, as in the plain
    // search, so that a small dictionary still writes verse.
    const bool fresh = rhymed && composer.options.freshRhymes &&
                       freshRhymeOffered(Slog, bounds.fits, Rifma, group.ends, vocabulary);
    // A free line that rhymed lines follow: the rhymes its last word needs.
    const int rhymesWanted =
        !rhymed && composer.options.freshRhymes ? std::max(group.rhymesToFollow, 0) : 0;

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
    // division can give words to (not in bounds.fillable) would be divided
    // anew for ever, and one that divisions keep missing is better tried
    // with another rhyme word.

    for (;;) {
        // Start, and every start-over.
        yield();
        int budget = Slog;
        line.clear();
        if (rhymed) {
            rhymeWord.assign(draws.FindRifm(Rifma, random));
            budget -= Slogs(rhymeWord);
        }
        if (budget <= 0 || !bounds.fillable[static_cast<std::size_t>(budget)] ||
            (fresh && !freshRhyme(rhymeWord, Rifma, group.ends))) {
            // The rhyme word leaves no syllables, is longer than the line,
            // leaves syllables no words of the dictionary add up to, or
            // repeats a word of its group: another rhyme word.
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
                const bool noWord = draws.FindSlLen(slot, random).empty();
                if (slot == 0 || noWord) usable = false;
            }
            // A last slot that no word can fill with a true ending.
            if (beat != 0 && !endings[static_cast<std::size_t>(slots.back())]) usable = false;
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
        // divided by the foot is Sdvig; with a true ending, the last word
        // only when its stress falls on the line's last beat.
        std::string_view word;
        int lineSyllables = 0;  // the syllables of `line`; spaces have none
        bool filled = true;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const std::int16_t slot = slots[k];
            const bool last = k + 1 == slots.size();
            const bool ending = beat != 0 && last;
            // A last word that fits but lacks the fresh rhymes wanted, kept
            // in case the slot's draws run out before one that has them.
            std::string_view fitting;
            int drawn = 0;
            for (;;) {
                const prosody::WordDraws::Drawn draw = draws.drawBySyllables(slot, random);
                word = draw.word;
                if (++drawn > kDrawsPerSlot) break;
                // The word has exactly the slot's syllables; a stress past
                // them means the word has no usable stress mark.
                const int stressed = draw.stressed;
                const bool fits =
                    stressed > slot || (ending ? lineSyllables + stressed == beat
                                               : (lineSyllables + stressed) % Ritm == Sdvig);
                if (!fits) continue;
                if (!last || rhymesWanted == 0 || freshRhymesFor(word, rhymesWanted, vocabulary)) {
                    break;
                }
                if (fitting.empty()) fitting = word;
            }
            if (drawn > kDrawsPerSlot && !fitting.empty()) {
                word = fitting;
            } else if (drawn > kDrawsPerSlot) {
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
            outcome.lastWord = rhymeWord;
        } else {
            Rifma.assign(word);
            outcome.lastWord = Rifma;
        }
        outcome.line = std::move(line);
        return outcome;
    }
}

}  // namespace verse
