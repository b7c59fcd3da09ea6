// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/line_composer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/counting_random.h"
#include "verse/custom_stanza.h"
#include "verse/known_words.h"
#include "verse/stanza.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::Vocabulary;
using testing_support::PrintTo;
using testing_support::ScriptedRandom;
using verse::Composer;
using verse::LineFault;
using verse::WriteStr;
using verse_testing::cp;
using verse_testing::pick;
using verse_testing::utf8;
using verse_testing::vocabularyOf;

const float kLargest = std::nextafter(1.0f, 0.0f);

// Words of one syllable: к!от, и (no stress mark: fits anywhere).
// Two: д!ома (stress 1), вод!а (stress 2).
// Three: вес!ёлый (2), г!олову (1), гул!яет (2), ист!ома (2), молок!о (3), голов!а (3).
// Four: хромос!ома (3). Rhyming on "ома": д!ома, ист!ома, хромос!ома.
const std::vector<std::string> kWords = {
    "вес!ёлый", "к!от",    "г!олову", "гул!яет", "д!ома",      "ист!ома",
    "молок!о",  "голов!а", "и",       "вод!а",   "хромос!ома",
};

// Indices among the entries of one syllable count (list order).
const float kKot = pick(0, 2), kI = pick(1, 2);
const float kDoma = pick(0, 2), kVoda = pick(1, 2);
const float kVesyoly = pick(0, 6), kGolovu = pick(1, 6), kGulyaet = pick(2, 6),
            kMoloko = pick(4, 6), kGolova = pick(5, 6);
// Indices among the rhymes on "ома".
const float kRhymeDoma = pick(0, 3), kRhymeIstoma = pick(1, 3), kRhymeHromosoma = pick(2, 3);

std::vector<float> repeated(int times, float r) { return std::vector<float>(times, r); }

