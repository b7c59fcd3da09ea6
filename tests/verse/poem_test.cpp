// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/poem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "scheme/number_reading.h"
#include "support/typed_numbers.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::SystemRandom;
using prosody::Vocabulary;
using testing_support::PrintTo;
using verse::FixedForm;
using verse::runPoem;
using verse_testing::FakeWindow;
using verse_testing::stanzasIn;
using verse_testing::utf8;
using verse_testing::vocabularyOf;

using verse_testing::kAllPrintAsI;

class PoemCountTest : public ::testing::TestWithParam<testing_support::TypedNumber> {};

TEST_P(PoemCountTest, WritesTheWholePartOfTheTypedCount) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    SystemRandom random;
    random.seed(4);
    FakeWindow window;
    window.setText("the old verse");
    const auto written =
        runPoem(FixedForm::Rubai, scheme::readNumber(GetParam().text), vocabulary, random, window);

    EXPECT_EQ(written, testing_support::stanzasFor(GetParam()));
    std::string before;
    const auto stanzas = stanzasIn(window.text(), &before);
    EXPECT_EQ(before, "") << "the box is emptied first and each stanza starts below a line break";
    ASSERT_EQ(stanzas.size(), testing_support::stanzasFor(GetParam()));
    for (const auto& stanza : stanzas) EXPECT_EQ(stanza.size(), 4u) << "a rubai has four lines";
    EXPECT_EQ(window.spelledCaption(),
              testing_support::stanzasFor(GetParam()) == 0 ? "Ready!" : "Ready");
    EXPECT_TRUE(window.failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, PoemCountTest, ::testing::ValuesIn(testing_support::smallCounts()),
                         testing_support::rowName);

TEST(PoemTest, EachFormWritesItsOwnStanzas) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    SystemRandom random;
    random.seed(5);
    const std::vector<std::pair<FixedForm, std::size_t>> kinds = {
        {FixedForm::Common, 4}, {FixedForm::Rubai, 4}, {FixedForm::Limerick, 5}};
    for (const auto& [kind, lines] : kinds) {
        FakeWindow window;
        runPoem(kind, 2, vocabulary, random, window);
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), 2u);
        EXPECT_EQ(stanzas[0].size(), lines);
    }
}

TEST(PoemTest, WithoutADictionaryOnlyEmptiesTheBox) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    SystemRandom random;
    FakeWindow window(verse::Caption::notLoaded());
    window.setText("text");
    EXPECT_EQ(runPoem(FixedForm::Common, 1e9, vocabulary, random, window), 0u);
    EXPECT_EQ(window.text(), "");
    EXPECT_EQ(window.spelledCaption(), "Dictionary isn't loaded");
    EXPECT_TRUE(window.captions.empty());
    EXPECT_TRUE(window.failures.empty());
}

TEST(PoemTest, StanzaThatCannotBeWrittenStopsThePoemWithOneMessage) {
    // No word makes up a line of 9 syllables.
    const Vocabulary vocabulary = vocabularyOf({"вод!а"});
    SystemRandom random;
    FakeWindow window;
    EXPECT_EQ(runPoem(FixedForm::Common, 1000, vocabulary, random, window), 0u);
    EXPECT_EQ(window.text(), "");
    ASSERT_EQ(window.failures.size(), 1u);
    verse::Failure failure = verse_testing::inForm(
        FixedForm::Common, verse_testing::lineFailed(verse::LineFault::BudgetCannotBeFilled, 9));
    failure.stanzasWritten = 0;
    EXPECT_EQ(window.failures[0], failure);
}

TEST(PoemTest, ClosingTheProgramLeavesThePoemAtOnce) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    SystemRandom random;
    FakeWindow window;
    // The program closes while the third stanza's first line is sought.
    window.onYield = [&] {
        if (std::count(window.captions.begin(), window.captions.end(), "Thinking... 0%") == 3) {
            throw verse::Abandoned{};
        }
    };
    EXPECT_THROW(runPoem(FixedForm::Limerick, 1000, vocabulary, random, window), verse::Abandoned);
    EXPECT_EQ(stanzasIn(window.text()).size(), 2u);
    EXPECT_TRUE(window.failures.empty());
}

// A count the box cannot hold, typed as a number or endless: the poem stops
// at the text limit with one message that counts what it wrote.
class PoemLimitTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PoemLimitTest, FullTextBoxStopsTheCountWithOneMessage) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    SystemRandom random;
    random.seed(7);
    FakeWindow window;
    // The box reports itself a few stanzas short of full; its length grows
    // with every stanza appended.
    constexpr std::size_t kRoom = 400;
    window.extraLength = verse::kPoemTextLimit - kRoom;
    const auto written =
        runPoem(FixedForm::Common, scheme::readNumber(GetParam()), vocabulary, random, window);

    EXPECT_GT(written, 0u);
    // Every stanza takes at least its separator line: the room holds few.
    EXPECT_LE(written, kRoom / verse::kSeparatorLine.size() + 1);
    EXPECT_EQ(stanzasIn(window.text()).size(), written);
    EXPECT_GE(window.textLength(), verse::kPoemTextLimit);
    ASSERT_EQ(window.failures.size(), 1u);
    EXPECT_EQ(window.failures[0].kind, verse::Failure::Kind::TextBoxFull);
    EXPECT_EQ(window.failures[0].stanzasWritten, written);
}

INSTANTIATE_TEST_SUITE_P(Counts, PoemLimitTest, ::testing::Values("1e9", "1e999"),
                         [](const auto& info) {
                             return info.param == "1e9" ? "ABillion" : "Overflowing";
                         });

// However the poem ends, it is one batch from the emptying of the box to its
// last caption, so that the window may show its captions less often.
struct BatchCase {
    std::string name;
    FixedForm form;
    double count;
    std::vector<std::string> words;
    std::size_t extraLength;  // the box reported that much fuller than it is
    int abandonAtStanza;      // the program closes while this stanza is sought; 0: never
};

class PoemBatchTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(PoemBatchTest, ThePoemIsOneBatchHoweverItEnds) {
    const BatchCase& row = GetParam();
    const Vocabulary vocabulary = vocabularyOf(row.words);
    SystemRandom random;
    random.seed(6);
    FakeWindow window;
    window.extraLength = row.extraLength;
    window.onYield = [&] {
        const auto begun =
            std::count(window.captions.begin(), window.captions.end(), "Thinking... 0%");
        if (row.abandonAtStanza != 0 && begun == row.abandonAtStanza) throw verse::Abandoned{};
    };
    try {
        runPoem(row.form, row.count, vocabulary, random, window);
    } catch (const verse::Abandoned&) {
        EXPECT_NE(row.abandonAtStanza, 0);
    }
    EXPECT_FALSE(window.captions.empty());
    EXPECT_EQ(window.batchesBegun, 1);
    EXPECT_EQ(window.batchDepth, 0) << "the batch ends with the poem";
    EXPECT_EQ(window.changesOutsideBatch, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Endings, PoemBatchTest,
    ::testing::ValuesIn(std::vector<BatchCase>{
        {"EveryStanzaWritten", FixedForm::Rubai, 3, kAllPrintAsI, 0, 0},
        {"StanzaCannotBeWritten", FixedForm::Common, 3, {"вод!а"}, 0, 0},
        {"TextBoxFull", FixedForm::Common, 1e9, kAllPrintAsI, verse::kPoemTextLimit - 200, 0},
        {"ProgramClosing", FixedForm::Limerick, 1e9, kAllPrintAsI, 0, 2},
    }),
    testing_support::rowName);
// clang-format on

}  // namespace
