// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/add_word.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../support/cp1251_literal.h"
#include "../support/special_files.h"
#include "../support/table_rows.h"
#include "../support/temp_dir.h"
#include "lexicon/files/text_file.h"

namespace {

using testing_support::PrintTo;

using testing_support::cp;

// Checks the adding of a word at three levels: the bytes that `addWordTo` returns, the words that
// `refuseWord` turns away, and the whole command `addWordToFile`. The first two need no file. The
// third puts a file, a folder, a pipe or nothing at a path in a temporary folder, passes in the
// typed word as Windows-1251, and hands over a writer that records the call and leaves the disk
// alone. The bytes recorded there and the fields of the outcome are then compared with the row's.
std::string highBytes() {
    std::string s;
    for (int b = 0x80; b <= 0xFF; ++b) s += static_cast<char>(b);
    return s;
}

struct AddCase {
    const char* name;
    std::string oldFile;
    std::string word;
    std::string newFile;
};

class AddWordTest : public ::testing::TestWithParam<AddCase> {};

// The whole file is compared byte for byte, so a changed line end or a marker left on an old line
// fails the row just as a lost word does.
TEST_P(AddWordTest, KeepsEveryLineAndMarksTheWord) {
    EXPECT_EQ(lexicon::addWordTo(GetParam().oldFile, GetParam().word), GetParam().newFile);
}

// An "@" at the end of a line is the marker, and one is taken off each old line: "a@@", "b@"
// become "a@", "b", and then "w@" follows. A CR anywhere makes LF an ordinary byte, so "a\nb@\r"
// is one line, "a\nb"; only a file with LF and no CR keeps LF ends. Empty lines at the front go,
// but a file with nothing else still gets one empty line before the word. The row with a NUL gives
// its lengths, 4 and 9, because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, AddWordTest,
    ::testing::Values(
        AddCase{"MarkerOnSecondOfTwo", cp("к!от\r\nд!ом@"), cp("с!ад"),
                cp("к!от\r\nд!ом\r\nс!ад@\r\n")},
        AddCase{"CrLfAfterMarkerAddsNoEmptyLine", "a\r\nb@\r\n", "w", "a\r\nb\r\nw@\r\n"},
        AddCase{"MarkerAloneAfterALineStaysEmpty", "a\r\n@\r\n", "w", "a\r\n\r\nw@\r\n"},
        AddCase{"OnlyEmptyLines", "\r\n\r\n\r\n", "w", "\r\nw@\r\n"},
        AddCase{"OnlyMarker", "@", "w", "\r\nw@\r\n"},
        AddCase{"OnlyMarkerWithLineEnd", "@\r\n", "w", "\r\nw@\r\n"},
        AddCase{"EmptyFile", "", "w", "\r\nw@\r\n"},
        AddCase{"LeadingEmptyLinesLost", "\r\n\r\na\r\nb@", "w", "a\r\nb\r\nw@\r\n"},
        AddCase{"EmptyLinesInsideKept", "a\r\n\r\n\r\nb@", "w", "a\r\n\r\n\r\nb\r\nw@\r\n"},
        AddCase{"LinesAfterMarkerKeptWithoutTheirAt", "a@\r\nb\r\nc@\r\n", "w",
                "a\r\nb\r\nc\r\nw@\r\n"},
        AddCase{"OnlyOneAtRemoved", "a@@\r\nb@", "w", "a@\r\nb\r\nw@\r\n"},
        AddCase{"AtInsideLineKept", "a@b\r\n@c@", "w", "a@b\r\n@c\r\nw@\r\n"},
        AddCase{"LoneCrEndsLines", "a\rb@\rc", "w", "a\r\nb\r\nc\r\nw@\r\n"},
        AddCase{"LastLineWithoutEnd", "a\r\nb", "w", "a\r\nb\r\nw@\r\n"},
        AddCase{"SpacesKept", " a \t\r\n", " w ", " a \t\r\n w @\r\n"},
        AddCase{"HighBytesAndLoneLfKept", highBytes() + "\n" + highBytes() + "@\r\nx", "\x98\xFF",
                highBytes() + "\n" + highBytes() + "\r\nx\r\n\x98\xFF@\r\n"},
        AddCase{"LfEndsKept", "a\nb@\nc\n", "w", "a\nb\nc\nw@\n"},
        AddCase{"LfEndsLastLineWithoutEnd", "a\nb@", "w", "a\nb\nw@\n"},
        AddCase{"LfWithACrIsOrdinary", "a\nb@\r", "w", "a\nb\r\nw@\r\n"},
        AddCase{"NoLineEndAtAllGetsCrLf", "a@", "w", "a\r\nw@\r\n"},
        AddCase{"NulByteKept", std::string("a\0b@", 4), "w", std::string("a\0b\r\nw@\r\n", 9)}),
    testing_support::rowName);

