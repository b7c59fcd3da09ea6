// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/files/save_file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace lexicon {

namespace fs = std::filesystem;
using lexicon::FileError;
using lexicon::WriteResult;

struct SaveFileWriter::OldFile {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes it now: 0, or the errno of a failed close.
    int close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// The file that `name` stands for: symbolic links followed to their end. A
// link to nothing gives the name it points at, so that the link stays a
// link. 0, or the errno of what went wrong.
int resolveLinks(fs::path name, fs::path& target) {
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0) {
            if (errno != ENOENT) return errno;
            target = name;
            return 0;
        }
        if (!S_ISLNK(status.st_mode)) {
            target = name;
            return 0;
        }
        std::error_code ec;
        const fs::path points = fs::read_symlink(name, ec);
        if (ec) return ec.value();
        name = points.is_absolute() ? points : name.parent_path() / points;
    }
    return ELOOP;
}

// The program's new files are named ".stihoplet-PID-N.tmp", PID the
// process that writes them.
constexpr std::string_view kNewFilePrefix = ".stihoplet-";
constexpr std::string_view kNewFileSuffix = ".tmp";

// The process that wrote the new file `name`, or 0 when `name` is not one
// of the program's new files.
pid_t writerOf(std::string_view name) {
    if (!name.starts_with(kNewFilePrefix) || !name.ends_with(kNewFileSuffix)) return 0;
    name.remove_prefix(kNewFilePrefix.size());
    name.remove_suffix(kNewFileSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return 0;
    const auto isNumber = [](std::string_view digits) {
        return digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!isNumber(name.substr(0, dash)) || !isNumber(name.substr(dash + 1))) return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    return error == std::errc() && end == name.data() + dash ? pid : 0;
}

// Removes from `folder` the new files of writers that no longer run: what a
// save that was killed part way left behind. A process that runs, or that
// may run under another user, keeps its files.
void removeAbandonedFiles(const fs::path& folder) {
    DIR* const entries = ::opendir(folder.c_str());
    if (entries == nullptr) return;
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t pid = writerOf(entry->d_name);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

// A new, empty file in `folder` under a name no other file has, created
// with the permissions a new file gets; its descriptor, or -1 with errno set.
int createNewFile(const fs::path& folder, fs::path& made) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = folder / (std::string(kNewFilePrefix) + std::to_string(::getpid()) + "-" +
                         std::to_string(counter++) + std::string(kNewFileSuffix));
        const int fd =
            ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Reads the whole open file from its start; 0, or the errno of the failure.
int readAll(int fd, std::string& out) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
    out.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

// Makes sure that the folder's new entry is on the disk too. A folder that
// cannot be flushed still holds the file, so nothing here fails the write.
void flushFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::vector<fs::path> SaveFileWriter::defaultCopyFolders() {
    std::vector<fs::path> folders;
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    if (!ec) folders.push_back(temporary);
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folders.emplace_back(home);
    }
    return folders;
}

SaveFileWriter::SaveFileWriter(std::vector<fs::path> copyFolders)
    : copyFolders_(std::move(copyFolders)) {}

long SaveFileWriter::writeSome(int fd, const char* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

int SaveFileWriter::writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long n = writeSome(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int SaveFileWriter::replaceContents(int fd, const std::string& bytes) {
    // Written over the old bytes before the file is cut to its new length,
    // so that the old file's room is never given up halfway.
    if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
    if (const int failed = writeAll(fd, bytes)) return failed;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
    // A disk that is full may say so only now.
    return ::fsync(fd) == 0 ? 0 : errno;
}

int SaveFileWriter::fillNewFile(int fd, const std::string& bytes, const OldFile* old) {
    if (old != nullptr) {
        // The owner first: changing it clears the set-user-ID bits that the mode may hold.
        if ((old->owner != ::geteuid() || old->group != ::getegid()) &&
            ::fchown(fd, old->owner, old->group) != 0) {
            // Not allowed to give the file away; keep at least its group if possible.
            (void)::fchown(fd, static_cast<uid_t>(-1), old->group);
        }
        if (::fchmod(fd, old->mode & 07777) != 0) return errno;
    }
    if (const int failed = writeAll(fd, bytes)) return failed;
    return ::fsync(fd) == 0 ? 0 : errno;
}

WriteResult SaveFileWriter::write(const fs::path& path, const std::string& bytes) {
    fs::path target;
    if (const int failed = resolveLinks(path, target)) return lexicon::writeErrorOf(failed);
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return lexicon::writeErrorOf(errno);
    if (exists && lexicon::kindOf(status.st_mode) != FileError::None)
        return lexicon::kindOf(status.st_mode);
    if (!target.has_filename()) return FileError::NotWritable;
    const WriteResult::Old untouched = exists ? WriteResult::Old::Kept : WriteResult::Old::None;

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    removeAbandonedFiles(folder);
    fs::path made;
    Descriptor file(createNewFile(folder, made));
    if (file.get() < 0) {
        const int failed = errno;
        // A folder that takes no new file: the file itself may still be written.
        if (exists && (failed == EACCES || failed == EPERM)) return writeInPlace(target, bytes);
        return {lexicon::writeErrorOf(failed), untouched};
    }
    const OldFile old{status.st_mode, status.st_uid, status.st_gid};
    int failed = fillNewFile(file.get(), bytes, exists ? &old : nullptr);
    if (const int closed = file.close(); failed == 0) failed = closed;
    if (failed == 0 && ::rename(made.c_str(), target.c_str()) != 0) failed = errno;
    if (failed != 0) {
        ::unlink(made.c_str());
        return {lexicon::writeErrorOf(failed), untouched};
    }
    flushFolder(folder);
    return FileError::None;
}

WriteResult SaveFileWriter::writeInPlace(const fs::path& target, const std::string& bytes) {
    const WriteResult::Old kept = WriteResult::Old::Kept;
    Descriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) return {lexicon::writeErrorOf(errno), kept};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return {lexicon::writeErrorOf(errno), kept};
    if (lexicon::kindOf(status.st_mode) != FileError::None)
        return {lexicon::kindOf(status.st_mode), kept};
    // Without its old bytes in hand the file could not be put back.
    std::string oldBytes;
    if (readAll(file.get(), oldBytes) != 0) return {FileError::NotReadable, kept};
    // A copy of them on the disk before the first byte is written over, so
    // that a save killed part way (or a lost power) leaves them somewhere.
    const fs::path copy = keepCopy(target.filename(), oldBytes);
    if (copy.empty()) {
        WriteResult refused(FileError::NotWritable, kept);
        refused.noCopy = true;
        return refused;
    }

    int failed = replaceContents(file.get(), bytes);
    if (failed == 0) {
        failed = file.close();
        if (failed == 0) {
            ::unlink(copy.c_str());
            return FileError::None;
        }
        // Closing reported a lost write: open it again to put the old bytes back.
        file.reset(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    }
    if (file.get() >= 0 && replaceContents(file.get(), oldBytes) == 0 && file.close() == 0) {
        ::unlink(copy.c_str());
        return {lexicon::writeErrorOf(failed), kept};
    }
    WriteResult damaged(lexicon::writeErrorOf(failed), WriteResult::Old::Damaged);
    damaged.copy = copy;
    return damaged;
}

fs::path SaveFileWriter::keepCopy(const fs::path& name, const std::string& bytes) {
    for (const fs::path& folder : copyFolders_) {
        for (int n = 1; n <= 100; ++n) {
            const fs::path copy =
                folder / (name.string() + " (old contents " + std::to_string(n) + ")");
            Descriptor file(
                ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
            if (file.get() < 0) {
                if (errno == EEXIST) continue;
                break;  // this folder takes no copy: the next one may
            }
            if (writeAll(file.get(), bytes) == 0 && ::fsync(file.get()) == 0 && file.close() == 0) {
                flushFolder(folder);
                return copy;
            }
            ::unlink(copy.c_str());
            break;
        }
    }
    return {};
}

}  // namespace lexicon
