// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prosody/common_words.h"

#include <gtest/gtest.h>

#include <string>

#include "support/cp1251_literal.h"
#include "support/vocabulary_of.h"

namespace {

using prosody::CommonWords;
using testing_support::cp;

TEST(CommonWordsTest, ReadsLevelsAndUsesWhateverTheStressAndTheSpellingOfYo) {
    const CommonWords list(
        "# notes\n"
        "3 мороз 40\n"
        "1 ёлка\n"  // no count: used nowhere
        "2 все 7\n"
        "3 всё 5\n"  // a word listed twice keeps its higher level and count
        "0 ветер 120\n"
        "9 кнель\n"
        "x тяж\n"
        "2 река 1x\n"
        "2 рука -3\n"
        "2\n"
        "1 шунт 2");  // the last line needs no line end
    EXPECT_EQ(list.size(), 5u);
    const struct {
        const char* entry;
        int level;
        std::uint32_t uses;
    } cases[] = {
        {"мор!оз", 3, 40}, {"мороз", 3, 40}, {"!ёлка", 1, 0}, {"!елка", 1, 0},
        {"вс!е", 3, 7},    {"вс!ё", 3, 7},   {"шунт", 1, 2},  {"в!етер", 0, 120},
        {"кн!ель", 0, 0},  {"т!яж", 0, 0},   {"рек!а", 0, 0}, {"рук!а", 0, 0},
        {"мороза", 0, 0},  {"моро", 0, 0},   {"", 0, 0},      {"!", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.use(cp(c.entry)).uses, c.uses) << c.entry;
        EXPECT_EQ(list.use(cp(c.entry)).level, c.level) << c.entry;
    }
}

TEST(CommonWordsTest, AWordLongerThanAnyListedIsRare) {
    const CommonWords list("1 " + std::string(64, 'a') + "\n1 " + std::string(65, 'b') + "\n");
    EXPECT_EQ(list.use(std::string(64, 'a')).level, 1);
    EXPECT_EQ(list.use(std::string(65, 'b')).level, 0);
    EXPECT_EQ(list.use(std::string(200, 'a')).level, 0);
}

// The program's own list: everyday words are common, the technical and rare
// words a reader trips over are not.
TEST(CommonWordsTest, ProgramListKnowsEverydayWordsFromJarringOnes) {
    for (const char* word : {"мор!оз", "тишин!а", "красот!а", "р!еки", "н!очь", "с!олнце", "др!уг",
                             "шл!а", "л!юди", "хорош!а"}) {
        EXPECT_GE(prosody::useOf(cp(word)).level, 2) << word;
    }
    for (const char* word :
         {"х!орд", "кн!ель", "т!яж", "ш!унт", "сл!яб", "к!опра", "с!епсис", "эст!амп", "н!ард"}) {
        EXPECT_EQ(prosody::useOf(cp(word)).level, 0) << word;
    }
}

TEST(CommonWordsTest, VocabularyTellsEachEntrysCommonness) {
    const auto vocabulary = testing_support::vocabularyOf({"кн!ель", "мор!оз", "мороз", "шл!а"});
    EXPECT_EQ(vocabulary.use(0).level, 0);
    EXPECT_GT(vocabulary.use(1).level, 0);
    EXPECT_EQ(vocabulary.use(2).level, vocabulary.use(1).level);
    EXPECT_EQ(vocabulary.use(3).level, prosody::kMostCommon);
    EXPECT_GT(vocabulary.use(1).uses, vocabulary.use(0).uses);
    EXPECT_EQ(vocabulary.use(2).uses, vocabulary.use(1).uses);
    EXPECT_EQ(vocabulary.use(3).level, prosody::kMostCommon);
}

// How often words are used orders words of one level: the everyday ones
// above the bookish and technical ones. A form rare in the texts takes a
// share of its lemma's count (рукою, of рука), a homograph does not (тока,
// of ток and of a spoken только), nor does a word that shares its lemma
// with one of one letter (века: в also reads as an abbreviation of век).
TEST(CommonWordsTest, ProgramListCountsHowOftenWordsAreUsed) {
    const struct {
        const char* more;
        const char* less;
    } pairs[] = {
        {"рек!а", "бачк!а"},     {"вдр!уг", "сл!уг"},    {"отв!ет", "газ!ет"},
        {"кр!овь", "св!екровь"}, {"хорош!а", "пор!оша"}, {"красот!а", "пестрот!а"},
        {"рук!ою", "тоск!ою"},   {"рек!а", "т!ока"},     {"рек!а", "в!ека"},
    };
    for (const auto& p : pairs)
        EXPECT_GT(prosody::useOf(cp(p.more)).uses, prosody::useOf(cp(p.less)).uses)
            << p.more << " " << p.less;
}

TEST(CommonWordsTest, DrawingLevelWeighsUseBesideTheList) {
    const struct {
        std::uint8_t level;
        std::uint32_t uses;
        std::uint8_t drawn;
    } cases[] = {
        {3, 0, 3},                    // a word of everyday prose stays everyday
        {0, prosody::kOftenUsed, 3},  // often met in use: everyday whatever its level
        {1, prosody::kOftenUsed, 3},
        {0, prosody::kOftenUsed - 1, 0},
        {2, 1, 2},  // met now and then: the list's level
        {2, 0, 1},  // never met: a level lower
        {1, 0, 0},
        {0, 0, 0},  // rare stays rare
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prosody::drawingLevel({c.level, c.uses}), c.drawn)
            << int{c.level} << " used " << c.uses;
    }
}

}  // namespace