// The same word twice: two entries, and only the later one is the marker.
TEST(AddWordTwiceTest, GivesTwoLinesOnlyTheLastMarked) {
    // The first call gives two lines with the marker on the second; the second call must take that
    // marker off again before it adds its own line.
    const std::string once = lexicon::addWordTo(cp("д!ом@\r\n"), cp("к!от"));
    EXPECT_EQ(lexicon::addWordTo(once, cp("к!от")), cp("д!ом\r\nк!от\r\nк!от@\r\n"));
}

struct WordCase {
    const char* name;
    std::string word;
    bool refused;
};

class RefuseWordTest : public ::testing::TestWithParam<WordCase> {};

// A refused word must also carry the reason. The inner check is skipped when there is no refusal,
// as an empty optional may not be read; a refusal missing by mistake has already failed the line
// before.
TEST_P(RefuseWordTest, RefusesLineBreaksOnly) {
    const auto refusal = lexicon::refuseWord(GetParam().word);
    EXPECT_EQ(refusal.has_value(), GetParam().refused);
    if (refusal) {
        EXPECT_EQ(*refusal, lexicon::WordRefusal::LineBreak);
    }
}

// A CR or LF would split the word into two dictionary lines, wherever in the word it stands. An
// "@" or a space does not, so " a@b " is accepted as it is.
INSTANTIATE_TEST_SUITE_P(Words, RefuseWordTest,
                         ::testing::Values(WordCase{"Plain", cp("к!от"), false},
                                           WordCase{"AtAndSpacesInside", " a@b ", false},
                                           WordCase{"HighBytes", highBytes(), false},
                                           WordCase{"CrLfInside", "a\r\nb", true},
                                           WordCase{"LoneCrInside", "a\rb", true},
                                           WordCase{"LoneLfInside", "a\nb", true},
                                           WordCase{"LfAtEnd", "ab\n", true},
                                           WordCase{"CrAtStart", "\rab", true}),
                         testing_support::rowName);

// ---- the whole command: the file read, the word checked, the bytes written ----

using lexicon::FileError;
using lexicon::WriteResult;

// Records what it is asked to write, writes nothing, and answers as told.
class AnsweringWriter final : public lexicon::FileWriter {
public:
    explicit AnsweringWriter(WriteResult answer) : answer_(answer) {}
    // Path and bytes are copied on each call, so they can be read after the caller's own are gone.
    // The two lists grow together: `paths[i]` belongs to `written[i]`.
    WriteResult write(const std::filesystem::path& path, const std::string& bytes) override {
        paths.push_back(path);
        written.push_back(bytes);
        return answer_;
    }
    std::vector<std::filesystem::path> paths;
    std::vector<std::string> written;

private:
    WriteResult answer_;
};

// What stands at the path before the command runs. A new kind needs its own branch in the switch
// of the test body.
enum class Dictionary { File, Missing, Folder, Pipe };

struct AddToFileCase {
    const char* name;
    Dictionary kind;
    std::string oldFile;                 // with Dictionary::File
    std::string typed;                   // UTF-8, as the prompt gives it
    WriteResult answer;                  // the writer's
    // A write that fails still has bytes here, since the writer was asked; none means that the
    // command must stop before it reaches the writer.
    std::optional<std::string> newFile;  // the bytes handed to the writer; none: no write
    lexicon::AddWordResult expected;
};

class AddWordToFileTest : public ::testing::TestWithParam<AddToFileCase> {
protected:
    // GoogleTest builds a new fixture for each row, so no row finds the file, folder or pipe of
    // another.
    testing_support::TempDir dir_;
};

TEST_P(AddWordToFileTest, ReadsChecksAndWritesOnce) {
    const AddToFileCase& c = GetParam();
    const std::filesystem::path path = dir_ / "dict.txt";
    switch (c.kind) {
        case Dictionary::File:
            // The stream is a temporary that closes at the end of this statement, so the bytes are
            // on file before the command reads them. Binary mode keeps CR and LF as the row gives
            // them.
            std::ofstream(path, std::ios::binary) << c.oldFile;
            break;
        case Dictionary::Missing:
            break;
        case Dictionary::Folder:
            std::filesystem::create_directory(path);
            break;
        case Dictionary::Pipe:
            // Without the pipe the row would run against a missing file and test something else,
            // so a failure here ends it.
            ASSERT_TRUE(testing_support::makeSpecial(testing_support::Special::Pipe, path));
            break;
    }
    AnsweringWriter writer(c.answer);

    // The typed text is converted first and the outcome of that conversion goes in whole, which is
    // how the command can report a character that Windows-1251 lacks.
    const lexicon::AddWordResult result =
        lexicon::addWordToFile(path, lexicon::cp1251::fromUtf8(c.typed), writer);
    EXPECT_EQ(result.ok(), c.expected.ok());
    if (c.newFile) {
        // Exactly one write, to the dictionary's own path. The count is asserted and not just
        // expected, because the next lines read element 0.
        ASSERT_EQ(writer.written.size(), 1u);
        EXPECT_EQ(writer.paths[0], path);
        EXPECT_EQ(writer.written[0], *c.newFile);
    } else {
        EXPECT_TRUE(writer.written.empty());
    }
    // The failures are compared one by one, also those the row does not expect, so a command that
    // stops for the wrong reason fails even where `ok()` agrees.
    EXPECT_EQ(result.readError, c.expected.readError);
    EXPECT_EQ(result.unmappable, c.expected.unmappable);
    EXPECT_EQ(result.refusal, c.expected.refusal);
    EXPECT_EQ(result.written.error, c.expected.written.error);
    EXPECT_EQ(result.written.oldFile, c.expected.written.oldFile);
    // Never created, whatever happened.
    EXPECT_EQ(std::filesystem::exists(path), c.kind != Dictionary::Missing);
}