std::vector<float> concat(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A line replayed draw by draw: every draw scripted, every yield recorded as
// the number of draws made before it.
struct ReplayCase {
    std::string name;
    int slog, ritm, sdvig, rifmed;
    std::string rifmaBefore;
    std::vector<float> draws;
    std::string line;
    std::string rifmaAfter;
    std::vector<std::size_t> yieldsAfterDraws;
};

class WriteStrReplayTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(WriteStrReplayTest, ReplaysTheScriptedDrawsExactly) {
    const ReplayCase& c = GetParam();
    const Vocabulary vocabulary = vocabularyOf(kWords);
    ScriptedRandom random(c.draws);
    std::vector<std::size_t> yields;
    const Composer composer{vocabulary, random, [&] { yields.push_back(random.drawsMade()); },
                            nullptr, verse::kPlainVerse};
    std::string rifma = cp(c.rifmaBefore);

    const auto outcome = WriteStr(
        static_cast<std::int16_t>(c.slog), static_cast<std::int16_t>(c.ritm),
        static_cast<std::int16_t>(c.sdvig), static_cast<std::int16_t>(c.rifmed), rifma, composer);

    ASSERT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
    EXPECT_EQ(utf8(outcome.line), c.line);
    EXPECT_EQ(utf8(rifma), c.rifmaAfter);
    EXPECT_EQ(yields, c.yieldsAfterDraws);
    EXPECT_EQ(random.drawsLeft(), 0u) << "the line was done before the script was";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, WriteStrReplayTest,
    ::testing::ValuesIn(std::vector<ReplayCase>{
        // Nine syllables in a two-syllable foot: 4 words, slots 3, 1, 3, 2;
        // г!олову would stand stressed at 5 and is drawn again.
        {"FreeLineOfNine", 9, 2, 0, 0, "",
         concat({{pick(3, 9)},
                 {0.125f, 0.125f, 0.125f, 0.375f, 0.625f, 0.625f, 0.625f, 0.875f, 0.875f},
                 {0.0f, 0.0f, 0.0f, 0.0f},
                 {kVesyoly, kKot, kGolovu, kGulyaet, kDoma}}),
         "вес!ёлый к!от гул!яет д!ома", "д!ома", {0, 0}},
        // The rhymed line after it: ист!ома leaves 6 syllables, slots 3 and 3.
        {"RhymedLineOfNine", 9, 2, 0, -1, "д!ома",
         concat({{kRhymeIstoma, pick(1, 6)},
                 {0.25f, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f},
                 {0.0f, 0.0f},
                 {kVesyoly, kGolovu}}),
         "вес!ёлый г!олову ист!ома", "д!ома", {0, 1}},
        // Six syllables in a three-syllable foot, stressed at 3 and 6.
        {"FreeLineOfSixInThreeFoot", 6, 3, 0, 0, "",
         concat({{pick(1, 6)},
                 {0.25f, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f},
                 {0.0f, 0.0f},
                 {kMoloko, kGolova}}),
         "молок!о голов!а", "голов!а", {0, 0}},
        // A rhyme word of all three syllables leaves none: start over, and
        // a new rhyme word.
        {"RhymeAsLongAsTheLineStartsOver", 3, 1, 0, -1, "д!ома",
         {kRhymeIstoma, kRhymeDoma, 0.0f, 0.0f, 0.0f, kKot}, "к!от д!ома", "д!ома", {0, 1, 2}},
        // A rhyme word longer than the line is treated the same way.
        {"RhymeLongerThanTheLineStartsOver", 3, 1, 0, -1, "д!ома",
         {kRhymeHromosoma, kRhymeDoma, 0.0f, 0.0f, 0.0f, kKot}, "к!от д!ома", "д!ома",
         {0, 1, 2}},
        // One slot of 5: no word has 5 syllables, so a new division (4 + 1).
        {"MissingSyllableCountRedivides", 5, 1, 0, 0, "",
         concat({{pick(0, 5)},
                 repeated(5, 0.0f),
                 {0.0f},
                 {pick(1, 5)},
                 {0.25f, 0.25f, 0.25f, 0.25f, 0.75f},
                 {0.0f, 0.0f},
                 {0.0f, kKot}}),
         "хромос!ома к!от", "к!от", {0, 0, 7}},
        // Both syllables dealt to slot 2 of 2: slot 1 is empty. Both slots are
        // still tested, a word draw each, before the new division.
        {"EmptySlotRedividesAfterTestingEverySlot", 2, 1, 0, 0, "",
         {pick(1, 2), pick(1, 2), pick(1, 2), 0.0f, 0.0f, pick(0, 2), 0.0f, 0.0f, 0.0f, kDoma},
         "д!ома", "д!ома", {0, 0, 5}},
        // к!от stressed at 1 never fits a two-syllable foot; the 100th word
        // drawn for the slot is still tested.
        {"HundredthDrawIsStillTested", 1, 2, 0, 0, "",
         concat({{0.0f, 0.0f, 0.0f}, repeated(99, kKot), {kI}}), "и", "и", {0, 0}},
        // The 101st draw is not tested: the line starts over.
        {"HundredAndFirstDrawStartsOver", 1, 2, 0, 0, "",
         concat({{0.0f, 0.0f, 0.0f}, repeated(100, kKot), {kI}, {0.0f, 0.0f, 0.0f, kI}}), "и",
         "и", {0, 0, 104, 104}},
        // Nothing rhymes with шум: the words take all syllables and a space
        // ends the line.
        {"NoRhymeEndsWithASpace", 1, 1, 0, -1, "шум", {0.0f, 0.0f, 0.0f, 0.0f, kKot}, "к!от ",
         "шум", {0, 1}},
        // The remainder truncates: 1 divided by -2 leaves 1, 2 leaves 0.
        {"NegativeFootTruncatingRemainder", 2, -2, 1, 0, "",
         {0.0f, 0.0f, 0.0f, 0.0f, kVoda, kDoma}, "д!ома", "д!ома", {0, 0}},
        // The metre counts this line's syllables: голов!а would stand stressed
        // at 3; after вес!ёлый, к!от stands stressed at 3 + 1 = 4.
        {"StressCountsFromTheLineStart", 4, 2, 0, 0, "",
         {pick(1, 4), 0.25f, 0.25f, 0.25f, 0.75f, 0.0f, 0.0f, kGolova, kVesyoly, kKot},
         "вес!ёлый к!от", "к!от", {0, 0}},
    }),
    testing_support::rowName);
// clang-format on

// Lines that cannot be built at all are answered at once: no draw, no yield,
// Rifma untouched.
struct RefusalCase {
    std::string name;
    const std::vector<std::string>* words;  // null: no dictionary loaded
    int slog, ritm, rifmed;
    std::string rifma;
    LineFault fault;
};

const std::vector<std::string> kThreeSyllablesOnly = {"вес!ёлый", "ист!ома", "молок!о"};
const std::vector<std::string> kStressedFirst = {"к!от", "д!ома", "ист!ома"};

class WriteStrRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WriteStrRefusalTest, AnswersAtOnceWithoutDrawing) {
    const RefusalCase& c = GetParam();
    const Vocabulary vocabulary = c.words ? vocabularyOf(*c.words) : Vocabulary();
    ScriptedRandom random({});
    int yields = 0;
    const Composer composer{vocabulary, random, [&] { ++yields; }, nullptr, verse::kPlainVerse};
    std::string rifma = cp(c.rifma);

