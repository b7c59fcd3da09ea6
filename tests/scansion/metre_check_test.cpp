// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scansion/metre_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cp1251_literal.h"
#include "support/table_rows.h"
#include "support/vocabulary_of.h"

namespace {

using testing_support::cp;
using testing_support::PrintTo;
using testing_support::utf8;

// Words of every stress of two and three syllables, two stressings of one
// spelling, monosyllables with and without a mark.
const std::vector<std::string> kWords = {
    "м!ама",   "р!ама", "сто!ит",   "кот!ёнок", "дор!ога", "мол!оть", "з!амок",  "зам!ок",
    "к!от",    "в!от",  "и",        "на",       "д!ом",    "гр!ом",   "л!ето",   "с!ето",
    "вод!а",   "бед!а", "рек!а",    "тоск!а",   "сир!ень", "м!олоко", "молок!о", "с!ердце",
    "дв!ерце", "т!учи", "лет!учий", "п!олет",   "л!есу",   "г!ору",
};

std::vector<std::string> linesOf(const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> lines;
    for (const auto& line : utf8Lines) lines.push_back(cp(line));
    return lines;
}

scansion::VerseCheck check(const std::vector<std::string>& utf8Lines,
                           const std::vector<std::string>& scheme = {}) {
    static const auto vocabulary = testing_support::vocabularyOf(kWords);
    static const scansion::SpellingIndex spellings(vocabulary.glossary());
    return scansion::checkVerse(linesOf(utf8Lines), vocabulary, spellings, scheme);
}

struct LineCase {
    const char* name;
    std::vector<std::string> stanza;
    scansion::Metre metre;
    std::string order;
    std::vector<std::string> offBeat;   // the words off the beat, over the stanza
    std::vector<std::size_t> unrhymed;  // the lines (from 0) that should rhyme and do not
    std::vector<int> feet;
};

class CheckVerseTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CheckVerseTest, NamesTheMetreAndTheFaults) {
    const auto result = check(GetParam().stanza);
    ASSERT_EQ(result.stanzas.size(), 1u);
    const auto& stanza = result.stanzas.front();
    EXPECT_EQ(scansion::metreName(stanza.metre), scansion::metreName(GetParam().metre));
    EXPECT_EQ(stanza.rhymeOrder, GetParam().order);
    std::vector<std::string> offBeat;
    std::vector<std::size_t> unrhymed;
    std::vector<int> feet;
    for (const auto& line : stanza.lines) {
        for (const auto& word : line.words)
            if (word.offBeat) offBeat.push_back(utf8(word.lower));
        if (line.rhymeMissing) unrhymed.push_back(line.index);
        feet.push_back(line.feet);
    }
    EXPECT_EQ(offBeat, GetParam().offBeat);
    EXPECT_EQ(unrhymed, GetParam().unrhymed);
    EXPECT_EQ(feet, GetParam().feet);
    EXPECT_EQ(result.allScan(), offBeat.empty() && unrhymed.empty());
}

using scansion::Metre;

