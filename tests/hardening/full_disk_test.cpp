// A full disk: writing a verse, dictionary or scheme file that does not fit
// fails with NotWritable instead of a crash or a silent short file. The
// child process runs under a file-size limit, with the signal that the limit
// raises ignored, as a disk that fills up answers a write with an error.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "lexicon/add_word.h"
#include "lexicon/text_file.h"
#include "scheme/scheme_state.h"
#include "scheme/scheme_file.h"
#include "support/plain_writer.h"
#include "support/temp_dir.h"

namespace {

using lexicon::FileError;
using testing_support::PlainWriter;
using testing_support::TempDir;

constexpr rlim_t kRoomLeft = 4096;

// Runs `write` in a child whose files may not grow past kRoomLeft bytes and
// returns the error it met, or nothing when the child did not finish.
std::optional<FileError> underFullDisk(const std::function<FileError()>& write) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kRoomLeft, kRoomLeft};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(100);
        ::_exit(static_cast<int>(write()));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 100) return std::nullopt;
    return static_cast<FileError>(WEXITSTATUS(status));
}

TEST(FullDisk, AVerseFileThatDoesNotFitIsNotWritable) {
    TempDir folder;
    const auto path = folder / "stih.txt";
    const std::string verses(64 * 1024, 'a');
    PlainWriter writer;
    const auto error = underFullDisk([&] { return writer.write(path, verses); });
    ASSERT_TRUE(error.has_value()) << "the child did not finish";
    EXPECT_EQ(*error, FileError::NotWritable);
}

TEST(FullDisk, AFileThatFitsIsWritten) {
    TempDir folder;
    const auto path = folder / "stih.txt";
    const std::string verses(kRoomLeft / 2, 'a');
    PlainWriter writer;
    const auto error = underFullDisk([&] { return writer.write(path, verses); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, FileError::None);
    EXPECT_EQ(std::filesystem::file_size(path), verses.size());
}

TEST(FullDisk, AWordAddedToALargeDictionaryIsNotWritable) {
    TempDir folder;
    const auto path = folder / "cool.txt";
    std::string old;
    while (old.size() < 2 * kRoomLeft) old += "word\r\n";
    const std::string bytes = lexicon::addWordTo(old, "new");
    PlainWriter writer;
    const auto error = underFullDisk([&] { return writer.write(path, bytes); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, FileError::NotWritable);
}

TEST(FullDisk, ASchemeThatDoesNotFitIsNotWritable) {
    TempDir folder;
    const auto path = folder / "full.sch";
    auto module = std::make_unique<scheme::Module1>();
    module->StrCount = scheme::kCapacity;  // 13,000 bytes of records
    PlainWriter writer;
    const auto error = underFullDisk([&] { return scheme::SaveScheme(*module, path, writer); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, FileError::NotWritable);
}

}  // namespace
