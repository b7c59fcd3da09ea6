// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/verse_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "../support/cp1251_literal.h"
#include "../support/table_rows.h"

namespace {

using testing_support::cp;
using testing_support::PrintTo;
using verse::VerseEncoding;

struct VerseFileCase {
    const char* name;
    std::string text;  // UTF-8, CR LF between lines, as the window hands it over
    VerseEncoding encoding;
    std::string bytes;
    std::size_t unmappable;
};

class VerseFileTest : public ::testing::TestWithParam<VerseFileCase> {};

TEST_P(VerseFileTest, GivesTheFileByteForByte) {
    const VerseFileCase& c = GetParam();
    const lexicon::cp1251::Encoded file = verse::verseFileBytes(c.text, c.encoding);
    EXPECT_EQ(file.bytes, c.bytes);
    EXPECT_EQ(file.unmappable.size(), c.unmappable);
}

constexpr auto k1251 = VerseEncoding::Windows1251;
constexpr auto kUtf8 = VerseEncoding::Utf8;

INSTANTIATE_TEST_SUITE_P(
    Texts, VerseFileTest,
    ::testing::ValuesIn(std::vector<VerseFileCase>{
        {"EmptyWindows1251", "", k1251, "\r\n", 0},
        {"EmptyUtf8", "", kUtf8, "\n", 0},
        {"StanzaWindows1251", "\r\n   ***\r\nя!ма тьм!а", k1251, cp("\r\n   ***\r\nя!ма тьм!а\r\n"),
         0},
        {"StanzaUtf8", "\r\n   ***\r\nя!ма тьм!а", kUtf8, "\n   ***\nя!ма тьм!а\n", 0},
        {"EmptyLinesWindows1251", "\r\n\r\n", k1251, "\r\n\r\n\r\n", 0},
        {"EmptyLinesUtf8", "\r\n\r\n", kUtf8, "\n\n\n", 0},
        // A LF of a dictionary entry stays the LF it was.
        {"LoneLineFeedWindows1251", "к!о\nт\r\nx", k1251, cp("к!о\nт\r\nx\r\n"), 0},
        {"LoneLineFeedUtf8", "к!о\nт\r\nx", kUtf8, "к!о\nт\nx\n", 0},
        {"CharactersOutsideWindows1251", "кот 中 ä 😀", k1251, cp("кот ? ? ?\r\n"), 3},
        {"EveryCharacterInUtf8", "кот 中 ä 😀 «№»", kUtf8, "кот 中 ä 😀 «№»\n", 0},
        // Written as it stands: no byte order mark is added, and a CR not
        // followed by LF stays.
        {"NoByteOrderMarkAndLoneCrKept", "a\rb", kUtf8, "a\rb\n", 0},
    }),
    testing_support::rowName);

}  // namespace
