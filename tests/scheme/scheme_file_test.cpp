// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/scheme_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "lexicon/files/file_writer.h"
#include "lexicon/files/text_file.h"
#include "scheme/module_state.h"
#include "support/cp1251_literal.h"
#include "support/plain_writer.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"

namespace {

using testing_support::PrintTo;

namespace fs = std::filesystem;
using lexicon::FileError;
using scheme::kFalse;
using scheme::kTrue;
using scheme::Module1;
using scheme::StrParam;
using scheme_testing::busyModule;
using scheme_testing::sameModule;
using testing_support::cp;

// Checks how a scheme is stored as bytes and how it travels between a module and a file. Byte
// tables pin down a single record in both directions, a writer that records its calls shows what
// SaveScheme hands over, and the disk tests save and load real files. Modules start out full of
// unrelated values and are compared whole, so a change outside the loaded lines shows. Files for
// the loading tests are put together by hand, without encodeScheme, so that an error shared by the
// encoder and the decoder cannot hide.
std::string bytesOf(std::initializer_list<unsigned char> list) {
    return std::string(list.begin(), list.end());
}

// Takes the label as it stands, without padding, so the caller must pass five bytes where the line
// is to be encoded or compared with a loaded one.
StrParam lineOf(int slog, int ritm, int sdvig, const std::string& label, std::int16_t rifmed) {
    StrParam line;
    line.Slog = static_cast<std::int16_t>(slog);
    line.Ritm = static_cast<std::int16_t>(ritm);
    line.Sdvig = static_cast<std::int16_t>(sdvig);
    line.Rifma = label;
    line.Rifmed = rifmed;
    return line;
}

::testing::AssertionResult sameLine(const StrParam& a, const StrParam& b) {
    // Compares the five fields and prints both lines on failure, where sameModule would name just
    // the index.
    if (a.Slog == b.Slog && a.Ritm == b.Ritm && a.Sdvig == b.Sdvig && a.Rifma == b.Rifma &&
        a.Rifmed == b.Rifmed) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.Slog << ", " << a.Ritm << ", " << a.Sdvig << ", '" << a.Rifma << "', "
           << a.Rifmed << ") vs (" << b.Slog << ", " << b.Ritm << ", " << b.Sdvig << ", '"
           << b.Rifma << "', " << b.Rifmed << ")";
}

// ---- one record ----

struct RecordCase {
    const char* name;
    int slog, ritm, sdvig;
    const char* label;  // UTF-8, padded before use
    std::int16_t rifmed;
    std::string bytes;
};

class RecordTest : public ::testing::TestWithParam<RecordCase> {
protected:
    // cp comes before padLabel, so the padding counts one byte per letter: "ой" is two bytes and
    // gets three blanks.
    StrParam line() const {
        const RecordCase& c = GetParam();
        return lineOf(c.slog, c.ritm, c.sdvig, scheme::padLabel(cp(c.label)), c.rifmed);
    }
};

TEST_P(RecordTest, EncodesByteForByte) {
    auto module = busyModule(1);
    module->StrParams[1] = line();
    EXPECT_EQ(scheme::encodeScheme(*module), GetParam().bytes);
}

TEST_P(RecordTest, DecodesEveryFieldAsStored) {
    const scheme::DecodedScheme decoded = scheme::decodeScheme(GetParam().bytes);
    ASSERT_EQ(decoded.lines.size(), 1u);
    EXPECT_TRUE(sameLine(decoded.lines[0], line()));
    EXPECT_EQ(decoded.recordsLeftOut, 0u);
}

// A record is 13 bytes: Slog, Ritm and Sdvig as 16-bit numbers with the low byte first, five label
// bytes, then the flag as another such number. So 256 is stored as 00 01 and -32768 as 00 80. The
// flag is stored as held: kTrue gives FF FF, and a flag of 1 stays 01 00 instead of turning into
// kTrue.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordTest,
    ::testing::ValuesIn(std::vector<RecordCase>{
        {"NineSyllablesFirstOfItsRhyme", 9, 2, 1, "ой", kFalse,
         bytesOf({0x09, 0x00, 0x02, 0x00, 0x01, 0x00, 0xEE, 0xE9, 0x20, 0x20, 0x20, 0x00, 0x00})},
        {"EightSyllablesRhymingLine", 8, 2, 1, "ой", kTrue,
         bytesOf({0x08, 0x00, 0x02, 0x00, 0x01, 0x00, 0xEE, 0xE9, 0x20, 0x20, 0x20, 0xFF, 0xFF})},
        {"NegativeValues", -1, -2, -32768, "ab", kFalse,
         bytesOf({0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x80, 0x61, 0x62, 0x20, 0x20, 0x20, 0x00, 0x00})},
        {"HighAndLowBytesInTheirOrder", 32767, 256, 255, "abcde", kFalse,
         bytesOf({0xFF, 0x7F, 0x00, 0x01, 0xFF, 0x00, 0x61, 0x62, 0x63, 0x64, 0x65, 0x00, 0x00})},
        {"LabelOfHighBytes", 1, 0, 0, "ЯЁяё!", kTrue,
         bytesOf({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xDF, 0xA8, 0xFF, 0xB8, 0x21, 0xFF, 0xFF})},
        {"BlankLabel", 0, 0, 0, "", kFalse,
         bytesOf({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00, 0x00})},
        {"OtherNonZeroFlagKeptAsHeld", 3, 0, 0, "x", 1,
         bytesOf({0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x78, 0x20, 0x20, 0x20, 0x20, 0x01, 0x00})},
    }),
    testing_support::rowName);