// The default value does two jobs: the writer's answer when all went well, and the `written` part
// of an outcome in which no write took place.
const WriteResult kWritten;
// The second argument must come through the command unchanged: the test compares `oldFile` as well
// as the error.
const WriteResult kNoRoom(FileError::NoRoom, WriteResult::Old::Kept);

// How the command ended: at most one failure set.
lexicon::AddWordResult ended(FileError readError, bool unmappable = false,
                             std::optional<lexicon::WordRefusal> refusal = std::nullopt,
                             WriteResult written = {}) {
    lexicon::AddWordResult result;
    result.readError = readError;
    result.unmappable = unmappable;
    result.refusal = refusal;
    result.written = written;
    return result;
}
lexicon::AddWordResult notRead(FileError error) { return ended(error); }
const lexicon::AddWordResult kAdded = ended(FileError::None);
const lexicon::AddWordResult kUnmappable = ended(FileError::None, true);
const lexicon::AddWordResult kLineBreak =
    ended(FileError::None, false, lexicon::WordRefusal::LineBreak);
// Built from `kNoRoom`, so it must stay below it: constants at this level are set up in the order
// in which they stand.
const lexicon::AddWordResult kNotWritten = ended(FileError::None, false, std::nullopt, kNoRoom);

// The word is written in the encoding of the file: "№" goes back to UTF-8 in a UTF-8 file, while
// "kot@", which is plain ASCII, counts as Windows-1251 and takes "ёж" as B8 E6. That file has no
// line end either, so it gets CR LF. The pipe row expects an error value, so the command must not
// sit waiting for a pipe that nobody writes to.
INSTANTIATE_TEST_SUITE_P(Commands, AddWordToFileTest,
                         ::testing::ValuesIn(std::vector<AddToFileCase>{
                             {"Windows1251File", Dictionary::File, cp("к!от\r\nд!ом@\r\n"), "с!ад",
                              kWritten, cp("к!от\r\nд!ом\r\nс!ад@\r\n"), kAdded},
                             {"Utf8FileGetsTheWordInUtf8", Dictionary::File, "к!от\r\nд!ом@\r\n",
                              "с!ад №1", kWritten, "к!от\r\nд!ом\r\nс!ад №1@\r\n", kAdded},
                             {"Utf8FileWithLfEnds", Dictionary::File, "к!от\nд!ом@\n", "с!ад",
                              kWritten, "к!от\nд!ом\nс!ад@\n", kAdded},
                             {"Windows1251FileWithLfEnds", Dictionary::File, cp("к!от\nд!ом@\n"),
                              "с!ад", kWritten, cp("к!от\nд!ом\nс!ад@\n"), kAdded},
                             {"AsciiFileTakesWindows1251", Dictionary::File, "kot@", "ёж", kWritten,
                              "kot\r\n\xB8\xE6@\r\n", kAdded},
                             {"MissingFileIsNotCreated", Dictionary::Missing, "", "с!ад", kWritten,
                              std::nullopt, notRead(FileError::NoSuchFile)},
                             {"Folder", Dictionary::Folder, "", "с!ад", kWritten, std::nullopt,
                              notRead(FileError::IsFolder)},
                             {"NamedPipe", Dictionary::Pipe, "", "с!ад", kWritten, std::nullopt,
                              notRead(FileError::IsPipe)},
                             {"CharacterOutsideWindows1251", Dictionary::File, cp("к!от@"), "л中с",
                              kWritten, std::nullopt, kUnmappable},
                             {"LineBreakInTheWord", Dictionary::File, cp("к!от@"), "л!ес\nс!ад",
                              kWritten, std::nullopt, kLineBreak},
                             {"FailedWrite", Dictionary::File, cp("к!от@"), "л!ес", kNoRoom,
                              cp("к!от\r\nл!ес@\r\n"), kNotWritten},
                         }),
                         testing_support::rowName);

}  // namespace
