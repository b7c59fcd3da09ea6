// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/dictionary_encoding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "lexicon/dictionary_file.h"
#include "support/cp1251_literal.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"

namespace {

using testing_support::PrintTo;

using lexicon::isUtf8Dictionary;
using lexicon::transcodeUtf8Dictionary;
using testing_support::cp;
using testing_support::TempDir;

// Checks how a dictionary in UTF-8 is recognised and turned into Windows-1251. One table asks
// `isUtf8Dictionary` about raw bytes, the next compares the output of `transcodeUtf8Dictionary`
// and its count of lines left out. The last test runs both steps through `loadDictionary`, with
// the same text saved in either encoding.
struct DetectCase {
    std::string name;
    std::string bytes;
    bool utf8;
};

class DetectTest : public ::testing::TestWithParam<DetectCase> {};

// Text that is plain ASCII or empty reads the same either way and gives false; a byte order mark
// turns even ASCII into true. "Ёж" is A8 E6 in Windows-1251: A8 cannot start a UTF-8 sequence, so
// the answer is false.
TEST_P(DetectTest, TellsUtf8FromWindows1251) {
    EXPECT_EQ(isUtf8Dictionary(GetParam().bytes), GetParam().utf8);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, DetectTest,
    ::testing::ValuesIn(std::vector<DetectCase>{
        {"Utf8Cyrillic", "дор!ога\r\nмолок!о@\r\n", true},
        {"Windows1251Cyrillic", cp("дор!ога\r\nмолок!о@\r\n"), false},
        {"PlainAscii", "kot\r\nsad@\r\n", false},
        {"ByteOrderMarkAlone", "\xEF\xBB\xBFkot@", true},
        {"Empty", "", false},
        // Single Windows-1251 letters that happen to look like lead bytes.
        {"Windows1251WordOfTwoLetters", cp("Ёж"), false},
        {"OverlongSequence", "\xC0\xAF", false},
        {"CutSequenceAtTheEnd", "\xD0", false},
        {"Surrogate", "\xED\xA0\x80", false},
        {"FourByteSequence", "\xF0\x9F\x98\x80", true},
    }),
    testing_support::rowName);
// clang-format on

struct TranscodeCase {
    std::string name;
    std::string utf8;
    std::string cp1251;  // what the reader is given, as UTF-8 text for reading
    // Counts only lines with a character that Windows-1251 lacks. Lines after the marker are not
    // read and do not count.
    std::size_t dropped;
};

class TranscodeTest : public ::testing::TestWithParam<TranscodeCase> {};

// The result ends its lines with CR LF, whatever ended them before, and its last line carries the
// marker. When the marker's own line is left out, the marker moves: of "к!от", "с!ад", "中@" there
// remain "к!от" and "с!ад@", and "после" behind it stays unread.
TEST_P(TranscodeTest, GivesWindows1251LinesUpToTheMarker) {
    const lexicon::Transcoded result = transcodeUtf8Dictionary(GetParam().utf8);
    EXPECT_EQ(result.bytes, cp(GetParam().cp1251));
    EXPECT_EQ(result.linesDropped, GetParam().dropped);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, TranscodeTest,
    ::testing::ValuesIn(std::vector<TranscodeCase>{
        {"LinesAndMarker", "дор!ога\r\nмолок!о@\r\nпосле\r\n", "дор!ога\r\nмолок!о@\r\n", 0},
        {"ByteOrderMarkLeftOut", "\xEF\xBB\xBFк!от@", "к!от@\r\n", 0},
        {"LoneCrEndsALine", "к!от\rс!ад@", "к!от\r\nс!ад@\r\n", 0},
        {"LoneLfKeptInTheLine", "к!о\nт@\r\n", "к!о\nт@\r\n", 0},
        {"LfEndsLinesWithoutCr", "к!от\nс!ад@\nпосле\n", "к!от\r\nс!ад@\r\n", 0},
        {"LineWithAForeignCharacterLeftOut", "к!от\r\n中!文\r\nс!ад@\r\n", "к!от\r\nс!ад@\r\n", 1},
        {"MarkerLineLeftOutMovesTheMarkerUp", "к!от\r\nс!ад\r\n中@\r\nпосле\r\n",
         "к!от\r\nс!ад@\r\n", 1},
        {"EmptyLinesKept", "\r\nк!от@", "\r\nк!от@\r\n", 0},
    }),
    testing_support::rowName);
// clang-format on

TEST(TranscodeTest, CountsEveryLeftOutLineAndNamesTheFirstCharacter) {
    // Two lines are left out, for the emoji and for "中"; the character reported is that of the
    // earlier line.
    const auto result = transcodeUtf8Dictionary("\xF0\x9F\x98\x80\r\n中\r\nк!от@");
    EXPECT_EQ(result.linesDropped, 2u);
    EXPECT_EQ(result.firstDropped, U'\U0001F600');
}

// A UTF-8 dictionary and its Windows-1251 twin load to the same word list.
TEST(Utf8DictionaryTest, LoadsLikeItsWindows1251Twin) {
    // Four entries come before the end of the list: a word, an empty line, a word with spaces
    // around it and the marked word. The fifth line must not load.
    const std::string text = "абаж!ур\r\n\r\n  дор!ога \r\nкот!ёнок@\r\nне читается\r\n";
    TempDir folder;
    {
        std::ofstream(folder / "utf8.txt", std::ios::binary) << "\xEF\xBB\xBF" << text;
        std::ofstream(folder / "cp1251.txt", std::ios::binary) << cp(text);
    }
    const lexicon::LoadResult utf8 = lexicon::loadDictionary(folder / "utf8.txt");
    const lexicon::LoadResult cp1251 = lexicon::loadDictionary(folder / "cp1251.txt");
    ASSERT_TRUE(utf8.ok());
    ASSERT_TRUE(cp1251.ok());
    // The flags show that the two files took different ways; without them, equal lists could come
    // from one and the same path.
    EXPECT_TRUE(utf8.utf8);
    EXPECT_FALSE(cp1251.utf8);
    // Both sizes are asserted first, since the loop reads entries 0 to 3 of either list.
    ASSERT_EQ(utf8.glossary.size(), 4u);
    ASSERT_EQ(cp1251.glossary.size(), 4u);
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(utf8.glossary[i], cp1251.glossary[i]) << i;
}

}  // namespace
