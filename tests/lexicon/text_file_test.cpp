// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/files/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/special_files.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using lexicon::FileError;

// Checks lexicon::readWholeFile on real files of several kinds, made in each test's own temporary
// folder. Without a FileKinds argument, pipes, devices and sockets are refused with an error
// naming the kind; with StreamsToo, a pipe or a device is read to its end. The pipe test needs a
// second thread to write, and the terminal test a child process without a terminal.
class TextFileTest : public ::testing::Test {
protected:
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; after a
    // failed read the caller's comparison still runs.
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
    // The length is given because the second byte is zero: without it the string would stop at
    // "a".
    const std::string bytes("a\0\xFF\r\nb\rc\n\x98", 10);
    // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file closed before it is read.
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(read(file), bytes);
}

TEST_F(TextFileTest, ReadsAFileLargerThanOneReadGives) {
    const fs::path file = dir_ / "big.txt";
    std::string bytes;
    // Numbered lines, so that a block lost, repeated or out of order changes the text.
    for (int i = 0; bytes.size() < 300'000; ++i) bytes += std::to_string(i) + "\r\n";
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(read(file), bytes);
}

TEST_F(TextFileTest, ReadReportsMissingAndFolder) {
    std::string s;
    EXPECT_EQ(lexicon::readWholeFile(dir_ / "missing", s), FileError::NoSuchFile);
    EXPECT_EQ(lexicon::readWholeFile(dir_.path(), s), FileError::IsFolder);
}

using testing_support::Special;

struct SpecialCase {
    const char* name;
    Special kind;
    FileError error;
};
using testing_support::PrintTo;

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from TextFileTest.
class SpecialFileTest : public TextFileTest, public ::testing::WithParamInterface<SpecialCase> {};

// Refused at once, a pipe without a writer too: opening it does not wait.
TEST_P(SpecialFileTest, IsRefusedByARegularRead) {
    const fs::path file = dir_ / "dict.txt";
    ASSERT_TRUE(testing_support::makeSpecial(GetParam().kind, file));
    std::string s = "before";
    EXPECT_EQ(lexicon::readWholeFile(file, s), GetParam().error);
    // A refused read must leave the file in place and of the same kind.
    EXPECT_TRUE(testing_support::isSpecial(GetParam().kind, file));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileTest,
                         ::testing::ValuesIn(std::vector<SpecialCase>{
                             {"NamedPipe", Special::Pipe, FileError::IsPipe},
                             {"Device", Special::Device, FileError::IsDevice},
                             {"Socket", Special::Socket, FileError::IsSocket},
                         }),
                         testing_support::rowName);

// The command line may read a pipe: to its end, however long.
TEST_F(TextFileTest, AStreamReadTakesAPipeToItsEnd) {
    const fs::path pipe = dir_ / "pipe";
    ASSERT_TRUE(testing_support::makeSpecial(Special::Pipe, pipe));
    std::string bytes;
    for (int i = 0; bytes.size() < 200'000; ++i) bytes += "w" + std::to_string(i) + "\r\n";
    bytes += "end@";
    // Opening a pipe for writing waits for a reader, so writing from the test's own thread would
    // never get as far as the read.
    std::thread writer([&] {
        const int fd = ::open(pipe.c_str(), O_WRONLY);
        for (std::size_t done = 0; fd >= 0 && done < bytes.size();) {
            // write may take fewer bytes than offered, so `done` advances by what it returned.
            const ssize_t n =
                ::write(fd, bytes.data() + done, std::min<std::size_t>(4096, bytes.size() - done));
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        // The reader meets the end of the pipe only once the write end is closed.
        if (fd >= 0) ::close(fd);
    });
    std::string s;
    // EXPECT, because leaving the test here would destroy a thread not yet joined, which
    // terminates the program.
    EXPECT_EQ(lexicon::readWholeFile(pipe, s, lexicon::FileKinds::StreamsToo), FileError::None);
    writer.join();
    EXPECT_EQ(s, bytes);
}

// A program started from a menu has no terminal: /dev/tty then cannot be
// opened, with the error a socket gives, and is still named a device.
TEST_F(TextFileTest, TheTerminalWithoutOneIsADevice) {
    const fs::path link = dir_ / "dict.txt";
    ASSERT_EQ(::symlink("/dev/tty", link.c_str()), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A session of its own has no controlling terminal.
        if (::setsid() < 0) ::_exit(2);
        // A failed EXPECT in the child would not reach the parent's results, so failures are
        // counted and handed over as the exit status.
        int failures = 0;
        for (const fs::path& path : {link, fs::path("/dev/tty")}) {
            for (const auto kinds :
                 {lexicon::FileKinds::RegularOnly, lexicon::FileKinds::StreamsToo}) {
                std::string s;
                if (lexicon::readWholeFile(path, s, kinds) != FileError::IsDevice) ++failures;
            }
        }
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only if the child exited by itself; one killed by a signal
    // fails here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "reads that did not say a device";
}

TEST_F(TextFileTest, AStreamReadTakesADeviceAndAFile) {
    std::string s = "before";
    EXPECT_EQ(lexicon::readWholeFile("/dev/null", s, lexicon::FileKinds::StreamsToo),
              FileError::None);
    // An empty source replaces the old text with nothing.
    EXPECT_EQ(s, "");
    const fs::path file = dir_ / "dict.txt";
    std::ofstream(file, std::ios::binary) << "a@";
    EXPECT_EQ(lexicon::readWholeFile(file, s, lexicon::FileKinds::StreamsToo), FileError::None);
    EXPECT_EQ(s, "a@");
    EXPECT_EQ(lexicon::readWholeFile(dir_.path(), s, lexicon::FileKinds::StreamsToo),
              FileError::IsFolder);
}

}  // namespace