    const auto outcome =
        WriteStr(static_cast<std::int16_t>(c.slog), static_cast<std::int16_t>(c.ritm), 0,
                 static_cast<std::int16_t>(c.rifmed), rifma, composer);

    EXPECT_FALSE(outcome.built);
    EXPECT_EQ(outcome.fault, c.fault);
    EXPECT_EQ(outcome.syllables, c.slog);
    EXPECT_EQ(utf8(rifma), c.rifma);
    EXPECT_EQ(yields, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, WriteStrRefusalTest,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        {"FreeLineOfNoSyllables", &kWords, 0, 2, 0, "д!ома", LineFault::NoSyllables},
        {"FreeLineOfNegativeSyllables", &kWords, -4, 2, 0, "", LineFault::NoSyllables},
        {"RhymedLineOfNoSyllables", &kWords, 0, 2, -1, "д!ома", LineFault::NoSyllables},
        {"FootOfNoSyllables", &kWords, 4, 0, 0, "", LineFault::ZeroFoot},
        {"NoMixOfCountsMakesTheFreeLine", &kThreeSyllablesOnly, 4, 1, 0, "",
         LineFault::BudgetCannotBeFilled},
        {"NoRhymeAndNoMixMakesTheLine", &kThreeSyllablesOnly, 4, 1, -1, "шум",
         LineFault::BudgetCannotBeFilled},
        {"EveryRhymeAsLongAsTheLineOrLonger", &kWords, 2, 1, -1, "д!ома",
         LineFault::NoUsableRhyme},
        {"TheOnlyRhymeLeavesSyllablesNoWordMakesUp", &kThreeSyllablesOnly, 4, 1, -1, "ист!ома",
         LineFault::NoUsableRhyme},
        // к!от stressed at 1 never starts a line in a two-syllable foot.
        {"NoWordFitsTheMetre", &kStressedFirst, 1, 2, 0, "", LineFault::MetreCannotBeFilled},
        // The rhymes leave 1 or 2 syllables: к!от, к!от к!от or д!ома, all
        // stressed at 1.
        {"EveryRhymeLeavesSyllablesOffTheMetre", &kStressedFirst, 4, 2, -1, "д!ома",
         LineFault::NoUsableRhyme},
        {"NoDictionary", nullptr, 9, 2, 0, "", LineFault::BudgetCannotBeFilled},
    }),
    testing_support::rowName);
// clang-format on

TEST(WriteStrTest, TooManyRhymesEndTheLineInUnexpectedError) {
    // 1002 entries rhyme on "ом": FindRifm gives "Unexpected error" without a
    // draw, and the words take the whole line.
    std::vector<std::string> words(1002, "д!ом");
    words.push_back("к!от");
    const Vocabulary vocabulary = vocabularyOf(words);
    ScriptedRandom random({0.0f, 0.0f, 0.0f, kLargest});
    std::string rifma = cp("д!ом");

    const auto outcome =
        WriteStr(1, 1, 0, -1, rifma, Composer{vocabulary, random, {}, nullptr, verse::kPlainVerse});

    ASSERT_TRUE(outcome.built);
    EXPECT_EQ(utf8(outcome.line), "к!от Unexpected error");
    EXPECT_EQ(utf8(rifma), "д!ом");
    EXPECT_EQ(random.drawsLeft(), 0u);
}

// The search is bounded by its work, counted in draws, not by time: a line
// the dictionary cannot give ends with a reason, Rifma untouched, the yields
// running all the while.
// Word draws that always give the same word of a syllable count (after the
// one draw a call makes), whatever the list holds.
class SameWordDraws final : public prosody::WordDraws {
public:
    explicit SameWordDraws(std::string word) : word_(cp(word)) {}
    std::string_view FindSlLen(std::int16_t, prosody::RandomSource& random) const override {
        random.draw();
        return word_;
    }
    std::string_view FindRifm(std::string_view, prosody::RandomSource& random) const override {
        random.draw();
        return word_;
    }

private:
    std::string word_;
};

// A plain search that keeps failing goes on until its draws run out: how
// often it starts over or divides anew bounds it not.
struct HopelessCase {
    std::string name;
    std::vector<std::string> words;
    bool sameWord;  // every draw gives the first word
    int slog, ritm;
    std::uint64_t maxDraws;
};

