// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/fixed_stanza.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "verse/known_words.h"
#include "verse/line_composer.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::SystemRandom;
using prosody::Vocabulary;
using testing_support::PrintTo;
using testing_support::ScriptedRandom;
using verse::FixedForm;
using verse::LineFault;
using verse::runFixedStanza;
using verse_testing::cp;
using verse_testing::FakeWindow;
using verse_testing::inForm;
using verse_testing::knownDictionary;
using verse_testing::lineFailed;
using verse_testing::pick;
using verse_testing::split;
using verse_testing::stanzasIn;
using verse_testing::utf8;
using verse_testing::vocabularyOf;

struct FormCase {
    std::string name;
    FixedForm form;
    std::vector<int> syllables;  // of each line
    int foot;
    // The rhyme of each line: the first line of a letter is free, each later
    // line of that letter ends in a rhyme of the first one's last word.
    std::string rhymes;
    std::vector<std::string> captions;  // set before each line
};

// clang-format off
const std::vector<FormCase> kForms = {
    {"CommonStanza", FixedForm::Common, {9, 8, 9, 8}, 2, "ABAB",
     {"Thinking... 0%", "Thinking... 25%", "Thinking... 50%", "Thinking... 75%"}},
    {"Rubai", FixedForm::Rubai, {12, 12, 13, 12}, 3, "AABA",
     {"Thinking... 0%", "Thinking... 25%", "Thinking... 50%", "Thinking... 75%"}},
    {"Limerick", FixedForm::Limerick, {11, 11, 6, 6, 11}, 3, "AABBA",
     {"Thinking... 0%", "Thinking... 20%", "Thinking... 40%", "Thinking... 60%",
      "Thinking... 80%"}},
};
// clang-format on

using verse_testing::kAllPrintAsI;

void expectStanzaOfForm(const std::vector<std::string>& lines, const FormCase& form) {
    verse_testing::expectStanzaOfShape(lines, {form.syllables, form.foot, 0, form.rhymes});
}

class FormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormTest, EveryStanzaHasTheFormsSyllablesMetreAndRhymes) {
    const Vocabulary vocabulary = vocabularyOf(knownDictionary());
    SystemRandom random;
    random.seed(20240);
    FakeWindow window;
    constexpr int kStanzas = 150;
    for (int i = 0; i < kStanzas; ++i) runFixedStanza(GetParam().form, vocabulary, random, window);

    EXPECT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    EXPECT_EQ(window.text().find('!'), std::string::npos) << "a stress mark reached the text box";
    std::string before;
    const auto stanzas = stanzasIn(window.text(), &before);
    EXPECT_EQ(before, "");
    ASSERT_EQ(stanzas.size(), static_cast<std::size_t>(kStanzas));
    for (std::size_t i = 0; i < stanzas.size(); ++i) {
        SCOPED_TRACE("stanza " + std::to_string(i + 1));
        expectStanzaOfForm(stanzas[i], GetParam());
    }
}

TEST_P(FormTest, CaptionsBeforeEachLineThenReady) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    SystemRandom random;
    random.seed(7);
    FakeWindow window;
    runFixedStanza(GetParam().form, vocabulary, random, window);

    std::vector<std::string> expected = GetParam().captions;
    expected.push_back("Ready");
    EXPECT_EQ(window.captions, expected);
    EXPECT_EQ(window.spelledCaption(), "Ready");
}

INSTANTIATE_TEST_SUITE_P(Forms, FormTest, ::testing::ValuesIn(kForms), testing_support::rowName);

// A line of `count` syllables as it prints from kAllPrintAsI.
std::string ii(int count) {
    std::string words;
    for (int i = 0; i < count; ++i) words += i == 0 ? "и" : " и";
    return words;
}

struct OutputCase {
    std::string name;
    std::string before;  // the text box's text, UTF-8
    std::vector<FixedForm> commands;
    std::string after;
};

const std::string kSep = "\r\n                   ***\r\n";

class StanzaOutputTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(StanzaOutputTest, AppendsSeparatorAndStanzaWithoutStressMarks) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    SystemRandom random;
    random.seed(11);
    FakeWindow window;
    window.setText(cp(GetParam().before));
    for (FixedForm form : GetParam().commands) runFixedStanza(form, vocabulary, random, window);
    EXPECT_EQ(utf8(window.text()), GetParam().after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Output, StanzaOutputTest,
    ::testing::ValuesIn(std::vector<OutputCase>{
        {"OneStanzaInAnEmptyBox", "", {FixedForm::Common},
         kSep + ii(9) + "\r\n" + ii(8) + "\r\n" + ii(9) + "\r\n" + ii(8)},
        {"TwoStanzasInARow", "", {FixedForm::Common, FixedForm::Limerick},
         kSep + ii(9) + "\r\n" + ii(8) + "\r\n" + ii(9) + "\r\n" + ii(8) + kSep + ii(11) + "\r\n" +
             ii(11) + "\r\n" + ii(6) + "\r\n" + ii(6) + "\r\n" + ii(11)},
        {"BelowWhatTheUserTyped", "мои стихи\r\n", {FixedForm::Rubai},
         "мои стихи\r\n" + kSep + ii(12) + "\r\n" + ii(12) + "\r\n" + ii(13) + "\r\n" + ii(12)},
    }),
    testing_support::rowName);
