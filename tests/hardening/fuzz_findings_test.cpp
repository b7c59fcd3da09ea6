// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs the fuzz targets (fuzz/) turned up, kept so that what they showed
// stays true: each row is the input as the fuzzer found it, or cut down.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "constant_random.h"
#include "lexicon/dictionary_file.h"
#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "scheme/number_reading.h"
#include "support/table_rows.h"

namespace {

using testing_support::PrintTo;

const auto kRowName = [](const auto& info) { return info.param.name; };

struct IntegerCase {
    std::string name;
    std::string text;
    std::optional<std::int16_t> value;
};

class IntegerEdge : public ::testing::TestWithParam<IntegerCase> {};

// A half rounds to the even neighbour before the range is checked, so a
// half past either end lies outside it, or inside, by that rule alone.
TEST_P(IntegerEdge, RoundsBeforeTheRangeIsChecked) {
    EXPECT_EQ(scheme::readInteger16(GetParam().text), GetParam().value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerEdge,
    ::testing::ValuesIn(std::vector<IntegerCase>{
        {"HalfPastTheTopGoesToEvenOutside", "32767.5", std::nullopt},
        {"JustBelowThatHalf", "32767.4999", 32767},
        {"HalfBelowTheBottomGoesToEvenInside", "-32768.5", -32768},
        {"JustPastThatHalf", "-32768.5001", std::nullopt},
        {"HalfBelowTheTopGoesToEven", "32766.5", 32766},
        {"TopInExponentForm", "3.2767e4", 32767},
        {"TopPlusOneInExponentForm", "3.2768e4", std::nullopt},
    }),
    kRowName);
// clang-format on

struct EmptyEntryCase {
    std::string name;
    std::string file;
    std::size_t entries;
};

class EmptyEntries : public ::testing::TestWithParam<EmptyEntryCase> {};

// An empty line is an entry of no syllables: a draw of 0 syllables can give
// it, an empty word that was found; no count of 1 or more does.
TEST_P(EmptyEntries, AreEntriesOfNoSyllables) {
    const prosody::Vocabulary vocabulary(lexicon::parseDictionary(GetParam().file));
    ASSERT_EQ(vocabulary.glossary().size(), GetParam().entries);
    EXPECT_TRUE(vocabulary.hasSyllableCount(0));
    for (const float r : {0.0f, 0.5f, 0.99f}) {
        hardening::ConstantRandom random(r);
        const std::string_view word = vocabulary.FindSlLen(0, random);
        EXPECT_TRUE(word.empty() ||
                    word.find_first_of("\xE0\xE5\xE8\xEE\xF3\xFB\xFD\xFE\xFF\xB8") ==
                        std::string_view::npos)
            << word;
    }
    hardening::ConstantRandom more;
    EXPECT_FALSE(vocabulary.hasSyllableCount(1) && vocabulary.FindSlLen(1, more).empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, EmptyEntries,
    ::testing::ValuesIn(std::vector<EmptyEntryCase>{
        {"LoneCrAndLfAndAMarker", "a!b\rc\nd\r\n\r\n@", 4},
        {"OnlyEmptyLines", "\r\n\r\n\r", 3},
        {"EmptyLineBetweenWords", "\xEC\xE0!\xEC\xE0\r\n\r\n\xEA\xEE!\xF2\r\n", 3},
    }),
    kRowName);
// clang-format on

}  // namespace
