// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/line_composer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "prosody/common_words.h"
#include "prosody/syllables.h"
#include "verse/grammatical_line.h"
#include "verse/natural_division.h"
#include "verse/rhyme_rules.h"

namespace verse {
namespace {

using prosody::scaledIndex;
using prosody::Slogs;

// A line refused for `fault`: `Slog` syllables, rhymed with `Rifma` or free.
LineOutcome failure(LineFault fault, std::int16_t Slog, bool rhymed = false,
                    const std::string& Rifma = {}) {
    LineOutcome outcome;
    outcome.fault = fault;
    outcome.syllables = Slog;
    outcome.rhymed = rhymed;
    // The rhyme word as the user knows it: without its stress marks.
    if (rhymed) outcome.rhyme = prosody::Unsign(Rifma);
    return outcome;
}

LineOutcome searchBoundReached(std::int16_t Slog, bool rhymed, const std::string& Rifma) {
    return failure(LineFault::SearchBoundReached, Slog, rhymed, Rifma);
}

// The search made its most draws: `natural` tells whether Natural lines
// divided the line.
LineOutcome workBoundReached(std::int16_t Slog, bool rhymed, const std::string& Rifma,
                             bool natural) {
    LineOutcome outcome = failure(LineFault::WorkBoundReached, Slog, rhymed, Rifma);
    outcome.naturalLines = natural;
    return outcome;
}

// The composer's random source with its draws counted: the measure of a
// search's work.
class MeteredRandom final : public prosody::RandomSource {
public:
    explicit MeteredRandom(prosody::RandomSource& source) : source_(source) {}
    void seed(std::uint64_t seed) override { source_.seed(seed); }
    float draw() override {
        ++draws_;
        return source_.draw();
    }
    std::uint64_t draws() const { return draws_; }

private:
    prosody::RandomSource& source_;
    std::uint64_t draws_ = 0;
};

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
// no usable mark, which ends no line so) can end a line of `Slog` syllables
// whose last beat is `beat`.
bool endsOnTheBeat(int syllables, int stressed, int Slog, int beat) {
    return stressed <= syllables && Slog - syllables + stressed == beat;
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

// Whether some rhyme of `Rifma` that FindRifm can draw is one that `wanted`
// takes and leaves syllables that words of the dictionary fill in the metre
// of a line of `Slog` (`fits` says which budgets can be). Read once, before
// the search: a setting asks for such rhymes only when there is one.
template <typename Wanted>
bool rhymeOffered(std::int16_t Slog, const std::vector<char>& fits, std::string_view Rifma,
                  const prosody::Vocabulary& vocabulary, Wanted wanted) {
    const auto candidates = vocabulary.rhymeCandidates(Rifma);
    if (candidates.empty() || candidates.size() > prosody::kRhymeCapacity) return false;
    for (const auto entry : candidates) {
        const std::string_view word = vocabulary.glossary()[entry];
        const int rhymeSyllables = Slogs(word);
        if (rhymeSyllables < Slog && fits[static_cast<std::size_t>(Slog - rhymeSyllables)] &&
            wanted(word)) {
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ the settings' policies

// True endings: a free line's last word is stressed on the line's last beat.
// Without a beat (the setting off, a rhymed line, or a metre that stresses no
// position of the line, where only unmarked words fit anyway) it asks nothing.
class EndingRule {
public:
    EndingRule() = default;
    EndingRule(int Slog, int beat, const prosody::Vocabulary& vocabulary)
        : beat_(beat), endings_(trueEndingCounts(Slog, beat, vocabulary)) {}

    bool applies() const { return beat_ != 0; }
    int beat() const { return beat_; }
    // Whether a last slot of `syllables` has words that end on the beat.
    bool lastSlotUsable(int syllables) const {
        return beat_ == 0 || endings_[static_cast<std::size_t>(syllables)];
    }
    // Whether a last word of `syllables` stressed on its syllable `stressed`
    // (past them: no usable mark), placed after `lineSyllables`, is stressed
    // on the beat.
    bool endsOnBeat(int lineSyllables, int syllables, int stressed) const {
        return stressed <= syllables && lineSyllables + stressed == beat_;
    }
    // Whether some line of Slog syllables in the metre (`fits` says which
    // budgets can be filled) ends on the beat: a last word of s syllables
    // that ends there, after words that fill the rest in the metre.
    bool possible(const std::vector<char>& fits) const {
        const std::size_t Slog = endings_.size() - 1;
        for (std::size_t s = 1; s <= Slog; ++s) {
            if (endings_[s] && fits[Slog - s]) return true;
        }
        return false;
    }

private:
    int beat_ = 0;
    std::vector<char> endings_;
};

// Common words: a drawn word that fits is taken at once when it is of the
// commonest level as verse draws words (prosody::drawingLevel: the list's
// level, and how often the word is met in use), and otherwise with the
// chance of its level, a draw of its own; a word refused so is drawn again.
// A slot or a rhyme that has been refused kMaxRefusals times takes the next
// word that fits, so a dictionary of rare words costs a few draws more,
// never a line.
class CommonRule {
public:
    static constexpr int kMaxRefusals = 20;

    void require() { on_ = true; }
    bool applies() const { return on_; }

    // Whether `word` is taken after `refused` refusals; one draw when the
    // answer depends on chance.
    bool welcomes(std::string_view word, int refused, prosody::RandomSource& random) const {
        if (!on_ || refused >= kMaxRefusals) return true;
        const std::uint8_t level = prosody::drawingLevel(prosody::useOf(word));
        if (level >= prosody::kMostCommon) return true;
        return random.draw() < kChance[level];
    }

private:
    // The chance of a word of each level below the commonest: a rare word
    // (хорд, кнель) about a twenty-fifth of an everyday one's, one the
    // thesaurus alone names (луб, старь) a quarter.
    static constexpr float kChance[prosody::kMostCommon] = {0.04f, 0.25f, 0.8f};
    bool on_ = false;
};

// The rhyme word of a rhymed line. Close rhymes: drawn among the close
// rhymes only. Fresh rhymes: refused when it repeats a word ending a line of
// its group, which starts the line over. Each is asked for only when the
// dictionary offers such a rhyme that fits the line.
class RhymeRule {
public:
    void requireClose() { close_ = true; }
    void requireFresh(std::span<const std::string> groupEnds) {
        fresh_ = true;
        groupEnds_ = groupEnds;
    }

    bool applies() const { return close_ || fresh_; }

    // One rhyme of `Rifma`, one draw: with close rhymes, each of Rifma's
    // close rhymes equally likely, as FindRifm draws among all of them.
    // One rhyme of `Rifma` as drawOnce draws it; with common words, drawn
    // again while CommonRule refuses it. An empty rhyme or "Unexpected
    // error" is taken as it comes.
    std::string_view draw(std::string_view Rifma, const prosody::Vocabulary& vocabulary,
                          const prosody::WordDraws& draws, const CommonRule& common,
                          prosody::RandomSource& random) const {
        std::string_view rhyme = drawOnce(Rifma, vocabulary, draws, random);
        for (int refused = 0; !rhyme.empty() && rhyme != prosody::kUnexpectedError &&
                              !common.welcomes(rhyme, refused, random);
             ++refused) {
            rhyme = drawOnce(Rifma, vocabulary, draws, random);
        }
        return rhyme;
    }

    bool accepts(std::string_view rhyme, std::string_view Rifma) const {
        return !fresh_ || freshRhyme(rhyme, Rifma, groupEnds_);
    }

private:
    std::string_view drawOnce(std::string_view Rifma, const prosody::Vocabulary& vocabulary,
                              const prosody::WordDraws& draws,
                              prosody::RandomSource& random) const {
        if (close_) {
            const CloseRhyme closeness(Rifma);
            const auto candidates = vocabulary.rhymeCandidates(Rifma);
            // A crowded tail's leads tell the close ones without reading each entry.
            const auto leads = vocabulary.rhymeLeads(Rifma);
            const auto isClose = [&](std::size_t k) {
                return leads.empty() ? closeness.close(vocabulary.glossary()[candidates[k]])
                                     : closeness.closeLead(leads[k]);
            };
            std::size_t count = 0;
            for (std::size_t k = 0; k < candidates.size(); ++k) count += isClose(k);
            // None after a load in a yield: the plain draw.
            if (count > 0 && candidates.size() <= prosody::kRhymeCapacity) {
                std::size_t pick = scaledIndex(random.draw(), count);
                for (std::size_t k = 0; k < candidates.size(); ++k) {
                    if (isClose(k) && pick-- == 0) return vocabulary.glossary()[candidates[k]];
                }
            }
        }
        return draws.FindRifm(Rifma, random);
    }

    bool close_ = false;
    bool fresh_ = false;
    std::span<const std::string> groupEnds_;
};

// Fresh rhymes for a free line that rhymed lines follow: its last word
// rather one with that many fresh rhymes (close ones, with close rhymes).
class LastWordRule {
public:
    LastWordRule() = default;
    LastWordRule(int rhymesWanted, bool close, const prosody::Vocabulary& vocabulary)
        : wanted_(rhymesWanted), close_(close), vocabulary_(&vocabulary) {}

    bool applies() const { return wanted_ != 0; }
    bool preferred(std::string_view word) const {
        return wanted_ == 0 || freshRhymesFor(word, wanted_, close_, *vocabulary_);
    }

private:
    int wanted_ = 0;
    bool close_ = false;
    const prosody::Vocabulary* vocabulary_ = nullptr;
};

// ------------------------------------------------------------ the plan of a line

// What a line of the search knows before its first draw: its arguments, what
// the dictionary allows it, and the policy of each setting that applies.
struct LinePlan {
    std::int16_t Slog = 0;
    std::int16_t Ritm = 0;
    std::int16_t Sdvig = 0;
    bool rhymed = false;
    std::vector<char> fillable;  // fillable[b]: b is a sum of the entries' syllable counts
    std::vector<char> fits;      // fits[b]: b syllables can be filled in the metre
    EndingRule ending;
    RhymeRule rhyme;
    LastWordRule lastWord;
    bool natural = false;      // natural lines: the division of NaturalDivision
    bool grammatical = false;  // grammatical lines: the words of a template
    CommonRule common;

    // Whether some setting asks anything of this line.
    bool ruled() const {
        return ending.applies() || rhyme.applies() || lastWord.applies() || natural ||
               grammatical || common.applies();
    }
    // The same line with every setting's policy dropped: the plain search.
    LinePlan plain() const {
        LinePlan plan = *this;
        plan.ending = {};
        plan.rhyme = {};
        plan.lastWord = {};
        plan.natural = false;
        plan.grammatical = false;
        plan.common = {};
        return plan;
    }
};

// A line whose arguments leave nothing to search for.
std::optional<LineOutcome> refuseArguments(std::int16_t Slog, std::int16_t Ritm) {
    if (Slog <= 0) return failure(LineFault::NoSyllables, Slog);
    if (Ritm == 0) return failure(LineFault::ZeroFoot, Slog);
    return std::nullopt;
}

// A line whose drawn words take all of it (a free line, or a rhymed line whose
// rhyme word comes out without syllables) that the dictionary cannot fill in
// its metre.
std::optional<LineOutcome> refuseWholeLine(const LinePlan& plan) {
    const auto Slog = static_cast<std::size_t>(plan.Slog);
    if (!plan.fillable[Slog]) return failure(LineFault::BudgetCannotBeFilled, plan.Slog);
    if (!plan.fits[Slog]) return failure(LineFault::MetreCannotBeFilled, plan.Slog);
    return std::nullopt;
}

// A rhymed line none of whose rhymes leaves syllables the dictionary fills.
std::optional<LineOutcome> refuseRhymes(const LinePlan& plan, const std::string& Rifma,
                                        std::span<const std::int32_t> candidates,
                                        const prosody::Vocabulary& vocabulary) {
    for (const std::int32_t entry : candidates) {
        const int rhymeSyllables = Slogs(vocabulary.glossary()[entry]);
        if (rhymeSyllables < plan.Slog &&
            plan.fits[static_cast<std::size_t>(plan.Slog - rhymeSyllables)]) {
            return std::nullopt;
        }
    }
    return failure(LineFault::NoUsableRhyme, plan.Slog, true, Rifma);
}

// A line that no search can build, told from the dictionary at once, before
// any draw: an empty outcome when the search may go ahead.
std::optional<LineOutcome> refuseAtOnce(const LinePlan& plan, const std::string& Rifma,
                                        const prosody::Vocabulary& vocabulary) {
    const auto candidates = vocabulary.rhymeCandidates(Rifma);
    // The rhyme word of a rhymed line comes out empty or as "Unexpected
    // error" when nothing or too much rhymes; neither has a syllable, so the
    // drawn words take the whole line, as in a free line.
    const bool wholeLine =
        !plan.rhymed || candidates.empty() || candidates.size() > prosody::kRhymeCapacity;
    return wholeLine ? refuseWholeLine(plan) : refuseRhymes(plan, Rifma, candidates, vocabulary);
}

// The rhyme policies of a rhymed line. Each setting asks for its rhymes only
// when the dictionary offers one that fits the line; otherwise whatever rhyme
// is drawn will do, as in the plain search, so that a small dictionary still
// writes verse.
RhymeRule rhymeRuleFor(const LinePlan& plan, const std::string& Rifma, const Composer& composer,
                       const GroupSoFar& group) {
    const prosody::Vocabulary& vocabulary = composer.vocabulary;
    const CloseRhyme closeness(Rifma);
    const auto close = [&closeness](std::string_view word) { return closeness.close(word); };
    RhymeRule rule;
    const bool closeOnly = composer.options.closeRhymes && closeness.applies() &&
                           rhymeOffered(plan.Slog, plan.fits, Rifma, vocabulary, close);
    if (closeOnly) rule.requireClose();
    const auto fresh = [&](std::string_view word) {
        return (!closeOnly || close(word)) && freshRhyme(word, Rifma, group.ends);
    };
    if (composer.options.freshRhymes &&
        rhymeOffered(plan.Slog, plan.fits, Rifma, vocabulary, fresh)) {
        rule.requireFresh(group.ends);
    }
    return rule;
}

// The plan of a line whose Slog and Ritm are usable.
LinePlan planLine(std::int16_t Slog, std::int16_t Ritm, std::int16_t Sdvig, bool rhymed,
                  const std::string& Rifma, const Composer& composer, const GroupSoFar& group) {
    const prosody::Vocabulary& vocabulary = composer.vocabulary;
    const VerseOptions& options = composer.options;
    LinePlan plan;
    plan.Slog = Slog;
    plan.Ritm = Ritm;
    plan.Sdvig = Sdvig;
    plan.rhymed = rhymed;
    plan.fillable = vocabulary.fillableBudgets(Slog);
    plan.fits = metreFits(Slog, Ritm, Sdvig, vocabulary);
    const int beat = !rhymed && options.trueEndings ? lastBeat(Slog, Ritm, Sdvig) : 0;
    // A true ending that no line can have leaves the line to the plain rule.
    if (beat != 0) {
        EndingRule ending(Slog, beat, vocabulary);
        if (ending.possible(plan.fits)) plan.ending = std::move(ending);
    }
    if (rhymed) plan.rhyme = rhymeRuleFor(plan, Rifma, composer, group);
    if (!rhymed && options.freshRhymes && group.rhymesToFollow > 0) {
        plan.lastWord = LastWordRule(group.rhymesToFollow, options.closeRhymes, vocabulary);
    }
    plan.natural = options.naturalLines;
    plan.grammatical =
        options.grammaticalLines && options.wordClasses && options.wordClasses->covered() > 0;
    if (options.commonWords) plan.common.require();
    return plan;
}

// ------------------------------------------------------------ the search

// One line's search: start (the rhyme word), division, words, each step
// asking the plan's policies; a failed step starts the line over or divides
// it anew, each return counted. Its working values belong to this call
// only: a composition nested in one of the yields has its own.
class LineSearch {
public:
    LineSearch(const LinePlan& plan, const Composer& composer, std::string& Rifma)
        : plan_(plan),
          composer_(composer),
          draws_(composer.wordDraws()),
          Rifma_(Rifma),
          random_(composer.random),
          natural_(plan.Ritm, plan.Sdvig, plan.ending.beat()) {
        line_.reserve(static_cast<std::size_t>(plan.Slog) * 8);
        slots_.reserve(static_cast<std::size_t>(plan.Slog));
    }

    LineOutcome run() {
        for (;;) {
            yield();  // the start, and every start-over
            const Step step = attempt();
            if (step == Step::Done) return built();
            if (step == Step::OutOfWork || outOfWork()) {
                return workBoundReached(plan_.Slog, plan_.rhymed, Rifma_,
                                        composer_.options.naturalLines);
            }
            if (step == Step::GiveUp || (counted() && ++startOvers_ > kMaxStartOvers)) {
                return searchBoundReached(plan_.Slog, plan_.rhymed, Rifma_);
            }
        }
    }

private:
    // GiveUp: the counted returns ran out; OutOfWork: the draws did.
    enum class Step { Done, StartOver, GiveUp, OutOfWork };

    bool outOfWork() const { return random_.draws() > composer_.maxDraws; }

    // Whether the start-overs and redivisions are counted: a search that
    // the settings rule hands its line to the plain rule once they run out;
    // the plain search goes on until its draws do.
    bool counted() const { return plan_.ruled(); }

    void yield() const {
        if (composer_.yieldToEvents) composer_.yieldToEvents();
    }

    Step attempt() {
        const int budget = drawRhyme();
        if (budget == 0) return Step::StartOver;
        if (plan_.grammatical && grammaticalTries_ < kGrammaticalStarts) {
            if (fillGrammatically(budget)) return Step::Done;
            // Another rhyme word, or another draw of the free line's
            // templates; after the last, the words as without the setting.
            if (++grammaticalTries_ < kGrammaticalStarts) return Step::StartOver;
            if (GrammarCounts* counts = composer_.options.grammarCounts) ++counts->fellBack;
        }
        if (const Step divided = divide(budget); divided != Step::Done) return divided;
        return naturallyDivided_ ? fillNaturally(budget) : fillSlots();
    }

    // The syllables the rhyme word leaves the drawn words (a free line's
    // whole Slog); 0 when it leaves none, is longer than the line, leaves
    // syllables no words of the dictionary add up to, or the rhyme policy
    // refuses it: then another rhyme word.
    int drawRhyme() {
        line_.clear();
        int budget = plan_.Slog;
        if (plan_.rhymed) {
            // Copied: a dictionary loaded during a yield replaces the list
            // a view would point into.
            rhymeWord_.assign(
                plan_.rhyme.draw(Rifma_, composer_.vocabulary, draws_, plan_.common, random_));
            budget -= Slogs(rhymeWord_);
        }
        if (budget <= 0 || !plan_.fillable[static_cast<std::size_t>(budget)]) return 0;
        return plan_.rhyme.accepts(rhymeWord_, Rifma_) ? budget : 0;
    }

    // Divisions of `budget` until one is usable, with the same rhyme word.
    // Under the settings a rhymed line that keeps missing is tried with
    // another rhyme word instead. Natural lines draw
    // each slot's count as it is filled; when its words make no natural
    // division (a dictionary loaded in the yield), the plain deal does.
    Step divide(int budget) {
        int divisionsOfThisRhyme = 0;
        for (;;) {
            yield();
            naturallyDivided_ = plan_.natural && natural_.start(budget, composer_.vocabulary);
            if (naturallyDivided_ || dealOnce(budget)) return Step::Done;
            if (outOfWork()) return Step::OutOfWork;
            if (!counted()) continue;
            if (++redivisions_ > kMaxRedivisions) return Step::GiveUp;
            if (plan_.rhymed && ++divisionsOfThisRhyme >= kRedivisionsPerRhyme) {
                return Step::StartOver;
            }
        }
    }

    // A word count from 1 to the budget and a random deal of the syllables
    // to the words; usable when every slot has syllables and the dictionary
    // has words of each slot's count.
    bool dealOnce(int budget) {
        prosody::RandomSource& random = random_;
        const auto count = scaledIndex(random.draw(), static_cast<std::size_t>(budget)) + 1;
        slots_.assign(count, 0);
        for (int s = 0; s < budget; ++s) ++slots_[scaledIndex(random.draw(), count)];
        bool usable = true;
        for (const std::int16_t slot : slots_) {
            // Every slot is tested, its word draw included, even after an
            // earlier slot has failed, and even when it holds nothing.
            const bool noWord = draws_.FindSlLen(slot, random).empty();
            if (slot == 0 || noWord) usable = false;
        }
        return usable && plan_.ending.lastSlotUsable(slots_.back());
    }

    // The words of a template that fits the line, ending in the rhyme word
    // when there is one.
    bool fillGrammatically(int budget) {
        GrammaticalRequest request;
        request.budget = budget;
        request.Ritm = plan_.Ritm;
        request.Sdvig = plan_.Sdvig;
        request.rhymeEntry = plan_.rhymed ? entryOf(rhymeWord_) : -1;
        if (plan_.rhymed && request.rhymeEntry < 0) return false;
        request.beat = plan_.ending.applies() ? plan_.ending.beat() : 0;
        if (plan_.lastWord.applies()) {
            request.preferredLast = [this](std::string_view w) {
                return plan_.lastWord.preferred(w);
            };
        }
        if (plan_.common.applies()) {
            request.welcomes = [this](std::string_view w, int refused) {
                return plan_.common.welcomes(w, refused, random_);
            };
        }
        const lexicon::Glossary& glossary = composer_.vocabulary.glossary();
        const auto made =
            composeGrammatical(request, glossary, *composer_.options.wordClasses, random_);
        if (!made) return false;
        line_ = made->text;
        lineSyllables_ = budget;
        if (!made->entries.empty()) lastWord_ = glossary[made->entries.back()];
        if (GrammarCounts* counts = composer_.options.grammarCounts) ++counts->grammatical;
        return true;
    }

    // The entry of a word of the list (a rhyme word); -1 when none is.
    std::int32_t entryOf(std::string_view word) const {
        const prosody::Vocabulary& vocabulary = composer_.vocabulary;
        for (const std::int32_t entry : vocabulary.rhymeCandidates(word)) {
            if (vocabulary.glossary()[entry] == word) return entry;
        }
        return -1;
    }

    // The words, slot by slot; a slot that no word fills starts the line over.
    Step fillSlots() {
        lineSyllables_ = 0;
        for (std::size_t k = 0; k < slots_.size(); ++k) {
            if (!fillSlot(slots_[k], k + 1 == slots_.size())) return Step::StartOver;
        }
        return Step::Done;
    }

    // Natural lines: each slot's count drawn where the slot begins, then its
    // word. A slot that no word fills has its count drawn anew (counted as a
    // redivision) while the words before it stay, so a line costs time
    // linear in its syllables.
    Step fillNaturally(int budget) {
        lineSyllables_ = 0;
        while (lineSyllables_ < budget) {
            const std::int16_t slot = natural_.next(lineSyllables_, random_);
            if (fillSlot(slot, lineSyllables_ + slot == budget)) continue;
            if (outOfWork()) return Step::OutOfWork;
            if (++redivisions_ > kMaxRedivisions) return Step::GiveUp;
        }
        return Step::Done;
    }

    // Words drawn for the slot until one fits; at most kDrawsPerSlot are
    // tested. A last word that fits but that the last-word policy does not
    // prefer, or a word that fits but that common words refuse, is kept in
    // case no better one comes.
    bool fillSlot(std::int16_t slot, bool last) {
        std::string_view fitting;
        int refused = 0;
        for (int drawn = 0;;) {
            const prosody::WordDraws::Drawn draw = draws_.drawBySyllables(slot, random_);
            if (++drawn > kDrawsPerSlot) break;
            if (!fits(slot, draw.stressed, last)) continue;
            if (!last || plan_.lastWord.preferred(draw.word)) {
                if (plan_.common.welcomes(draw.word, refused, random_)) {
                    place(draw.word, slot);
                    return true;
                }
                ++refused;
            }
            if (fitting.empty()) fitting = draw.word;
        }
        if (fitting.empty()) return false;
        place(fitting, slot);
        return true;
    }

    // Whether a word of the slot's syllables stressed on its syllable
    // `stressed` fits after the line so far: as a true ending, stressed on
    // the line's last beat; else without a usable stress mark anywhere, or
    // where the remainder of the position divided by the foot is Sdvig.
    bool fits(std::int16_t slot, int stressed, bool last) const {
        if (last && plan_.ending.applies()) {
            return plan_.ending.endsOnBeat(lineSyllables_, slot, stressed);
        }
        return stressed > slot || (lineSyllables_ + stressed) % plan_.Ritm == plan_.Sdvig;
    }

    void place(std::string_view word, std::int16_t slot) {
        if (!line_.empty()) line_ += ' ';
        line_ += word;
        lineSyllables_ += slot;
        lastWord_ = word;
    }

    // The line of exactly Slog syllables: a rhymed line ends in its rhyme
    // word; a free line's last word goes into Rifma.
    LineOutcome built() {
        LineOutcome outcome;
        outcome.built = true;
        if (plan_.rhymed) {
            line_ += ' ';
            line_ += rhymeWord_;
            outcome.lastWord = rhymeWord_;
        } else {
            Rifma_.assign(lastWord_);
            outcome.lastWord = Rifma_;
        }
        outcome.line = std::move(line_);
        return outcome;
    }

    const LinePlan& plan_;
    const Composer& composer_;
    const prosody::WordDraws& draws_;
    std::string& Rifma_;
    MeteredRandom random_;
    NaturalDivision natural_;
    bool naturallyDivided_ = false;  // the slots come from natural_, as they are filled
    std::string rhymeWord_;
    std::string line_;
    int lineSyllables_ = 0;      // the syllables of line_; spaces have none
    std::string_view lastWord_;  // the word placed last
    std::vector<std::int16_t> slots_;
    int startOvers_ = 0;
    int redivisions_ = 0;       // over all start-overs
    int grammaticalTries_ = 0;  // starts that tried a template
};

}  // namespace

LineOutcome WriteStr(std::int16_t Slog, std::int16_t Ritm, std::int16_t Sdvig, std::int16_t Rifmed,
                     std::string& Rifma, const Composer& composer, const GroupSoFar& group) {
    if (auto refused = refuseArguments(Slog, Ritm)) return *refused;
    const LinePlan plan = planLine(Slog, Ritm, Sdvig, Rifmed != 0, Rifma, composer, group);
    if (auto refused = refuseAtOnce(plan, Rifma, composer.vocabulary)) return *refused;
    LineOutcome outcome = LineSearch(plan, composer, Rifma).run();
    if (outcome.built || !plan.ruled()) return outcome;
    // A setting changes which line is written, never whether one is: when
    // the search its policies ask runs out, the plain rule has its turn.
    return LineSearch(plan.plain(), composer, Rifma).run();
}

}  // namespace verse
