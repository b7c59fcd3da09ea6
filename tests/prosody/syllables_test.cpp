// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prosody/syllables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../support/cp1251_literal.h"

namespace {

using testing_support::cp;

struct WordCase {
    const char* word;  // UTF-8
    int slogs;
    const char* tail;  // Aftersign(word, "!"), UTF-8
    int numOfUd;
    friend void PrintTo(const WordCase& c, std::ostream* os) { *os << c.word; }
};

class SyllablesTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(SyllablesTest, CountsStressAndTail) {
    const WordCase& c = GetParam();
    const std::string word = cp(c.word);
    EXPECT_EQ(prosody::Slogs(word), c.slogs);
    EXPECT_EQ(std::string(prosody::Aftersign(word, '!')), cp(c.tail));
    EXPECT_EQ(prosody::NumOfUd(word), c.numOfUd);
    // The single walk the index uses (NumOfUd is its stress) agrees with
    // the count and the rhyme tail.
    const prosody::WordShape shape = prosody::shapeOf(word);
    EXPECT_EQ(shape.syllables, c.slogs);
    EXPECT_EQ(shape.tail, prosody::rhymeTail(word));
}

INSTANTIATE_TEST_SUITE_P(
    Words, SyllablesTest,
    ::testing::Values(WordCase{"молок!о", 3, "о", 3}, WordCase{"дор!ога", 3, "ога", 2},
                      WordCase{"кот", 1, "", 2},           // no mark: one past the count
                      WordCase{"!кот", 1, "кот", 1},       // mark before a consonant
                      WordCase{"к!от!", 1, "", 2},         // last mark at the end: unusable
                      WordCase{"м!ол!око", 3, "око", 2},   // only the last mark counts
                      WordCase{"вес!ёлый", 3, "ёлый", 2},  // ё is a vowel
                      WordCase{"Ол!еся", 2, "еся", 1},     // capital vowel is not
                      WordCase{"ОЛЕСЯ", 0, "", 1},
                      WordCase{"й!од", 1, "од", 1},  // й is not a vowel
                      WordCase{"д,а", 1, "", 2},     // a comma is not a syllable
                      WordCase{"", 0, "", 1}, WordCase{"Unexpected error", 0, "", 1},
                      WordCase{"!", 0, "", 1}));

TEST(SyllablesTest, LineCountIsTheSumOfItsWords) {
    EXPECT_EQ(prosody::Slogs(cp("вес!ёлый к!от гул!яет д!ома")), 9);
}

TEST(SyllablesTest, EveryVowelByteAndNoOther) {
    const std::string vowels = cp("аеиоуыэюяё");
    int count = 0;
    for (int b = 0; b < 256; ++b) {
        const bool vowel = prosody::isVowel(static_cast<unsigned char>(b));
        count += vowel;
        EXPECT_EQ(vowel, vowels.find(static_cast<char>(b)) != std::string::npos) << b;
    }
    EXPECT_EQ(count, 10);
}

struct UnsignCase {
    const char* in;
    const char* out;
    friend void PrintTo(const UnsignCase& c, std::ostream* os) { *os << c.in; }
};

class UnsignTest : public ::testing::TestWithParam<UnsignCase> {};

TEST_P(UnsignTest, RemovesEveryStressMark) {
    EXPECT_EQ(prosody::Unsign(cp(GetParam().in)), cp(GetParam().out));
}

INSTANTIATE_TEST_SUITE_P(Texts, UnsignTest,
                         ::testing::Values(UnsignCase{"кот", "кот"}, UnsignCase{"!!!", ""},
                                           UnsignCase{"к!от\r\nд!ом !", "кот\r\nдом "},
                                           UnsignCase{"", ""}));

TEST(RhymeTailTest, EmptyTailStandsForTheWholeWord) {
    EXPECT_EQ(prosody::rhymeTail(cp("д!ома")), cp("ома"));
    EXPECT_EQ(prosody::rhymeTail(cp("кот")), cp("кот"));
    EXPECT_EQ(prosody::rhymeTail(cp("кот!")), cp("кот!"));
    EXPECT_EQ(prosody::rhymeTail(""), "");
}

}  // namespace
