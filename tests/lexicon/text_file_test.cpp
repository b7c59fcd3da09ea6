#include "lexicon/text_file.h"

#include "../support/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
    std::size_t entriesIn(const fs::path& d) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(d), fs::directory_iterator()));
    }
    testing_support::TempDir dir_;
};

TEST_F(TextFileTest, WriteReplacesTheFileWholeAndLeavesNoTemporary) {
    const fs::path target = dir_ / "stih.txt";
    ASSERT_EQ(lexicon::writeWholeFile(target, "old, longer text\r\n"), FileError::None);
    ASSERT_EQ(lexicon::writeWholeFile(target, std::string("new\0\xFF\r\n", 7)), FileError::None);
    EXPECT_EQ(read(target), std::string("new\0\xFF\r\n", 7));
    EXPECT_EQ(entriesIn(dir_.path()), 1u);
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const fs::path target = dir_ / "stih.txt";
    ASSERT_EQ(lexicon::writeWholeFile(target, "keep me"), FileError::None);
    fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(lexicon::writeWholeFile(target, "lost"), FileError::NotWritable);
    fs::permissions(dir_.path(), fs::perms::owner_all);
    EXPECT_EQ(read(target), "keep me");
}

TEST_F(TextFileTest, WritingOverAFolderOrIntoAMissingFolderFails) {
    fs::create_directory(dir_ / "folder");
    EXPECT_EQ(lexicon::writeWholeFile(dir_ / "folder", "x"), FileError::IsFolder);
    EXPECT_EQ(lexicon::writeWholeFile(dir_ / "no" / "such.txt", "x"), FileError::NotWritable);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
}

TEST_F(TextFileTest, WriteKeepsTheOldFilesPermissions) {
    const fs::path target = dir_ / "dict.txt";
    std::ofstream(target) << "a";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(lexicon::writeWholeFile(target, "b"), FileError::None);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(TextFileTest, WritesAFileWhoseNameIsAsLongAsAllowed) {
    const fs::path target = dir_.path() / std::string(255, 'n');
    ASSERT_EQ(lexicon::writeWholeFile(target, "one"), FileError::None);
    ASSERT_EQ(lexicon::writeWholeFile(target, "two"), FileError::None);
    EXPECT_EQ(read(target), "two");
}

TEST_F(TextFileTest, ReadReportsMissingAndFolder) {
    std::string s;
    EXPECT_EQ(lexicon::readWholeFile(dir_ / "missing", s), FileError::NoSuchFile);
    EXPECT_EQ(lexicon::readWholeFile(dir_.path(), s), FileError::IsFolder);
}

}  // namespace
