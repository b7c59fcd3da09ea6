#include "lexicon/text_file.h"

#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexicon {

std::string describe(FileError error) {
    switch (error) {
        case FileError::None: return "Done.";
        case FileError::NoSuchFile: return "There is no such file.";
        case FileError::IsFolder: return "This is a folder, not a file.";
        case FileError::NotReadable: return "The file cannot be read.";
        case FileError::TooLarge: return "The file is too large.";
        case FileError::NotWritable: return "The file cannot be written.";
    }
    return "The file cannot be used.";
}

FileError readWholeFile(const std::filesystem::path& path, std::string& out) {
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) return FileError::NoSuchFile;
    if (type == std::filesystem::file_type::directory) return FileError::IsFolder;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileError::NotReadable;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return FileError::NotReadable;
    if (static_cast<unsigned long long>(size) > std::numeric_limits<std::uint32_t>::max()) {
        return FileError::TooLarge;
    }
    in.seekg(0, std::ios::beg);
    try {
        out.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return FileError::TooLarge;
    }
    if (size > 0 && !in.read(out.data(), size)) return FileError::NotReadable;
    return FileError::None;
}

FileError writeWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return FileError::IsFolder;

    // The temporary file lies in the target's folder, so the rename stays on
    // one file system and replaces the target in one step.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // A short fixed name, so that a target whose name is already as long as
    // the file system allows can still be written.
    std::string pattern = (folder / ".stihoplet-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return FileError::NotWritable;
    const std::filesystem::path temp = pattern;

    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno != EINTR) ok = false;
        } else {
            written += static_cast<std::size_t>(n);
        }
    }
    // Keep the old file's permissions where there is one; a new file gets the usual 0644 less umask.
    const auto old = std::filesystem::status(path, ec);
    if (ok && !ec && std::filesystem::exists(old)) {
        ok = ::fchmod(fd, static_cast<mode_t>(old.permissions() & std::filesystem::perms::mask)) == 0;
    } else if (ok) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return FileError::NotWritable;
    }
    return FileError::None;
}

}  // namespace lexicon
