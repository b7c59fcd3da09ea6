// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/custom_stanza.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "prosody/syllables.h"
#include "scheme/scheme_state.h"
#include "verse/known_words.h"
#include "verse/line_composer.h"
#include "verse/stanza.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::SystemRandom;
using prosody::Vocabulary;
using scheme::Module1;
using testing_support::PrintTo;
using verse::LineFault;
using verse::runCustomStanza;
using verse_testing::atSchemeLine;
using verse_testing::cp;
using verse_testing::expectStanzaOfShape;
using verse_testing::FakeWindow;
using verse_testing::knownDictionary;
using verse_testing::lineFailed;
using verse_testing::split;
using verse_testing::stanzasIn;
using verse_testing::utf8;
using verse_testing::vocabularyOf;

using verse_testing::SchemeLine;
using verse_testing::schemeOf;

using verse_testing::kAllPrintAsI;

// The shape repeats the scheme as the checker wants it: syllables for each line, foot, shift, and
// a letter for each line, equal where lines rhyme. Lines of 9, 8, 9, 8 labelled a, b, a, b give
// {{9, 8, 9, 8}, 2, 0, "abab"}.
struct ShapeCase {
    std::string name;
    std::vector<SchemeLine> lines;
    verse_testing::StanzaShape shape;
};

class CustomStanzaShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CustomStanzaShapeTest, EveryStanzaFollowsTheScheme) {
    const Vocabulary vocabulary = vocabularyOf(knownDictionary());
    auto module = schemeOf(GetParam().lines);
    SystemRandom random;
    random.seed(404);
    FakeWindow window;
    constexpr int kStanzas = 100;
    for (int i = 0; i < kStanzas; ++i) runCustomStanza(*module, vocabulary, random, window);

    ASSERT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    EXPECT_EQ(window.text().find('!'), std::string::npos) << "a stress mark reached the text box";
    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), static_cast<std::size_t>(kStanzas));
    for (std::size_t i = 0; i < stanzas.size(); ++i) {
        SCOPED_TRACE("stanza " + std::to_string(i + 1));
        expectStanzaOfShape(stanzas[i], GetParam().shape);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Schemes, CustomStanzaShapeTest,
    ::testing::ValuesIn(std::vector<ShapeCase>{
        // Labels a, b, a, b rhyme as the common stanza does.
        {"AlternateRhymes", {{9, 2, 0, "a"}, {8, 2, 0, "b"}, {9, 2, 0, "a"}, {8, 2, 0, "b"}},
         {{9, 8, 9, 8}, 2, 0, "abab"}},
        // Stresses on the odd positions, a couplet and a free line.
        {"ShiftedCoupletAndFreeLine", {{7, 2, 1, "x"}, {7, 2, 1, "x"}, {5, 2, 1, "y"}},
         {{7, 7, 5}, 2, 1, "xxy"}},
        // Every label differs: every line is free.
        {"AllLabelsDiffer", {{6, 3, 0, "a"}, {6, 3, 0, "b"}, {6, 3, 0, "c"}},
         {{6, 6, 6}, 3, 0, "abc"}},
        // Labels equal once padded to five characters, and one that differs in case.
        {"LabelsComparedPadded", {{4, 2, 0, "ab"}, {4, 2, 0, "ab   "}, {4, 2, 0, "AB"}},
         {{4, 4, 4}, 2, 0, "aab"}},
        {"OneLine", {{9, 2, 0, "a"}}, {{9}, 2, 0, "a"}},
    }),
    testing_support::rowName);
// clang-format on

TEST(CustomStanzaTest, KeepsTheLinesAndEachGroupsRhymeWord) {
    const Vocabulary vocabulary = vocabularyOf(knownDictionary());
    auto module = schemeOf({{9, 2, 0, "a"}, {8, 2, 0, "b"}, {9, 2, 0, "a"}});
    SystemRandom random;
    random.seed(12);
    FakeWindow window;
    runCustomStanza(*module, vocabulary, random, window);

    ASSERT_TRUE(window.failures.empty());
    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), 1u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(prosody::Unsign(module->StihLines[i]), stanzas[0][i - 1]) << "line " << i;
    }
    // A group's word is the last word, with its stress marks, of its free line.
    for (int line = 1; line <= 2; ++line) {
        const auto words = split(module->StihLines[line], " ");
        EXPECT_EQ(module->RifmWords[module->RifmGroup[line]], words.back()) << "line " << line;
    }
    EXPECT_EQ(window.spelledCaption(), "Ready");
}

