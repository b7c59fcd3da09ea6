// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Close rhymes: a rhyme has a usable stress mark, and an open rhyme (the
// tail its stressed vowel alone) shares the letter before that vowel; a line
// whose dictionary offers no such rhyme takes any, as the plain rule does.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "prosody/random_source.h"
#include "scheme/scheme_state.h"
#include "verse/custom_stanza.h"
#include "verse/line_composer.h"
#include "verse/rhyme_rules.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::SystemRandom;
using prosody::Vocabulary;
using testing_support::PrintTo;
using verse::CloseRhyme;
using verse::Composer;
using verse::VerseOptions;
using verse_testing::cp;
using verse_testing::split;
using verse_testing::utf8;
using verse_testing::vocabularyOf;

constexpr VerseOptions kCloseOnly{.freshRhymes = false,
                                  .trueEndings = false,
                                  .naturalLines = false,
                                  .closeRhymes = true,
                                  .commonWords = false};

struct ClosenessCase {
    std::string name;
    std::string word;
    std::string rhyme;  // one of the word's rhymes
    bool applies;
    bool close;
};

class CloseRhymeTest : public ::testing::TestWithParam<ClosenessCase> {};

TEST_P(CloseRhymeTest, TellsACloseRhyme) {
    const ClosenessCase& c = GetParam();
    const CloseRhyme closeness(cp(c.word));
    EXPECT_EQ(closeness.applies(), c.applies);
    if (c.applies) {
        EXPECT_EQ(closeness.close(cp(c.rhyme)), c.close);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pairs, CloseRhymeTest,
    ::testing::ValuesIn(std::vector<ClosenessCase>{
        {"OpenSameLetter", "вод!а", "год!а", true, true},
        {"OpenOtherLetter", "вод!а", "рук!а", true, false},
        {"OpenItself", "вод!а", "вод!а", true, true},
        {"OpenSoftSign", "семь!я", "стать!я", true, true},
        {"OpenAfterAVowel", "сто!я", "та!я", true, false},
        {"OpenMarkFirst", "!а", "вод!а", true, false},
        {"OpenBothMarkedFirst", "!а", "!а", true, true},
        {"OpenUnstressedRhyme", "вод!а", "а", true, false},
        {"OpenMarksTwice", "во!д!а", "год!а", true, true},
        {"ClosedAnyLetter", "к!от", "в!от", true, true},
        {"ClosedUnstressedRhyme", "к!от", "от", true, false},
        {"LongerTail", "д!ома", "ист!ома", true, true},
        {"WordWithoutAMark", "кот", "кот", false, false},
        {"MarkBeforeNoVowel", "к!т", "к!т", false, false},
    }),
    testing_support::rowName);
// clang-format on

// A rhymed line of three syllables in a one-syllable foot, over seeded runs:
// the rhyme words that end it. и fills the syllables the rhyme leaves.
std::set<std::string> rhymesEnding(const std::vector<std::string>& words, const std::string& rifma,
                                   int slog, const VerseOptions& options) {
    const Vocabulary vocabulary = vocabularyOf(words);
    std::set<std::string> rhymes;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SystemRandom random;
        random.seed(seed);
        std::string r = cp(rifma);
        const auto outcome = verse::WriteStr(static_cast<std::int16_t>(slog), 1, 0, -1, r,
                                             Composer{vocabulary, random, {}, nullptr, options});
        EXPECT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
        rhymes.insert(utf8(split(outcome.line, " ").back()));
    }
    return rhymes;
}

struct LineCase {
    std::string name;
    std::vector<std::string> words;
    std::string rifma;
    int slog;
    std::set<std::string> close;  // the rhymes with close rhymes on
    std::set<std::string> plain;  // and off
};

class CloseRhymeLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CloseRhymeLineTest, EndsInTheCloseRhymesTheDictionaryOffers) {
    const LineCase& c = GetParam();
    EXPECT_EQ(rhymesEnding(c.words, c.rifma, c.slog, kCloseOnly), c.close);
    EXPECT_EQ(rhymesEnding(c.words, c.rifma, c.slog, verse::kPlainVerse), c.plain);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, CloseRhymeLineTest,
    ::testing::ValuesIn(std::vector<LineCase>{
        {"OpenRhymeKeepsItsLetter", {"вод!а", "год!а", "рук!а", "и"}, "вод!а", 3,
         {"вод!а", "год!а"}, {"вод!а", "год!а", "рук!а"}},
        {"UnstressedWordIsNoRhyme", {"к!от", "от", "в!от", "и"}, "к!от", 3,
         {"к!от", "в!от"}, {"к!от", "от", "в!от"}},
        // вод!а itself is as long as the line: no close rhyme fits, so any
        // rhyme will do.
        {"NoCloseRhymeFitsAnyWillDo", {"вод!а", "ш!а"}, "вод!а", 2, {"ш!а"}, {"ш!а"}},
        // A rhyme word without a usable mark has no close rhymes to ask for.
        {"UnmarkedWordRhymesPlainly", {"и", "сад!и", "к!от"}, "и", 3, {"и", "сад!и"},
         {"и", "сад!и"}},
    }),
    testing_support::rowName);
// clang-format on

// A free line that a rhymed line follows ends, with fresh and close rhymes,
// in a word that has a close rhyme other than itself: рук!а has none, so the
// two lines rhyme вод!а with год!а. With close rhymes off рук!а ends lines too.
TEST(CloseRhymeStanzaTest, FreeLineEndsInAWordWithAFreshCloseRhyme) {
    const Vocabulary vocabulary = vocabularyOf({"вод!а", "год!а", "рук!а", "и"});
    auto module = verse_testing::schemeOf({{2, 1, 0, "a"}, {3, 1, 0, "a"}});
    const std::map<std::string, std::string> otherOf = {{"вода", "года"}, {"года", "вода"}};
    std::map<bool, std::set<std::string>> freeEnds;  // by close rhymes on
    for (const bool close : {true, false}) {
        VerseOptions options;
        options.closeRhymes = close;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SystemRandom random;
            random.seed(seed);
            verse_testing::FakeWindow window;
            verse::runCustomStanza(*module, vocabulary, random, window, options);
            const auto stanzas = verse_testing::stanzasIn(window.text());
            ASSERT_EQ(stanzas.size(), 1u) << ::testing::PrintToString(window.failures.front());
            const std::string freeEnd = utf8(split(stanzas[0][0], " ").back());
            const std::string rhyme = utf8(split(stanzas[0][1], " ").back());
            freeEnds[close].insert(freeEnd);
            if (close) {
                ASSERT_TRUE(otherOf.contains(freeEnd)) << freeEnd;
                EXPECT_EQ(rhyme, otherOf.at(freeEnd));
            }
        }
    }
    EXPECT_EQ(freeEnds[true], (std::set<std::string>{"вода", "года"}));
    EXPECT_TRUE(freeEnds[false].contains("рука"));
}

}  // namespace