INSTANTIATE_TEST_SUITE_P(
    Stanzas, CheckVerseTest,
    ::testing::ValuesIn(std::vector<LineCase>{
        {"IambRhymedAbab",
         {"Дорога, мама, и вода", "Котёнок, мама, кот", "И рама, мама, и беда",
          "Дорога, мама, вот"},
         Metre::Iamb,
         "ABAB",
         {},
         {},
         {4, 3, 4, 3}},
        {"TrocheeRhymedAabba",
         {"мама рама лето", "рама мама сето", "мама дом", "мама гром", "рама мама лето"},
         Metre::Trochee,
         "AABBA",
         {},
         {},
         {3, 3, 2, 2, 3}},
        // The second line's "дорога" stands with its stress on syllable 3.
        {"WordOffTheBeatIsNamed",
         {"Дорога, мама, и вода", "Котёнок, дорога, кот", "И рама, мама, и беда",
          "Дорога, мама, вот"},
         Metre::Iamb,
         "ABAB",
         {"дорога"},
         {},
         {4, 3, 4, 3}},
        {"LineThatShouldRhymeAndDoesNot",
         {"Дорога, мама, и вода", "Котёнок, мама, рама, кот", "И рама, мама, и беда",
          "И мама, и сирень"},
         Metre::Iamb,
         "ABAB",
         {},
         {3},
         {4, 4, 4, 3}},
        // Only the even lines rhyme, as in a ballad.
        {"FreeOddLinesRhymedXaxa",
         {"мама лето", "мама дом", "рама замок", "рама гром"},
         Metre::Trochee,
         "XAXA",
         {},
         {},
         {2, 2, 2, 2}},
        // Endings that follow no known order, where each would leave more
        // lines unrhymed than rhymed, are read in the order they show (ABABB
        // as in Pushkin's "Горит восток зарею новой"; blank verse), and
        // nothing is missing.
        {"OrderTheEndingsShow",
         {"дорога вода", "дорога и кот", "дорога беда", "дорога и вот", "дорога и кот"},
         Metre::Amphibrach,
         "ABABB",
         {},
         {},
         {2, 2, 2, 2, 2}},
        {"BlankVerse",
         {"мама лето", "рама дом", "мама замок", "рама тучи"},
         Metre::Trochee,
         "ABCD",
         {},
         {},
         {2, 2, 2, 2}},
        // The licences: the stress moved back onto a preposition on the beat
        // (из лесу, на гору), and an extra stress on a word wholly between two
        // beats (мама before the anapaest's first beat).
        {"StressMovedOntoAPreposition",
         {"Котёнок, мама, из лесу", "Дорога, мама, на гору"},
         Metre::Iamb,
         "AB",
         {},
         {},
         {3, 3}},
        {"ExtraStressBetweenTheBeats",
         {"мама рама и дом", "и вода и вода"},
         Metre::Anapaest,
         "AB",
         {},
         {},
         {2, 2}},
        // молоко has two stresses; either fits where one falls on the beat,
        // and замок fits by its second.
        {"OneOfSeveralStressesFits",
         {"замок и молоко", "и замок молоко"},
         Metre::Iamb,
         "AA",
         {},
         {},
         {3, 3}},
        // Rhymes spelled otherwise that sound alike: сердце / дверце (a
        // silent д), полёт / вот (ё is о); a typed ё is the stress, so
        // полёт is not п!олет.
        {"RhymesBySound",
         {"мама сердце", "мама лето", "рама дверце", "рама сето"},
         Metre::Trochee,
         "ABAB",
         {},
         {},
         {2, 2, 2, 2}},
        {"TypedYoIsTheStress",
         {"Дорога, мама, и вода", "Котёнок и полёт", "И рама, мама, и беда", "Дорога, мама, вот"},
         Metre::Iamb,
         "ABAB",
         {},
         {},
         {4, 3, 4, 3}},
        // No classical metre holds two of the lines; one or two weak
        // syllables stand between the stresses, three a line. The third line
        // may be read with two (сирень, дорога) or three (кот or и
        // stressed): a dolnik keeps the number of its other lines.
        {"DolnikKeepsItsStressesFromLineToLine",
         {"дорога сирень вода", "мама дорога река", "кот и сирень дорога", "рама сирень и вода"},
         Metre::Dolnik,
         "AABA",
         {},
         {},
         {3, 3, 3, 3}},
        // A word the dictionary lacks fits anywhere and rhymes with anything.
        {"UnknownWordsFitAnywhere",
         {"мама абырвалг", "рама мама"},
         Metre::Trochee,
         "AB",
         {},
         {},
         {3, 2}},
    }),
    testing_support::rowName);