class WriteStrHopelessTest : public ::testing::TestWithParam<HopelessCase> {};

TEST_P(WriteStrHopelessTest, PlainSearchEndsWhenItsDrawsRunOut) {
    const HopelessCase& c = GetParam();
    const Vocabulary vocabulary = vocabularyOf(c.words);
    const SameWordDraws draws(c.words.front());
    testing_support::CountingRandom random(1);
    int yields = 0;
    std::string rifma = cp("прежнее");
    Composer composer{vocabulary, random, [&] { ++yields; }, c.sameWord ? &draws : nullptr,
                      verse::kPlainVerse};
    composer.maxDraws = c.maxDraws;

    const auto outcome = WriteStr(static_cast<std::int16_t>(c.slog),
                                  static_cast<std::int16_t>(c.ritm), 0, 0, rifma, composer);

    EXPECT_FALSE(outcome.built);
    EXPECT_EQ(outcome.fault, LineFault::WorkBoundReached);
    EXPECT_GT(random.draws, c.maxDraws);
    // Past the bound by one start-over's draws at most: each is tested.
    EXPECT_LE(random.draws, c.maxDraws + 1000);
    // Far more start-overs and divisions than a setting's search counts.
    EXPECT_GT(yields, 2 * (verse::kMaxStartOvers + 1));
    EXPECT_GT(yields, verse::kMaxRedivisions + 1);
    EXPECT_EQ(utf8(rifma), "прежнее");
}

INSTANTIATE_TEST_SUITE_P(Lines, WriteStrHopelessTest,
                         ::testing::ValuesIn(std::vector<HopelessCase>{
                             // The list could fill the line with и, but every draw gives к!от,
                             // stressed at 1, which no first word of a two-syllable foot may be:
                             // each start-over is a division and 101 word draws.
                             {"NoWordDrawnFitsTheMetre", {"к!от", "и"}, true, 1, 2, 3'000'000},
                             // Only words of ten syllables: a line of 100 needs exactly ten slots
                             // of ten, which a random deal practically never gives.
                             {"DivisionsThatNeverFit", {"!аааааааааа"}, false, 100, 1, 6'000'000},
                         }),
                         testing_support::rowName);

// A hard line that the plain search finds only after many thousand
// start-overs: a foot of two with a shift of 5 lets no marked word stand
// anywhere, and each slot's hundred draws find the one unmarked word among
// a thousand one time in ten.
TEST(WriteStrBoundTest, HardPlainLineIsFoundPastManyStartOvers) {
    std::vector<std::string> words(999, "к!от");
    words.push_back("и");
    const Vocabulary vocabulary = vocabularyOf(words);
    for (const std::uint64_t seed : {1, 2, 3}) {
        testing_support::CountingRandom random(seed);
        int yields = 0;
        std::string rifma;
        const Composer composer{vocabulary, random, [&] { ++yields; }, nullptr, verse::kPlainVerse};

        const auto outcome = WriteStr(4, 2, 5, 0, rifma, composer);

        ASSERT_TRUE(outcome.built)
            << "seed " << seed << ": fault " << static_cast<int>(outcome.fault);
        EXPECT_EQ(utf8(outcome.line), "и и и и");
        EXPECT_GT(yields, 2 * (verse::kMaxStartOvers + 1)) << "seed " << seed;
    }
}

// Word draws of the vocabulary, its rhyme draws counted.
class CountedRhymeDraws final : public prosody::WordDraws {
public:
    explicit CountedRhymeDraws(const Vocabulary& vocabulary) : vocabulary_(vocabulary) {}
    std::string_view FindSlLen(std::int16_t Slog, prosody::RandomSource& random) const override {
        return vocabulary_.FindSlLen(Slog, random);
    }
    std::string_view FindRifm(std::string_view word, prosody::RandomSource& random) const override {
        ++rhymeDraws;
        return vocabulary_.FindRifm(word, random);
    }
    mutable int rhymeDraws = 0;

private:
    const Vocabulary& vocabulary_;
};

