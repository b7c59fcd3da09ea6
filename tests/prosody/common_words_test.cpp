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

TEST(CommonWordsTest, ReadsLevelsWhateverTheStressAndTheSpellingOfYo) {
    const CommonWords list(
        "# notes\n"
        "3 мороз\n"
        "1 ёлка\n"
        "2 все\n"
        "3 всё\n"  // a word listed twice keeps its higher level
        "9 кнель\n"
        "x тяж\n"
        "2\n"
        "1 шунт");  // the last line needs no line end
    EXPECT_EQ(list.size(), 4u);
    const struct {
        const char* entry;
        int level;
    } cases[] = {
        {"мор!оз", 3}, {"мороз", 3}, {"!ёлка", 1},  {"!елка", 1}, {"вс!е", 3},
        {"вс!ё", 3},   {"шунт", 1},  {"кн!ель", 0}, {"т!яж", 0},  {"мороза", 0},
        {"моро", 0},   {"", 0},      {"!", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(list.level(cp(c.entry)), c.level) << c.entry;
}

TEST(CommonWordsTest, AWordLongerThanAnyListedIsRare) {
    const CommonWords list("1 " + std::string(64, 'a') + "\n1 " + std::string(65, 'b') + "\n");
    EXPECT_EQ(list.level(std::string(64, 'a')), 1);
    EXPECT_EQ(list.level(std::string(65, 'b')), 0);
    EXPECT_EQ(list.level(std::string(200, 'a')), 0);
}

// The program's own list: everyday words are common, the technical and rare
// words a reader trips over are not.
TEST(CommonWordsTest, ProgramListKnowsEverydayWordsFromJarringOnes) {
    for (const char* word : {"мор!оз", "тишин!а", "красот!а", "р!еки", "н!очь", "с!олнце", "др!уг",
                             "шл!а", "л!юди", "хорош!а"}) {
        EXPECT_GE(prosody::commonness(cp(word)), 2) << word;
    }
    for (const char* word :
         {"х!орд", "кн!ель", "т!яж", "ш!унт", "сл!яб", "к!опра", "с!епсис", "эст!амп", "н!ард"}) {
        EXPECT_EQ(prosody::commonness(cp(word)), 0) << word;
    }
}

TEST(CommonWordsTest, VocabularyTellsEachEntrysCommonness) {
    const auto vocabulary = testing_support::vocabularyOf({"кн!ель", "мор!оз", "мороз", "шл!а"});
    EXPECT_EQ(vocabulary.commonness(0), 0);
    EXPECT_GT(vocabulary.commonness(1), 0);
    EXPECT_EQ(vocabulary.commonness(2), vocabulary.commonness(1));
    EXPECT_EQ(vocabulary.commonness(3), prosody::kMostCommon);
}

}  // namespace