// clang-format on

TEST(AddStihTest, RemovesEveryStressMark) {
    FakeWindow window;
    window.setText("x");
    verse::AddStih(window, cp("вес!ёлый к!от\r\n!!д!ома!"));
    EXPECT_EQ(utf8(window.text()), "x" + kSep + "весёлый кот\r\nдома");
}

struct GateCase {
    std::string name;
    verse::Caption caption;
    bool writes;
};

class CaptionGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(CaptionGateTest, OnlyTheNotLoadedCaptionStopsTheCommand) {
    const Vocabulary vocabulary = vocabularyOf(kAllPrintAsI);
    SystemRandom random;
    random.seed(5);
    for (const FixedForm form : {FixedForm::Common, FixedForm::Rubai, FixedForm::Limerick}) {
        FakeWindow window(GetParam().caption);
        window.setText("text");
        window.captions.clear();
        runFixedStanza(form, vocabulary, random, window);
        if (GetParam().writes) {
            EXPECT_EQ(stanzasIn(window.text()).size(), 1u);
            EXPECT_EQ(window.spelledCaption(), "Ready");
        } else {
            EXPECT_EQ(window.text(), "text");
            EXPECT_EQ(window.caption(), GetParam().caption);
            EXPECT_TRUE(window.captions.empty());
            EXPECT_EQ(window.yields, 0);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionGateTest,
    ::testing::ValuesIn(std::vector<GateCase>{
        {"NotLoaded", verse::Caption::notLoaded(), false},
        {"Loaded", verse::Caption::loaded(), true},
        {"AfterAStanza", verse::Caption::ready(), true},
        // A command started from a yield of a running stanza.
        {"WhileAStanzaIsWritten", verse::Caption::thinking(50), true},
    }),
    testing_support::rowName);
// clang-format on

// A command that runs inside another's yield, once the outer one has its
// rhyme word A: the inner stanza goes in first, the outer after it, and each
// keeps its own rhyme words.
TEST(NestedStanzaTest, InnerStanzaFirstThenOuterEachWithItsOwnRhymes) {
    const Vocabulary vocabulary = vocabularyOf(knownDictionary());
    SystemRandom random;
    random.seed(31);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FakeWindow window;
        bool nested = false;
        window.onYield = [&] {
            if (nested || window.spelledCaption() != "Thinking... 50%") return;
            nested = true;
            runFixedStanza(FixedForm::Limerick, vocabulary, random, window);
        };
        runFixedStanza(FixedForm::Common, vocabulary, random, window);

        ASSERT_TRUE(window.failures.empty());
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), 2u);
        expectStanzaOfForm(stanzas[0], kForms[2]);
        expectStanzaOfForm(stanzas[1], kForms[0]);
        // clang-format off
        const std::vector<std::string> captions = {
            "Thinking... 0%", "Thinking... 25%", "Thinking... 50%",
            "Thinking... 0%", "Thinking... 20%", "Thinking... 40%", "Thinking... 60%",
            "Thinking... 80%", "Ready",
            "Thinking... 75%", "Ready"};
        // clang-format on
        EXPECT_EQ(window.captions, captions);
    }
}

TEST(NestedStanzaTest, DictionaryLoadedDuringAYieldLeavesTheRunningStanzaWhole) {
    // The load replaces the word list the running line's rhyme word and the
    // earlier lines came from; they must not point into the old one.
    Vocabulary vocabulary = vocabularyOf(knownDictionary());
    SystemRandom random;
    random.seed(8);
    for (int round = 0; round < 20; ++round) {
        FakeWindow window;
        int yields = 0;
        window.onYield = [&] {
            if (window.spelledCaption() == "Thinking... 50%" && ++yields % 2 == 0) {
                vocabulary = vocabularyOf(knownDictionary());
            }
        };
        runFixedStanza(FixedForm::Common, vocabulary, random, window);
        ASSERT_TRUE(window.failures.empty());
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), 1u);
        expectStanzaOfForm(stanzas[0], kForms[0]);
    }
}

TEST(StanzaCommandTest, ClosingDuringAYieldAbandonsTheStanza) {
    const Vocabulary vocabulary = vocabularyOf(knownDictionary());
    SystemRandom random;
    random.seed(9);
    FakeWindow window;
    window.setText("text");
    window.onYield = [&] {
        if (window.spelledCaption() == "Thinking... 50%") throw verse::Abandoned{};
    };
    EXPECT_THROW(runFixedStanza(FixedForm::Common, vocabulary, random, window), verse::Abandoned);
    EXPECT_EQ(window.text(), "text");
}

// A nine-syllable and an eight-syllable word stressed on their second
// syllable, and и! that fits anywhere.
std::string longWord(int syllables) {
    std::string word = "ба!ба";
    for (int i = 2; i < syllables; ++i) word += "ба";
    return word;
}

