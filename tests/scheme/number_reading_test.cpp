// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/number_reading.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/table_rows.h"
#include "support/typed_numbers.h"

namespace {

using testing_support::PrintTo;

// Table-driven tests of two readers of typed text: readNumber, which yields a double, and
// readInteger16, which yields an optional 16-bit integer. Rows shared with other tests pass
// through both readers, so a value and its rounding are checked side by side. Two local tables
// then go further, one into what counts as a number, the other into rounding and range. The tests
// share no state, so they can run in any order. This constant is the result expected when the
// magnitude is too large for a double.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct NumberCase {
    const char* name;
    // A std::string, not a plain pointer, because one row builds its text at run time: a 1
    // followed by 400 zeros.
    std::string text;
    double value;
};

class ReadNumberTest : public ::testing::TestWithParam<NumberCase> {};

// What every box that reads a number is given.
class TypedNumberTest : public ::testing::TestWithParam<testing_support::TypedNumber> {};

TEST_P(TypedNumberTest, ReadsTheValueAndItsRounding) {
    EXPECT_EQ(scheme::readNumber(GetParam().text), GetParam().value);
    EXPECT_EQ(scheme::readInteger16(GetParam().text), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedNumberTest,
                         ::testing::ValuesIn(testing_support::kTypedNumbers),
                         testing_support::rowName);

// Compares doubles exactly, so "2e-1" must give the very double that the literal 0.2 gives.
// Infinity equals itself, and -0.0 equals 0, so the sign of a zero result is not checked.
TEST_P(ReadNumberTest, ReadsTheNumberAtTheStart) {
    EXPECT_EQ(scheme::readNumber(GetParam().text), GetParam().value);
}

// Blanks are skipped even inside a number, so "1 e 3" is 1000, and reading stops at the first
// character that cannot continue it. A carriage return is no blank: "\r5" gives 0 although "\t7\n"
// gives 7. An exponent without digits is dropped, and text without a number gives 0, not an error.
// Digits and exponent count together: "0.001e310" is 1e307 although 310 alone is past a double's
// range, and "100e-330" is 1e-328, too small for any double but 0.
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest,
                         ::testing::ValuesIn(std::vector<NumberCase>{
                             {"CapitalExponent", "1E2", 100},
                             {"NegativeExponent", "2e-1", 0.2},
                             {"PlusExponent", "1e+2", 100},
                             {"BlanksAroundTheSign", " - 5", -5},
                             {"BlanksInsideTheExponent", "1 e 3", 1000},
                             {"SecondPointStops", "1.5.5", 1.5},
                             {"ExponentWithoutDigits", "1e", 1},
                             {"ExponentSignWithoutDigits", "1e+", 1},
                             {"ExponentThenLetter", "1ex", 1},
                             {"NoWholeDigits", ".5", 0.5},
                             {"NegativeNoWholeDigits", "-.5", -0.5},
                             {"PointWithoutFraction", "5.", 5},
                             {"PointThenExponent", "5.e1", 50},
                             {"LeadingBlanks", "  2", 2},
                             {"TabAndLineFeed", "\t7\n", 7},
                             {"Plus", "+4", 4},
                             {"TwoSigns", "--5", 0},
                             {"PlusMinus", "+-5", 0},
                             {"SignAlone", "-", 0},
                             {"PointAlone", ".", 0},
                             {"SignAndPoint", "+.", 0},
                             {"ExponentAlone", "e5", 0},
                             {"Comma", "5,", 5},
                             {"CommaIsNotAPoint", "1,5", 1},
                             {"CarriageReturnFirst", "\r5", 0},
                             {"CarriageReturnAfter", "5\r", 5},
                             {"HexIsNotRead", "0x10", 0},
                             {"InfinityWordIsNotRead", "inf", 0},
                             {"NanWordIsNotRead", "nan", 0},
                             {"LeadingZeros", "000123", 123},
                             {"ExponentWithLeadingZeros", "1e00002", 100},
                             {"PointInExponentStops", "1.2e3.4", 1200},
                             {"ManyDigits", "12345678901234567890", 12345678901234567890.0},
                             {"Overflow", "1e999", kInf},
                             {"NegativeOverflow", "-1e999", -kInf},
                             {"OverflowWithAHugeExponent", "1e99999999999999999999999", kInf},
                             {"OverflowFromWholeDigits", "1" + std::string(400, '0'), kInf},
                             {"Underflow", "1e-999", 0},
                             {"VerySmallStillRead", "1e-320", 1e-320},
                             {"UnderflowDespiteWholeDigits", "100e-330", 0},
                             {"FractionWithLargeExponentFits", "0.001e310", 1e307},
                             {"ZeroWithAHugeExponent", "0e999999999999", 0},
                         }),
                         testing_support::rowName);

struct IntegerCase {
    const char* name;
    const char* text;
    // Empty when the rounded value does not fit sixteen bits.
    std::optional<int> value;
};

class ReadInteger16Test : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadInteger16Test, RoundsHalvesToEvenWithinSixteenBits) {
    const std::optional<std::int16_t> got = scheme::readInteger16(GetParam().text);
    // Fatal, because the dereferences below need both sides to hold a value. When both are empty
    // the test has passed at this point.
    ASSERT_EQ(got.has_value(), GetParam().value.has_value());
    if (got) {
        EXPECT_EQ(*got, *GetParam().value);
    }
}

// A half goes to the even neighbour: -2.5 gives -2 but -3.5 gives -4. The range applies after
// rounding, so 32767.4 becomes 32767 and fits, while -32768.6 becomes -32769 and yields no value.
INSTANTIATE_TEST_SUITE_P(Texts, ReadInteger16Test,
                         ::testing::ValuesIn(std::vector<IntegerCase>{
                             {"NegativeHalfToEven", "-2.5", -2},
                             {"NegativeHalfAwayToEven", "-3.5", -4},
                             {"HalfToZero", "0.5", 0},
                             {"NegativeHalfToZero", "-0.5", 0},
                             {"AboveHalf", "2.5000001", 3},
                             {"BelowHalf", "0.49", 0},
                             {"Whole", "7", 7},
                             {"BlanksIgnored", " 1 0 ", 10},
                             {"LargestAfterRounding", "32767.4", 32767},
                             {"HalfBelowLargestToEven", "32766.5", 32766},
                             {"PastSmallest", "-32768.6", std::nullopt},
                             {"Large", "1e9", std::nullopt},
                             {"Infinite", "1e999", std::nullopt},
                             {"NegativeInfinite", "-1e999", std::nullopt},
                         }),
                         testing_support::rowName);

}  // namespace