// The second record starts right at the fourteenth byte: the format has no header, line count or
// separator, so the number of lines follows from the size alone.
TEST(EncodeScheme, WritesTheLinesInOrderWithNothingBetween) {
    auto module = busyModule(2);
    module->StrParams[1] = lineOf(9, 2, 1, scheme::padLabel(cp("ой")), kFalse);
    module->StrParams[2] = lineOf(8, 2, 1, scheme::padLabel(cp("ой")), kTrue);
    EXPECT_EQ(
        scheme::encodeScheme(*module),
        bytesOf({0x09, 0x00, 0x02, 0x00, 0x01, 0x00, 0xEE, 0xE9, 0x20, 0x20, 0x20, 0x00, 0x00,
                 0x08, 0x00, 0x02, 0x00, 0x01, 0x00, 0xEE, 0xE9, 0x20, 0x20, 0x20, 0xFF, 0xFF}));
}

// The arrays are full here, so this also shows that StrCount, not their content, decides what is
// written.
TEST(EncodeScheme, AnEmptySchemeIsNoBytes) { EXPECT_EQ(scheme::encodeScheme(*busyModule(0)), ""); }

// ---- saving through a writer ----

class RecordingWriter final : public lexicon::FileWriter {
public:
    explicit RecordingWriter(FileError answer) : answer_(answer) {}
    // Touches no disk. The call is recorded even when the answer is a failure, so a test can see
    // what was handed over either way.
    lexicon::WriteResult write(const fs::path& path, const std::string& bytes) override {
        paths.push_back(path);
        written.push_back(bytes);
        return answer_;
    }
    // Grows in step with `written`: the same index in both belongs to the same call.
    std::vector<fs::path> paths;
    std::vector<std::string> written;

private:
    FileError answer_;
};

struct SaveCase {
    const char* name;
    int lines;
    // What the writer returns and SaveScheme must pass on unchanged.
    FileError answer;
};

class SaveSchemeTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveSchemeTest, HandsTheRecordsToTheWriterOnceAndReportsItsAnswer) {
    auto module = busyModule(GetParam().lines);
    RecordingWriter writer(GetParam().answer);
    EXPECT_EQ(scheme::SaveScheme(*module, "dir/stanza.sch", writer).error, GetParam().answer);
    // Exactly one call, whatever the answer: a failed write is not tried again, and a scheme
    // without lines is still written. Fatal, because the lines below read the first entry.
    ASSERT_EQ(writer.written.size(), 1u);
    EXPECT_EQ(writer.paths[0], fs::path("dir/stanza.sch"));
    EXPECT_EQ(writer.written[0], scheme::encodeScheme(*module));
    // Three lines make 3 * 13 = 39 bytes, and none make 0.
    EXPECT_EQ(writer.written[0].size(), GetParam().lines * scheme::kRecordSize);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveSchemeTest,
                         ::testing::ValuesIn(std::vector<SaveCase>{
                             {"Written", 3, FileError::None},
                             {"EmptySchemeWritesAnEmptyFile", 0, FileError::None},
                             {"NotWritable", 2, FileError::NotWritable},
                             {"IsFolder", 1, FileError::IsFolder},
                         }),
                         testing_support::rowName);