struct CaptionCase {
    std::string name;
    int lines;
    std::vector<std::string> expected;  // before each line, then "Ready"
};

class CustomStanzaCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CustomStanzaCaptionTest, ShowsTheShareOfLinesDone) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    std::vector<SchemeLine> lines;
    for (int i = 0; i < GetParam().lines; ++i) lines.push_back({3, 1, 0, std::to_string(i)});
    auto module = schemeOf(lines);
    SystemRandom random;
    random.seed(1);
    FakeWindow window;
    runCustomStanza(*module, vocabulary, random, window);
    EXPECT_EQ(window.captions, GetParam().expected);
}

// The caption before a line shows the share of lines already done, cut down to a whole percent:
// with three lines, 2 / 3 gives 66, not 67. The index is the number of lines done, and "Ready"
// comes last.
std::vector<std::string> hundredLineCaptions() {
    std::vector<std::string> captions;
    for (int i = 0; i < 100; ++i) captions.push_back("Thinking... " + std::to_string(i) + "%");
    // 29 / 100 x 100 falls just below 29 in double precision, and so do
    // 57 / 100 x 100 and 58 / 100 x 100.
    captions[29] = "Thinking... 28%";
    // These values fix the order of the arithmetic: multiplying before dividing would give 57 and
    // 58 exactly, and the test would fail.
    captions[57] = "Thinking... 56%";
    captions[58] = "Thinking... 57%";
    captions.push_back("Ready");
    return captions;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Captions, CustomStanzaCaptionTest,
    ::testing::ValuesIn(std::vector<CaptionCase>{
        {"OneLine", 1, {"Thinking... 0%", "Ready"}},
        {"ThreeLines", 3, {"Thinking... 0%", "Thinking... 33%", "Thinking... 66%", "Ready"}},
        {"FiveLines", 5, {"Thinking... 0%", "Thinking... 20%", "Thinking... 40%",
                          "Thinking... 60%", "Thinking... 80%", "Ready"}},
        {"HundredLines", 100, hundredLineCaptions()},
    }),
    testing_support::rowName);
// clang-format on

TEST(CustomStanzaTest, SchemeOfAThousandLinesWritesItsStanza) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    std::vector<SchemeLine> lines;
    for (int i = 0; i < scheme::kCapacity; ++i) {
        lines.push_back({1 + i % 5, 1, 0, std::to_string(i)});
    }
    auto module = schemeOf(lines);
    SystemRandom random;
    random.seed(3);
    FakeWindow window;
    runCustomStanza(*module, vocabulary, random, window);

    ASSERT_TRUE(window.failures.empty());
    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), 1u);
    ASSERT_EQ(stanzas[0].size(), static_cast<std::size_t>(scheme::kCapacity));
    EXPECT_EQ(utf8(stanzas[0][999]), "и и и и и");
    EXPECT_EQ(window.captions[999], "Thinking... 99%");
}

TEST(CustomStanzaTest, WithoutADictionaryChangesNothing) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    auto module = schemeOf({{3, 1, 0, "a"}, {3, 1, 0, "a"}});
    module->RifmWords[1] = "before";
    SystemRandom random;
    FakeWindow window(verse::Caption::notLoaded());
    window.setText("text");
    runCustomStanza(*module, vocabulary, random, window);

    EXPECT_EQ(window.text(), "text");
    EXPECT_TRUE(window.captions.empty());
    EXPECT_TRUE(window.failures.empty());
    EXPECT_EQ(window.yields, 0);
    EXPECT_EQ(module->RifmWords[1], "before");
    EXPECT_EQ(module->StihLines[1], "");
}

TEST(CustomStanzaTest, EmptySchemeWritesNothingAndSaysSo) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    auto module = schemeOf({});
    SystemRandom random;
    FakeWindow window;
    window.setText("text");
    runCustomStanza(*module, vocabulary, random, window);

    EXPECT_EQ(window.text(), "text");
    EXPECT_EQ(window.spelledCaption(), "Ready!");
    ASSERT_EQ(window.failures.size(), 1u);
    EXPECT_EQ(window.failures[0].kind, verse::Failure::Kind::EmptyScheme);
}