// A line has no size limit of its own: its syllables and feet are counted
// however many there are, never wrapped or cut at a 16-bit limit.
TEST(CheckVerseTest, CountsLinesOfAnyLengthTruly) {
    struct Case {
        const char* name;
        std::string line;  // Windows-1251
        std::int64_t syllables;
        std::int64_t feet;
    };
    std::string cats;
    for (int i = 0; i < 40000; ++i) cats += cp("кот ");
    const Case cases[] = {
        {"FortyThousandWords", cats, 40000, 20000},
        {"WordOfAHundredThousandVowels", std::string(100000, '\xE0'), 100000, 50000},
    };
    static const auto vocabulary = testing_support::vocabularyOf(kWords);
    static const scansion::SpellingIndex spellings(vocabulary.glossary());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = {c.line};
        const auto result = scansion::checkVerse(lines, vocabulary, spellings);
        ASSERT_EQ(result.stanzas.size(), 1u);
        const auto& line = result.stanzas[0].lines.at(0);
        EXPECT_EQ(line.syllables, c.syllables);
        EXPECT_EQ(line.feet, c.feet);
        EXPECT_EQ(result.stanzas[0].metre, Metre::Iamb);
    }
}

// One stanza of thousands of lines gets the order its endings show, each
// line labelled by the first line it rhymes with.
TEST(CheckVerseTest, LongStanzaTakesTheOrderItsEndingsShow) {
    std::vector<std::string> stanza;
    std::string order;
    for (int i = 0; i < 5000; ++i) {
        stanza.insert(stanza.end(), {"мама дом", "мама вода", "рама гром", "рама беда"});
        order += "ABAB";
    }
    const auto result = check(stanza);
    ASSERT_EQ(result.stanzas.size(), 1u);
    EXPECT_EQ(result.stanzas[0].rhymeOrder, order);
    EXPECT_EQ(result.stanzas[0].lines.back().rhymesWith, 1u);
    EXPECT_TRUE(result.allScan());
}

TEST(CheckVerseTest, SplitsStanzasAtSeparatorsAndBlankLines) {
    const auto result =
        check({"", "                   ***", "мама рама", "рама мама", "", "дорога", "   "});
    ASSERT_EQ(result.stanzas.size(), 2u);
    EXPECT_EQ(result.stanzas[0].lines.size(), 2u);
    EXPECT_EQ(result.stanzas[0].lines[0].index, 2u);
    EXPECT_EQ(result.stanzas[1].lines[0].index, 5u);
    EXPECT_EQ(result.stanzas[1].lines[0].syllables, 3);
}

TEST(CheckVerseTest, UnknownWordsAreListed) {
    const auto result = check({"мама абырвалг"});
    const auto& words = result.stanzas.at(0).lines.at(0).words;
    ASSERT_EQ(words.size(), 2u);
    EXPECT_TRUE(words[0].known);
    EXPECT_FALSE(words[1].known);
    EXPECT_EQ(words[1].start, cp("мама ").size());
    EXPECT_EQ(words[1].length, cp("абырвалг").size());
}

TEST(CheckVerseTest, TheUsersSchemeIsARhymeOrderToo) {
    const std::vector<std::string> stanza = {"мама", "рама", "лето", "сето", "мама", "рама"};
    EXPECT_EQ(check(stanza).stanzas.at(0).rhymeOrder, "AABBAA");
    EXPECT_FALSE(check(stanza).stanzas.at(0).orderExpected);
    const auto withScheme =
        check({"мама", "лето", "сето", "рама", "дом", "гром"},
              {cp("A    "), cp("b    "), cp("b    "), cp("A    "), cp("c    "), cp("c    ")});
    EXPECT_TRUE(withScheme.stanzas.at(0).orderExpected);
    EXPECT_EQ(withScheme.stanzas.at(0).rhymeOrder, "AbbAcc");
    EXPECT_TRUE(withScheme.allScan());
}

// An inexact rhyme is noted, and is no fault.
TEST(CheckVerseTest, InexactRhymeIsNoFault) {
    const auto result = check({"мама тучи", "мама лето", "и летучий", "рама сето"});
    EXPECT_TRUE(result.allScan());
    const auto& stanza = result.stanzas.at(0);
    EXPECT_EQ(stanza.rhymeOrder, "ABAB");
    std::vector<bool> inexact;
    for (const auto& line : stanza.lines) inexact.push_back(line.rhymeInexact);
    EXPECT_EQ(inexact, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(stanza.lines[2].rhymesWith, 0u);
}

}  // namespace