// ---- files on disk ----

// The record of the r-th line of a test file, built by hand so that files
// longer than a scheme can hold are possible.
StrParam numberedLine(int r) {
    return lineOf(r, r % 4, -r, scheme::padLabel("n" + std::to_string(r)),
                  r % 2 == 0 ? kTrue : kFalse);
}

// Writes the same layout as encodeScheme but independently of it. The label must already be five
// bytes long, or all later records would be shifted.
std::string recordOf(const StrParam& line) {
    std::string out;
    for (std::int16_t v : {line.Slog, line.Ritm, line.Sdvig}) {
        // The cast to unsigned comes before the mask and the shift, so a negative number gives its
        // two's complement bytes: -6 is 0xFFFA and becomes FA FF.
        out.push_back(static_cast<char>(static_cast<std::uint16_t>(v) & 0xFF));
        out.push_back(static_cast<char>(static_cast<std::uint16_t>(v) >> 8));
    }
    out += line.Rifma;
    out.push_back(static_cast<char>(static_cast<std::uint16_t>(line.Rifmed) & 0xFF));
    out.push_back(static_cast<char>(static_cast<std::uint16_t>(line.Rifmed) >> 8));
    return out;
}

// Records are numbered from 1, like the module's places, so record r should load into place r. The
// extra bytes stand for a piece cut short at the end.
std::string fileOfRecords(int records, std::size_t extraBytes) {
    std::string bytes;
    for (int r = 1; r <= records; ++r) bytes += recordOf(numberedLine(r));
    bytes += std::string(extraBytes, 'z');
    return bytes;
}

class SchemeDiskTest : public ::testing::Test {
protected:
    std::string contents(const fs::path& p) {
        std::string s;
        // Not an ASSERT, which works only in functions returning void. On failure the test goes on
        // with whatever `s` holds.
        EXPECT_EQ(lexicon::readWholeFile(p, s), FileError::None);
        return s;
    }
    testing_support::TempDir dir_;
    testing_support::PlainWriter disk_;
};

TEST_F(SchemeDiskTest, EveryFieldSurvivesSaveAndLoad) {
    auto saved = busyModule(5);
    saved->StrParams[1] = lineOf(9, 2, 1, scheme::padLabel(cp("ой")), kFalse);
    saved->StrParams[2] = lineOf(8, 2, 1, scheme::padLabel(cp("ой")), kTrue);
    saved->StrParams[3] = lineOf(-1, -32768, 32767, "ab   ", kFalse);
    saved->StrParams[4] = lineOf(0, 0, 0, "     ", kTrue);
    saved->StrParams[5] = lineOf(12, 3, 0, cp("ЯЁяё!"), 1);
    const fs::path file = dir_ / "stanza.sch";
    ASSERT_EQ(scheme::SaveScheme(*saved, file, disk_).error, FileError::None);

    // Has more lines than the file, so loading must lower StrCount from 9 to 5.
    auto loaded = busyModule(9);
    // Copied before loading. Just places 1 to 5 and StrCount are then changed, so the groups,
    // words, verse lines and later places must come through the load untouched.
    Module1 expected = *loaded;
    for (int i = 1; i <= 5; ++i) expected.StrParams[i] = saved->StrParams[i];
    expected.StrCount = 5;

    const scheme::LoadSchemeResult result = scheme::LoadScheme(*loaded, file);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.error, FileError::None);
    EXPECT_EQ(result.recordsLeftOut, 0u);
    // Checked line by line first, since this message shows the values that differ.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(sameLine(loaded->StrParams[i], saved->StrParams[i])) << "line " << i;
    }
    EXPECT_TRUE(sameModule(*loaded, expected));
}

// The old file has 65 bytes and the new scheme needs 26. Writing over the start without shortening
// the file would leave 39 old bytes, which would load as three more lines.
TEST_F(SchemeDiskTest, SavingFewerLinesLeavesNoneOfTheOldFileBehind) {
    const fs::path file = dir_ / "stanza.sch";
    ASSERT_EQ(disk_.write(file, fileOfRecords(5, 0)).error, FileError::None);
    auto module = busyModule(2);
    ASSERT_EQ(scheme::SaveScheme(*module, file, disk_).error, FileError::None);
    const std::string now = contents(file);
    EXPECT_EQ(now.size(), 2 * scheme::kRecordSize);
    EXPECT_EQ(now, scheme::encodeScheme(*module));
}