TEST(CustomStanzaTest, LineNeverGroupedIsWrittenFreeWithoutTouchingTheGroups) {
    // Line 2 was added after the last grouping: its group is 0 and its
    // Rifmed flag says it rhymes. It is composed as a free line.
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    auto module = schemeOf({{3, 1, 0, "a"}});
    scheme::StrParam late;
    late.Slog = 2;
    late.Ritm = 1;
    late.Rifma = scheme::padLabel("a");
    late.Rifmed = scheme::kTrue;
    ASSERT_TRUE(scheme::addLine(*module, late));
    module->StrParams[2].Rifmed = scheme::kTrue;
    ASSERT_EQ(module->RifmGroup[2], 0);
    SystemRandom random;
    random.seed(6);
    FakeWindow window;
    runCustomStanza(*module, vocabulary, random, window);

    ASSERT_TRUE(window.failures.empty());
    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), 1u);
    EXPECT_EQ(stanzas[0], (std::vector<std::string>{cp("и и и"), cp("и и")}));
    EXPECT_EQ(module->RifmWords[1], split(module->StihLines[1], " ").back())
        << "group 1 keeps line 1's word";
}

struct RefusalCase {
    std::string name;
    std::vector<SchemeLine> lines;
    verse::Failure failure;
};

class CustomStanzaRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CustomStanzaRefusalTest, NamesTheSchemeLineItCouldNotWrite) {
    const Vocabulary vocabulary = vocabularyOf(knownDictionary());
    auto module = schemeOf(GetParam().lines);
    SystemRandom random;
    random.seed(2);
    FakeWindow window;
    window.setText("text");
    runCustomStanza(*module, vocabulary, random, window);

    EXPECT_EQ(window.text(), "text");
    EXPECT_EQ(window.spelledCaption(), "Ready");
    ASSERT_EQ(window.failures.size(), 1u);
    EXPECT_EQ(window.failures[0], GetParam().failure);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Schemes, CustomStanzaRefusalTest,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        {"FootOfZero", {{4, 2, 0, "a"}, {4, 0, 0, "b"}, {4, 2, 0, "c"}},
         atSchemeLine(2, 3, lineFailed(LineFault::ZeroFoot, 4))},
        {"NoSyllables", {{0, 2, 0, "a"}},
         atSchemeLine(1, 1, lineFailed(LineFault::NoSyllables, 0))},
        {"NegativeSyllables", {{4, 2, 0, "a"}, {-3, 2, 0, "a"}},
         atSchemeLine(2, 2, lineFailed(LineFault::NoSyllables, -3))},
    }),
    testing_support::rowName);
// clang-format on

TEST(CustomStanzaTest, ClosingDuringAYieldAbandonsTheStanza) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    auto module = schemeOf({{3, 1, 0, "a"}, {3, 1, 0, "a"}});
    SystemRandom random;
    FakeWindow window;
    window.setText("text");
    window.onYield = [&] {
        if (window.spelledCaption() == "Thinking... 50%") throw verse::Abandoned{};
    };
    EXPECT_THROW(runCustomStanza(*module, vocabulary, random, window), verse::Abandoned);
    EXPECT_EQ(window.text(), "text");
}

// A rhyme group of 21 words on "ота": twenty of three syllables, one of
// five. The dictionary's other counts are 3 and 5, so a line of 10 that ends
// in a three-syllable rhyme leaves 7, which no division fills; only the
// five-syllable rhyme leaves syllables its words add up to.
std::vector<std::string> oneUsableRhymeAmongMany() {
    std::vector<std::string> words(20, "ба!ота");
    words.push_back("бабаба!ота");
    return words;
}

TEST(OneUsableRhymeTest, RhymedLinesDrawAnotherRhymeInsteadOfFailing) {
    const Vocabulary vocabulary = vocabularyOf(oneUsableRhymeAmongMany());
    SystemRandom random;
    random.seed(77);
    for (int i = 0; i < 100; ++i) {
        std::string rifma = cp("бабаба!ота");
        const verse::LineOutcome outcome =
            verse::WriteStr(10, 1, 0, -1, rifma, verse::Composer{vocabulary, random, {}});
        ASSERT_TRUE(outcome.built) << "line " << i << ": " << static_cast<int>(outcome.fault);
        EXPECT_EQ(utf8(outcome.line), "бабаба!ота бабаба!ота");
    }
}

TEST(OneUsableRhymeTest, SchemeOfRhymedLinesIsWrittenEveryTime) {
    const Vocabulary vocabulary = vocabularyOf(oneUsableRhymeAmongMany());
    auto module = schemeOf({{10, 1, 0, "a"}, {10, 1, 0, "a"}, {10, 1, 0, "a"}});
    SystemRandom random;
    random.seed(78);
    FakeWindow window;
    for (int i = 0; i < 50; ++i) {
        runCustomStanza(*module, vocabulary, random, window, verse::kPlainVerse);
    }
    EXPECT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    EXPECT_EQ(stanzasIn(window.text()).size(), 50u);
}

}  // namespace
