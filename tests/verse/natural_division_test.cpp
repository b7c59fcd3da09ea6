// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Natural lines' division: every slot a syllable count some word of which
// fits the metre where the slot stands, the last one on the true ending's
// beat, the counts adding up to the budget; one draw a slot, shorter and
// unstressed words drawn more often than the dictionary holds them.

#include "verse/natural_division.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prosody/syllables.h"
#include "verse/known_words.h"
#include "verse/line_composer.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::SystemRandom;
using prosody::Vocabulary;
using testing_support::PrintTo;
using testing_support::ScriptedRandom;
using verse::NaturalDivision;
using verse_testing::cp;
using verse_testing::vocabularyOf;

// Whether some word of `words` (UTF-8) has `syllables` syllables and fits
// at `at`: stressed where the position leaves `sdvig`, or unmarked; as the
// last word with a beat, stressed on the beat.
bool someWordFits(const std::vector<std::string>& words, int syllables, int at, int ritm, int sdvig,
                  int beat, bool last) {
    for (const std::string& utf8 : words) {
        const std::string word = cp(utf8);
        if (prosody::Slogs(word) != syllables) continue;
        const int stressed = prosody::NumOfUd(word);
        const bool marked = stressed <= syllables;
        if (last && beat != 0) {
            if (marked && at + stressed == beat) return true;
        } else if (!marked || (at + stressed) % ritm == sdvig) {
            return true;
        }
    }
    return false;
}

// A whole division, slot after slot as the composer draws them; empty when
// start() finds none.
std::vector<std::int16_t> divided(NaturalDivision& division, int budget,
                                  const Vocabulary& vocabulary, prosody::RandomSource& random) {
    std::vector<std::int16_t> slots;
    if (!division.start(budget, vocabulary)) return slots;
    for (int at = 0; at < budget; at += slots.back()) slots.push_back(division.next(at, random));
    return slots;
}

struct DivisionCase {
    std::string name;
    std::vector<std::string> words;
    int budget, ritm, sdvig, beat;
};

class NaturalDivisionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(NaturalDivisionTest, EverySlotHasWordsThatFitWhereItStands) {
    const DivisionCase& c = GetParam();
    const Vocabulary vocabulary = vocabularyOf(c.words);
    NaturalDivision division(c.ritm, c.sdvig, c.beat);
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SystemRandom random;
        random.seed(seed);
        const std::vector<std::int16_t> slots = divided(division, c.budget, vocabulary, random);
        ASSERT_FALSE(slots.empty()) << "seed " << seed;
        int at = 0;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const bool last = k + 1 == slots.size();
            EXPECT_TRUE(someWordFits(c.words, slots[k], at, c.ritm, c.sdvig, c.beat, last))
                << "seed " << seed << ": slot " << k << " of " << slots[k] << " at " << at;
            at += slots[k];
        }
        EXPECT_EQ(at, c.budget) << "seed " << seed;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, NaturalDivisionTest,
    ::testing::ValuesIn(std::vector<DivisionCase>{
        {"CommonStanzaLine", verse_testing::knownDictionary(), 9, 2, 0, 0},
        {"CommonStanzaLineEndingOnItsBeat", verse_testing::knownDictionary(), 9, 2, 0, 8},
        {"RubaiLineEndingOnItsBeat", verse_testing::knownDictionary(), 13, 3, 0, 12},
        {"ShiftedFoot", verse_testing::knownDictionary(), 7, 2, 1, 7},
        {"NegativeFoot", verse_testing::knownDictionary(), 8, -3, 2, 0},
        // Two and two leave one syllable that no word has: the division
        // sees to the end of the line and never goes that way.
        {"NeverIntoADeadEnd", {"д!ома", "ист!ома"}, 5, 1, 0, 0},
        {"LongLine", verse_testing::knownDictionary(), 3000, 2, 0, 3000},
    }),
    testing_support::rowName);
// clang-format on

