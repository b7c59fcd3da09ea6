// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/dictionary_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "../support/as_nobody.h"
#include "../support/table_rows.h"
#include "../support/temp_dir.h"

namespace {

using testing_support::PrintTo;

namespace fs = std::filesystem;
using lexicon::LoadResult;

// Checks the reading of a dictionary, first from bytes in memory with `parseDictionary`, then from
// disk with `loadDictionary`. `entriesOf` copies a glossary into a vector of strings, so that a
// test can compare the whole list at once; it runs up to and including `GlossaryLast`, and so
// gives an empty vector when that is -1. The fixture files cover successful loads, and files made
// in a temporary folder cover the failures, which come back as an error value with an empty list.
std::vector<std::string> entriesOf(const lexicon::Glossary& list) {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i <= list.GlossaryLast(); ++i) out.emplace_back(list[i]);
    return out;
}

struct ParseCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> entries;
};

class ParseDictionaryTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDictionaryTest, ReadsEntriesUpToTheMarkerLine) {
    const auto list = lexicon::parseDictionary(GetParam().bytes);
    EXPECT_EQ(entriesOf(list), GetParam().entries);
    // The size is cast before 1 is taken off, so a row with no entries expects -1 and not a huge
    // unsigned number.
    EXPECT_EQ(list.GlossaryLast(), static_cast<std::int32_t>(GetParam().entries.size()) - 1);
}

// A line end closes a line and does not open another: "a\r\nb\r\n" is two entries, "\r\n" one
// empty entry, and no bytes at all no entry. LF ends lines only in a file without any CR; in
// "a\r\nb\nc@" the second entry is "b\nc". The marker's line is itself an entry, even when the "@"
// stands alone and leaves it empty.
INSTANTIATE_TEST_SUITE_P(
    MarkerRules, ParseDictionaryTest,
    ::testing::Values(
        ParseCase{"MarkerOnThirdOfThree", "a\r\nb\r\nc@\r\n", {"a", "b", "c"}},
        ParseCase{"MarkerOnSecondOfFive", "a\r\nb@\r\nc\r\nd\r\ne@\r\n", {"a", "b"}},
        ParseCase{"NoMarkerReadsToEnd", "a\r\nb\r\nc\r\nd\r\n", {"a", "b", "c", "d"}},
        ParseCase{"MarkerAloneGivesEmptyLastEntry", "a\r\n@\r\n", {"a", ""}},
        ParseCase{"AtInsideLineIsOrdinary", "a@b\r\nc@", {"a@b", "c"}},
        ParseCase{"OnlyOneAtRemoved", "a@@\r\n", {"a@"}},
        ParseCase{"EmptyLinesAndSpacesKept", " a \r\n\r\nb@", {" a ", "", "b"}},
        ParseCase{"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
        ParseCase{"CrLfAfterLastLineAddsNothing", "a\r\nb\r\n", {"a", "b"}},
        ParseCase{"LfOnlyEndsLines", "a\nb@\nc\n", {"a", "b"}},
        ParseCase{"LfOnlyLastLineWithoutEnd", "a\n\nb", {"a", "", "b"}},
        ParseCase{"LfOnlyMarkerAlone", "a\n@\n", {"a", ""}},
        ParseCase{"LfInsideCrLfFileIsOrdinary", "a\nb@\r\n", {"a\nb"}},
        ParseCase{"LfAfterLastCrIsOrdinary", "a\r\nb\nc@", {"a", "b\nc"}},
        ParseCase{"LoneCrEndsLines", "a\rb@\rc", {"a", "b"}},
        ParseCase{"OnlyCrLfIsOneEmptyEntry", "\r\n", {""}},
        ParseCase{"NothingGivesNoEntry", "", {}},
        ParseCase{"NulBytesAreOrdinary", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}}),
    testing_support::rowName);

fs::path dataFile(const char* name) { return fs::path(STIHOPLET_TEST_DATA) / name; }

struct FixtureCase {
    const char* file;
    std::vector<std::string> entries;
    // Names the row by its file in a failure message, in place of a dump of its entries, some of
    // which are not readable text.
    friend void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }
};

class DictionaryFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(DictionaryFixtureTest, LoadsByteForByte) {
    const LoadResult result = lexicon::loadDictionary(dataFile(GetParam().file));
    ASSERT_TRUE(result.ok()) << lexicon::errorName(result.error);
    EXPECT_EQ(entriesOf(result.glossary), GetParam().entries);
}

