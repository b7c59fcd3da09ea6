// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts a user types where the program reads a number (the poem window's
// count, the scheme editor's boxes), each with what it reads as: the value
// at its start, and that value rounded half to even within 16 bits. One list
// for the number reading and for every box that reads through it, so that a
// new case is one row here.

#include <cstdint>
#include <optional>
#include <vector>

namespace testing_support {

struct TypedNumber {
    const char* name;
    const char* text;
    double value;
    std::optional<std::int16_t> rounded;  // none: outside -32768..32767 once rounded
};

inline const std::vector<TypedNumber> kTypedNumbers = {
    {"Empty", "", 0, 0},
    {"Zero", "0", 0, 0},
    {"Negative", "-1", -1, -1},
    {"Letters", "abc", 0, 0},
    {"DigitsThenLetters", "12abc", 12, 12},
    {"BlanksBeforeTheNumber", "  2", 2, 2},
    {"BlankBetweenDigits", "1 2", 12, 12},
    {"Three", "3", 3, 3},
    {"HalfDownToEven", "2.5", 2.5, 2},
    {"HalfUpToEven", "3.5", 3.5, 4},
    {"JustBelowOne", "0.999", 0.999, 1},
    {"Exponent", "1e3", 1000, 1000},
    {"Largest", "32767", 32767, 32767},
    {"Smallest", "-32768", -32768, -32768},
    {"HalfPastSmallestRoundsToIt", "-32768.5", -32768.5, -32768},
    {"HalfPastLargestRoundsOut", "32767.5", 32767.5, std::nullopt},
};

// The stanzas a poem of the typed count writes: the whole part of a count
// of 1 or more, none below.
inline std::uint64_t stanzasFor(const TypedNumber& row) {
    return row.value < 1 ? 0 : static_cast<std::uint64_t>(row.value);
}

// The rows a poem test can write in a moment: counts below 20.
inline std::vector<TypedNumber> smallCounts() {
    std::vector<TypedNumber> rows;
    for (const TypedNumber& row : kTypedNumbers)
        if (row.value < 20) rows.push_back(row);
    return rows;
}

}  // namespace testing_support