TEST(NaturalDivisionBoundTest, NoDivisionOfItsWordsIsToldAtTheStart) {
    // Only words of three syllables stressed on the third: four syllables
    // cannot be made, nor three in a two-syllable foot.
    const Vocabulary vocabulary = vocabularyOf({"молок!о"});
    EXPECT_FALSE(NaturalDivision(1, 0, 0).start(4, vocabulary));
    EXPECT_FALSE(NaturalDivision(2, 0, 0).start(3, vocabulary));
    // Three in a three-syllable foot, but not ending on the second syllable.
    EXPECT_FALSE(NaturalDivision(3, 0, 2).start(3, vocabulary));
    EXPECT_TRUE(NaturalDivision(3, 0, 3).start(3, vocabulary));
}

// The weight of a syllable count at a slot: the entries of it that fit there,
// a quarter for each syllable past the first, fifteen times for an entry
// without a stress mark. Scripted draws land either side of the share.
struct WeightCase {
    std::string name;
    std::vector<std::string> words;
    int budget;
    std::vector<float> draws;
    std::vector<std::int16_t> slots;
};

class NaturalWeightTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(NaturalWeightTest, DrawsTheCountByItsShare) {
    const WeightCase& c = GetParam();
    const Vocabulary vocabulary = vocabularyOf(c.words);
    ScriptedRandom random(c.draws);
    NaturalDivision division(1, 0, 0);
    EXPECT_EQ(divided(division, c.budget, vocabulary, random), c.slots);
    EXPECT_EQ(random.drawsLeft(), 0u) << "one draw a slot";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shares, NaturalWeightTest,
    ::testing::ValuesIn(std::vector<WeightCase>{
        // One word of each count: 1 against a quarter, so one syllable with
        // draws below 0.8.
        {"ShortBelowItsShare", {"б!а", "б!аба"}, 2, {0.79f, 0.5f}, {1, 1}},
        {"LongAboveIt", {"б!а", "б!аба"}, 2, {0.81f}, {2}},
        // Four words of two syllables against one of one: 1 against 1.
        {"CountedByEntries", {"б!а", "б!аба", "в!ава", "г!ага", "д!ада"}, 2, {0.49f, 0.0f}, {1, 1}},
        {"CountedByEntriesAbove", {"б!а", "б!аба", "в!ава", "г!ага", "д!ада"}, 2, {0.51f}, {2}},
        // An unstressed word of one syllable: 15 against a quarter.
        {"UnstressedMoreOften", {"ба", "б!аба"}, 2, {0.98f, 0.0f}, {1, 1}},
        {"UnstressedShareEnds", {"ба", "б!аба"}, 2, {0.99f}, {2}},
    }),
    testing_support::rowName);
// clang-format on

// A line composed with natural lines: long as it is, it is built after its
// first division (a slot whose draws run out draws its count anew, without
// a yield), with its syllables and every stress on the metre.
TEST(NaturalLinesTest, LongLineIsBuiltFromItsFirstDivision) {
    const Vocabulary vocabulary = vocabularyOf(verse_testing::knownDictionary());
    for (const int ritm : {2, 3}) {
        SystemRandom random;
        random.seed(static_cast<std::uint64_t>(ritm));
        int yields = 0;
        std::string rifma;
        const verse::VerseOptions natural{.freshRhymes = false,
                                          .trueEndings = false,
                                          .naturalLines = true,
                                          .closeRhymes = false,
                                          .commonWords = false};
        const auto outcome = verse::WriteStr(
            3000, static_cast<std::int16_t>(ritm), 0, 0, rifma,
            verse::Composer{vocabulary, random, [&] { ++yields; }, nullptr, natural});
        ASSERT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
        EXPECT_EQ(yields, 2) << "the start and one division";
        int at = 0;
        for (const std::string& word : verse_testing::split(outcome.line, " ")) {
            const int stressed = prosody::NumOfUd(word);
            if (stressed <= prosody::Slogs(word)) {
                EXPECT_EQ((at + stressed) % ritm, 0) << "at " << at;
            }
            at += prosody::Slogs(word);
        }
        EXPECT_EQ(at, 3000);
    }
}

}  // namespace