// CR, LF, "@" and "!" lie below 0x80, so these 128 bytes stay one line and hold no marker and no
// stress mark.
std::string highBytes() {
    std::string s;
    for (int b = 0x80; b <= 0xFF; ++b) s += static_cast<char>(b);
    return s;
}

// Each list has a "!" somewhere, because a file without one is refused with NoStressMarks. That is
// why "!x" stands beside the high bytes.
INSTANTIATE_TEST_SUITE_P(Files, DictionaryFixtureTest,
                         ::testing::Values(FixtureCase{"dict_cr_only.txt", {"abc", "d!ef", "gh"}},
                                           FixtureCase{"dict_lf_only.txt",
                                                       {"one", "t!wo", "three"}},
                                           FixtureCase{"dict_no_final_end.txt",
                                                       {"\xEC!\xE0\xEC\xE0", "\xF0!\xE0\xEC\xE0"}},
                                           FixtureCase{"dict_high_bytes.txt", {highBytes(), "!x"}}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so the extension goes and other characters become "_":
                             // "dict_cr_only.txt" gives "dict_cr_only".
                             std::string name = fs::path(info.param.file).stem().string();
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

class LoadFailureTest : public ::testing::Test {
protected:
    testing_support::TempDir dir_;
};

TEST_F(LoadFailureTest, FailuresComeBackAsValues) {
    fs::create_directory(dir_ / "folder.txt");
    // Opening the stream and closing it leaves a file of 0 bytes, which is NoLines and not a
    // missing file.
    std::ofstream(dir_ / "empty.txt").close();
    // The one "!" lies after the marker line, which ends the list.
    std::ofstream(dir_ / "unmarked.txt", std::ios::binary) << "a\r\nb@\r\nc!d\r\n";
    // The same with LF ends: were LF not seen as a line end here, "c!d" would belong to the list
    // and the file would load.
    std::ofstream(dir_ / "unmarked_lf.txt", std::ios::binary) << "a\nb@\nc!d\n";

    struct {
        fs::path path;
        lexicon::FileError error;
    } const cases[] = {
        {dir_ / "missing.txt", lexicon::FileError::NoSuchFile},
        {dir_ / ".txt", lexicon::FileError::NoSuchFile},
        {dir_ / "folder.txt", lexicon::FileError::IsFolder},
        {dir_ / "empty.txt", lexicon::FileError::NoLines},
        {dir_ / "unmarked.txt", lexicon::FileError::NoStressMarks},
        {dir_ / "unmarked_lf.txt", lexicon::FileError::NoStressMarks},
    };
    // The checks in the loop do not stop the test, so one run shows each case that fails, by its
    // path.
    for (const auto& c : cases) {
        const LoadResult result = lexicon::loadDictionary(c.path);
        EXPECT_EQ(result.error, c.error) << c.path;
        EXPECT_FALSE(result.ok());
        // A list that failed to load must be empty, also where lines were read before the fault
        // was found, as in "unmarked.txt".
        EXPECT_TRUE(result.glossary.empty());
    }
}

TEST_F(LoadFailureTest, UnreadableFileIsReported) {
    // Root reads every file: the test runs again as an ordinary user.
    if (::geteuid() == 0) {
        EXPECT_TRUE(testing_support::passesAsNobody());
        // Root must not go on: the permissions below would not stop it from reading the file.
        return;
    }
    const fs::path locked = dir_ / "locked.txt";
    std::ofstream(locked) << "a@\r\n";
    // The order matters: the file is written while it can still be opened, and only then loses its
    // permissions.
    fs::permissions(locked, fs::perms::none);
    EXPECT_EQ(lexicon::loadDictionary(locked).error, lexicon::FileError::NotReadable);
}

TEST(GlossaryTest, CopyKeepsEntriesAfterTheOriginalIsGone) {
    lexicon::Glossary copy;
    {
        const auto list = lexicon::parseDictionary("short\r\nw@");
        // `list` is const, so this copies and cannot move. It is gone when the block ends, before
        // the copy is read, so entries that still pointed into its storage could not pass for a
        // true copy.
        copy = list;
    }
    EXPECT_EQ(entriesOf(copy), (std::vector<std::string>{"short", "w"}));
}

}  // namespace
