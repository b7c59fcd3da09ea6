// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <new>

namespace lexicon {

namespace {

// The most a file may hold: the word list counts its bytes in 32 bits.
constexpr std::uint64_t kMostBytes = std::numeric_limits<std::uint32_t>::max();

// Closes the descriptor when the read is done, whichever way it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileError openErrorOf(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
            return FileError::NoSuchFile;
        case EISDIR:
            return FileError::IsFolder;
        case ENXIO:
            return FileError::IsSocket;  // a socket cannot be opened as a file
        default:
            return FileError::NotReadable;
    }
}

// Reads what the descriptor gives into `out` until its end, room for
// `expected` bytes made at once (and more as it comes).
FileError readToEnd(int fd, std::string& out, std::size_t expected) {
    std::size_t filled = 0;
    out.resize(expected + 1);  // one more, to see the end without a second pass
    for (;;) {
        if (filled == out.size()) {
            if (out.size() > kMostBytes) return FileError::TooLarge;
            out.resize(std::max<std::size_t>(2 * out.size(), 65536));
        }
        const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileError::NotReadable;
        }
        filled += static_cast<std::size_t>(n);
    }
    if (filled > kMostBytes) return FileError::TooLarge;
    out.resize(filled);
    return FileError::None;
}

}  // namespace

FileError kindOf(unsigned mode) {
    if (S_ISREG(mode)) return FileError::None;
    if (S_ISDIR(mode)) return FileError::IsFolder;
    if (S_ISFIFO(mode)) return FileError::IsPipe;
    if (S_ISSOCK(mode)) return FileError::IsSocket;
    return FileError::IsDevice;
}

std::string_view errorName(FileError error) {
    switch (error) {
        case FileError::None:
            return "None";
        case FileError::NoSuchFile:
            return "NoSuchFile";
        case FileError::IsFolder:
            return "IsFolder";
        case FileError::IsPipe:
            return "IsPipe";
        case FileError::IsDevice:
            return "IsDevice";
        case FileError::IsSocket:
            return "IsSocket";
        case FileError::NotReadable:
            return "NotReadable";
        case FileError::TooLarge:
            return "TooLarge";
        case FileError::NotWritable:
            return "NotWritable";
        case FileError::NoRoom:
            return "NoRoom";
        case FileError::ReadOnlyDisk:
            return "ReadOnlyDisk";
        case FileError::NoLines:
            return "NoLines";
        case FileError::NoStressMarks:
            return "NoStressMarks";
    }
    return "Unknown";
}

FileError writeErrorOf(int errnoValue) {
    switch (errnoValue) {
        case ENOSPC:
        case EDQUOT:
            return FileError::NoRoom;
        case EFBIG:
            return FileError::TooLarge;
        case EROFS:
            return FileError::ReadOnlyDisk;
        case EISDIR:
            return FileError::IsFolder;
        default:
            return FileError::NotWritable;
    }
}

FileError readWholeFile(const std::filesystem::path& path, std::string& out, FileKinds kinds) {
    // Opened without waiting: a named pipe with no writer would otherwise
    // hold the window until one came.
    const int noWait = kinds == FileKinds::RegularOnly ? O_NONBLOCK : 0;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | noWait));
    if (file.get() < 0) {
        const int failed = errno;
        // A file that cannot be opened may still say what it is: /dev/tty
        // without a terminal to stand for gives the error a socket gives.
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            return kindOf(status.st_mode);
        }
        return openErrorOf(failed);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return FileError::NotReadable;
    const FileError kind = kindOf(status.st_mode);
    if (kind == FileError::IsFolder) return kind;
    if (kind != FileError::None && kinds == FileKinds::RegularOnly) return kind;
    std::size_t expected = 0;
    if (kind == FileError::None) {
        if (static_cast<std::uint64_t>(status.st_size) > kMostBytes) return FileError::TooLarge;
        expected = static_cast<std::size_t>(status.st_size);
        // A regular file never blocks; reading it is plain reading.
        if (noWait != 0) ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    }
    try {
        // To the end rather than to the size: a file may change meanwhile,
        // and a pipe has no size.
        return readToEnd(file.get(), out, expected);
    } catch (const std::bad_alloc&) {
        out = std::string();
        return FileError::TooLarge;
    }
}

}  // namespace lexicon