// Draws for a line of one word of `syllables` syllables, the only such word.
std::vector<float> oneWordLine(int syllables) {
    std::vector<float> draws = {pick(0, syllables)};
    draws.insert(draws.end(), static_cast<std::size_t>(syllables), 0.0f);
    draws.push_back(0.0f);  // the slot's test
    draws.push_back(0.0f);  // the word
    return draws;
}

// Draws for a line of `count` one-syllable words, и! being the only one.
std::vector<float> oneSyllableWords(int count) {
    std::vector<float> draws = {pick(count - 1, count)};
    for (int i = 0; i < count; ++i) draws.push_back(pick(i, count));
    draws.insert(draws.end(), static_cast<std::size_t>(2 * count), 0.0f);  // tests and words
    return draws;
}

TEST(StanzaCommandTest, LineThatCannotBeBuiltComposesTheStanzaAfreshFromItsFirstLine) {
    // First composition: line 1 is the nine-syllable word, whose only rhyme
    // is itself, so line 3 cannot be built. The second composition's line 1
    // ends in и!, and the stanza is built.
    const Vocabulary vocabulary = vocabularyOf({longWord(9), longWord(8), "и!"});
    std::vector<float> draws;
    for (const auto& part : {oneWordLine(9), oneWordLine(8),                    // first try
                             oneSyllableWords(9), oneSyllableWords(8),          // afresh
                             std::vector<float>{0.0f}, oneWordLine(8),          // rhyme и!, 8
                             std::vector<float>{0.0f}, oneSyllableWords(7)}) {  // rhyme и!, 7
        draws.insert(draws.end(), part.begin(), part.end());
    }
    ScriptedRandom random(draws);
    FakeWindow window;
    runFixedStanza(FixedForm::Common, vocabulary, random, window, verse::kPlainVerse);

    EXPECT_TRUE(window.failures.empty());
    EXPECT_EQ(random.drawsLeft(), 0u);
    const std::vector<std::string> captions = {
        "Thinking... 0%",  "Thinking... 25%", "Thinking... 50%", "Thinking... 0%",
        "Thinking... 25%", "Thinking... 50%", "Thinking... 75%", "Ready"};
    EXPECT_EQ(window.captions, captions);
    EXPECT_EQ(utf8(window.text()),
              kSep + ii(9) + "\r\n" + ii(8) + "\r\nбабабабабабабаба и\r\n" + ii(8));
}

// A dictionary that cannot give some line of a form: after its fresh tries
// the command appends nothing, reads "Ready" and says what it could not build.
// A free line the dictionary cannot make up at all ends the command at its
// first composition; any other failure may go another way with new rhyme
// words, so the stanza is composed afresh until the tries run out.
struct FailureCase {
    std::string name;
    FixedForm form;
    std::vector<std::string> words;
    int compositions;
    verse::Failure failure;
};

class StanzaFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StanzaFailureTest, AppendsNothingAndNamesTheFormAndTheLine) {
    const Vocabulary vocabulary = vocabularyOf(GetParam().words);
    SystemRandom random;
    random.seed(13);
    FakeWindow window;
    window.setText("text");
    runFixedStanza(GetParam().form, vocabulary, random, window, verse::kPlainVerse);

    EXPECT_EQ(window.text(), "text");
    EXPECT_EQ(window.spelledCaption(), "Ready");
    ASSERT_EQ(window.failures.size(), 1u);
    EXPECT_EQ(window.failures[0], GetParam().failure);
    EXPECT_EQ(std::count(window.captions.begin(), window.captions.end(), "Thinking... 0%"),
              GetParam().compositions);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dictionaries, StanzaFailureTest,
    ::testing::ValuesIn(std::vector<FailureCase>{
        {"NoWordsForTheFirstLine", FixedForm::Common, {"вод!а"}, 1,
         inForm(FixedForm::Common, lineFailed(LineFault::BudgetCannotBeFilled, 9))},
        {"NoWordsForTheThirdLine", FixedForm::Rubai, {"молок!о"}, 1,
         inForm(FixedForm::Rubai, lineFailed(LineFault::BudgetCannotBeFilled, 13))},
        {"NoRhymeShortEnough", FixedForm::Common, {longWord(9), longWord(8)},
         verse::kStanzaAttempts,
         inForm(FixedForm::Common,
                lineFailed(LineFault::NoUsableRhyme, 9, "бабабабабабабабаба"))},
        // Every word is stressed on its first syllable, which no first word
        // of a three-syllable foot may be.
        {"NoWordFitsTheMetre", FixedForm::Limerick, {"к!от", "д!ома", "г!олову"}, 1,
         inForm(FixedForm::Limerick, lineFailed(LineFault::MetreCannotBeFilled, 11))},
    }),
    testing_support::rowName);
// clang-format on

TEST(StanzaCommandTest, ImmediateRefusalsMakeNoDraw) {
    const Vocabulary vocabulary = vocabularyOf({"вод!а"});
    ScriptedRandom random({});
    FakeWindow window;
    runFixedStanza(FixedForm::Common, vocabulary, random, window, verse::kPlainVerse);
    EXPECT_EQ(window.failures.size(), 1u);
    EXPECT_EQ(window.yields, 0);
}

}  // namespace
