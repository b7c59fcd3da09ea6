// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/files/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/table_rows.h"

namespace {

using testing_support::PrintTo;

// Runs lexicon::LineReader over short texts and checks that a line ends at CR LF or at a lone CR,
// while a lone LF stays inside its line. linesOf collects what next() hands out until it returns
// false, and each table row compares that list with the expected one. A line end closes a line and
// opens none, so "a\r\nb\r\n" gives two lines and an empty text gives none.
std::vector<std::string> linesOf(std::string_view text) {
    lexicon::LineReader reader(text);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    return lines;
}

struct LineCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class LineReaderTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineReaderTest, SplitsAtCrLfAndLoneCr) {
    EXPECT_EQ(linesOf(GetParam().text), GetParam().lines);
}

// In "a\r\r\n" the first CR has no LF right after it, so it ends "a" alone; the CR LF that follows
// then ends an empty line.
INSTANTIATE_TEST_SUITE_P(Cases, LineReaderTest,
                         ::testing::Values(LineCase{"Empty", "", {}},
                                           LineCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                                           LineCase{"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
                                           LineCase{"LoneCr", "a\rb\r", {"a", "b"}},
                                           LineCase{"LfIsOrdinary", "a\nb\n", {"a\nb\n"}},
                                           LineCase{"CrThenCrLf", "a\r\r\n", {"a", ""}},
                                           LineCase{"LfCr", "a\n\rb", {"a\n", "b"}},
                                           LineCase{"OnlyCrLf", "\r\n", {""}},
                                           LineCase{"EmptyLinesKept", "\r\n\r\nx", {"", "", "x"}},
                                           LineCase{"NothingTrimmed", " a \t\r\n", {" a \t"}}),
                         testing_support::rowName);

}  // namespace