// A rhymed line whose divisions keep failing divides again with the same
// rhyme word: words of one syllable fill six slots only when the deal gives
// six slots of one, about one division in four hundred.
TEST(WriteStrTest, PlainRhymedLineKeepsItsRhymeWordThroughFailedDivisions) {
    const Vocabulary vocabulary = vocabularyOf({"к!от", "д!ом", "л!ес", "с!ад"});
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        const CountedRhymeDraws draws(vocabulary);
        testing_support::CountingRandom random(seed);
        int yields = 0;
        std::string rifma = cp("с!ад");
        const Composer composer{vocabulary, random, [&] { ++yields; }, &draws, verse::kPlainVerse};

        const auto outcome = WriteStr(7, 1, 0, -1, rifma, composer);

        ASSERT_TRUE(outcome.built)
            << "seed " << seed << ": fault " << static_cast<int>(outcome.fault);
        EXPECT_EQ(draws.rhymeDraws, 1) << "seed " << seed << ", " << yields << " yields";
    }
}

// The stanza of two rhymed lines of six syllables over four words, replayed
// from its seed: its second line divides hundreds of times with its one
// rhyme word.
TEST(WriteStrTest, PlainRhymedStanzaReplaysItsSeed) {
    const Vocabulary vocabulary = vocabularyOf({"к!от", "д!ом", "л!ес", "с!ад"});
    auto module = verse_testing::schemeOf({{6, 1, 0, "a"}, {6, 1, 0, "a"}});
    prosody::SystemRandom random;
    random.seed(46);
    verse_testing::FakeWindow window;

    verse::runCustomStanza(*module, vocabulary, random, window, verse::kPlainVerse);

    ASSERT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    EXPECT_EQ(utf8(module->StihLines[1]), "д!ом с!ад к!от с!ад д!ом л!ес");
    EXPECT_EQ(utf8(module->StihLines[2]), "л!ес к!от л!ес д!ом л!ес л!ес");
}

// A plain division of a line of 32767 syllables almost never gives every
// word some: the search gives up once it has made its most draws, and says
// why, the yields running all the while.
TEST(WriteStrBoundTest, LongPlainLineEndsAfterItsMostDraws) {
    const Vocabulary vocabulary = vocabularyOf(verse_testing::knownDictionary());
    testing_support::CountingRandom random(7);
    int yields = 0;
    std::string rifma = cp("прежнее");
    Composer composer{vocabulary, random, [&] { ++yields; }, nullptr, verse::kPlainVerse};
    composer.maxDraws = 2'000'000;

    const auto outcome = WriteStr(32767, 2, 0, 0, rifma, composer);

    EXPECT_FALSE(outcome.built);
    EXPECT_EQ(outcome.fault, LineFault::WorkBoundReached);
    EXPECT_EQ(outcome.syllables, 32767);
    EXPECT_FALSE(outcome.rhymed);
    // Natural lines, which divides long lines in time, did not divide this one.
    EXPECT_FALSE(outcome.naturalLines);
    // Past the bound by one division at most: the word count, a draw a
    // syllable and a word a slot.
    EXPECT_GT(random.draws, composer.maxDraws);
    EXPECT_LE(random.draws, composer.maxDraws + 1 + 2 * 32767);
    EXPECT_GT(yields, 10);
    EXPECT_EQ(utf8(rifma), "прежнее");
}

// A stanza whose line ran out of work is not composed afresh: it would take
// as long again.
TEST(WriteStrBoundTest, StanzaOfALineOutOfWorkIsComposedOnce) {
    const Vocabulary vocabulary = vocabularyOf(verse_testing::knownDictionary());
    prosody::SystemRandom random;
    random.seed(8);
    verse_testing::FakeWindow window;
    Composer composer{vocabulary, random, [&] { window.yieldToEvents(); }, nullptr,
                      verse::kPlainVerse};
    composer.maxDraws = 1'000'000;
    const verse::StanzaLine lines[] = {{32767, 2, 0, 0, 0}};
    std::string slots[1];

    const verse::StanzaOutcome outcome = verse::composeStanza(lines, slots, composer, window);

    EXPECT_FALSE(outcome.built);
    EXPECT_EQ(outcome.failure.fault, LineFault::WorkBoundReached);
    EXPECT_EQ(window.captions, std::vector<std::string>{"Thinking... 0%"});
}

TEST(WriteStrTest, YieldThatThrowsLeavesRifmaUntouched) {
    const Vocabulary vocabulary = vocabularyOf(kWords);
    prosody::SystemRandom random;
    random.seed(3);
    int yields = 0;
    std::string rifma = cp("д!ома");
    const Composer composer{vocabulary, random, [&] {
                                if (++yields == 2) throw verse::Abandoned{};
                            }};
    EXPECT_THROW(WriteStr(9, 2, 0, 0, rifma, composer), verse::Abandoned);
    EXPECT_EQ(utf8(rifma), "д!ома");
}

}  // namespace