TEST_F(SchemeDiskTest, SavingAnEmptySchemeEmptiesTheFile) {
    const fs::path file = dir_ / "stanza.sch";
    ASSERT_EQ(disk_.write(file, fileOfRecords(3, 0)).error, FileError::None);
    ASSERT_EQ(scheme::SaveScheme(*busyModule(0), file, disk_).error, FileError::None);
    EXPECT_EQ(contents(file), "");
}

struct LoadCase {
    const char* name;
    int records;
    std::size_t extraBytes;
    // How many lines the module should hold afterwards.
    int loaded;
    // Counts whole records beyond the capacity; an incomplete one at the end is not counted.
    std::size_t leftOut;
};

class LoadSchemeTest : public SchemeDiskTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadSchemeTest, LoadsTheWholeRecordsThatFit) {
    const LoadCase& c = GetParam();
    const fs::path file = dir_ / "stanza.sch";
    ASSERT_EQ(disk_.write(file, fileOfRecords(c.records, c.extraBytes)).error, FileError::None);

    auto module = busyModule(3);
    Module1 expected = *module;
    // The expected lines come straight from numberedLine, not from decoding the file.
    for (int i = 1; i <= c.loaded; ++i) expected.StrParams[i] = numberedLine(i);
    expected.StrCount = static_cast<std::int16_t>(c.loaded);

    const scheme::LoadSchemeResult result = scheme::LoadScheme(*module, file);
    // Success is expected in each row: neither a cut-off end nor too many records makes the load
    // fail, and recordsLeftOut alone tells of the surplus.
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.error, FileError::None);
    EXPECT_EQ(result.recordsLeftOut, c.leftOut);
    EXPECT_EQ(module->StrCount, c.loaded);
    EXPECT_TRUE(sameModule(*module, expected));
}

// Three records and one byte are 40 bytes: three lines load and the odd byte is dropped without
// being counted. Twelve bytes hold no whole record and give an empty scheme. With five records
// more than fit, the first ones fill the module and 5 are reported as left out.
INSTANTIATE_TEST_SUITE_P(Files, LoadSchemeTest,
                         ::testing::ValuesIn(std::vector<LoadCase>{
                             {"EmptyFileIsAnEmptyScheme", 0, 0, 0, 0},
                             {"ShorterThanOneRecord", 0, scheme::kRecordSize - 1, 0, 0},
                             {"TrailingPieceIgnored", 3, 1, 3, 0},
                             {"AlmostAnotherRecordIgnored", 2, scheme::kRecordSize - 1, 2, 0},
                             {"AsManyAsFit", scheme::kCapacity, 0, scheme::kCapacity, 0},
                             {"MoreThanFit", scheme::kCapacity + 5, 0, scheme::kCapacity, 5},
                         }),
                         testing_support::rowName);

struct UnreadableCase {
    const char* name;
    // When false, nothing is created and the path stays absent.
    bool makeFolder;
    FileError error;
};

class UnreadableSchemeTest : public SchemeDiskTest,
                             public ::testing::WithParamInterface<UnreadableCase> {};

// A failed load must leave even StrCount alone, unlike an empty file, which loads successfully and
// sets it to 0.
TEST_P(UnreadableSchemeTest, ReadsNothingAndLeavesTheSchemeAsItWas) {
    const fs::path target = dir_ / "stanza.sch";
    if (GetParam().makeFolder) {
        ASSERT_TRUE(fs::create_directory(target));
    }
    auto module = busyModule(4);
    const Module1 before = *module;

    const scheme::LoadSchemeResult result = scheme::LoadScheme(*module, target);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.recordsLeftOut, 0u);
    EXPECT_TRUE(sameModule(*module, before));
}

INSTANTIATE_TEST_SUITE_P(Targets, UnreadableSchemeTest,
                         ::testing::ValuesIn(std::vector<UnreadableCase>{
                             {"NoSuchFile", false, FileError::NoSuchFile},
                             {"Folder", true, FileError::IsFolder},
                         }),
                         testing_support::rowName);

}  // namespace
