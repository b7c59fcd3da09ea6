/*
 * Checks whole-file reading inside a temporary folder: bytes come back unchanged, and a missing
 * path and a folder each give their own error code.
 */
#include "lexicon/text_file.h"

#include "../support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using lexicon::FileError;

class TextFileTest : public ::testing::Test {
protected:
    std::string read(const fs::path& p) {
        std::string s;
        EXPECT_EQ(lexicon::readWholeFile(p, s), FileError::None);
        return s;
    }
    testing_support::TempDir dir_;
};

// Written here with an ofstream; the program's writer has tests of its own
// with the windows.
TEST_F(TextFileTest, ReadsEveryByteAsItIs) {
    const fs::path file = dir_ / "dict.txt";
    // The explicit length keeps the zero byte and all after it; a plain C string would end at "a".
    const std::string bytes("a\0\xFF\r\nb\rc\n\x98", 10);
    // Binary mode keeps "\n" from becoming "\r\n" on Windows. The unnamed stream closes with this
    // statement, before the read.
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(read(file), bytes);
}

TEST_F(TextFileTest, ReadReportsMissingAndFolder) {
    std::string s;
    EXPECT_EQ(lexicon::readWholeFile(dir_ / "missing", s), FileError::NoSuchFile);
    EXPECT_EQ(lexicon::readWholeFile(dir_.path(), s), FileError::IsFolder);
}

}  // namespace
