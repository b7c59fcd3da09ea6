/*
 * Reads a whole file into memory, reporting each failure as a FileError that can be turned into a
 * sentence.
 */
#include "lexicon/text_file.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <new>
#include <system_error>

namespace lexicon {

std::string describe(FileError error) {
    switch (error) {
        case FileError::None: return "Done.";
        case FileError::NoSuchFile: return "There is no such file.";
        case FileError::IsFolder: return "This is a folder, not a file.";
        case FileError::NotReadable: return "The file cannot be read.";
        case FileError::TooLarge: return "The file is too large.";
        case FileError::NotWritable: return "The file cannot be written.";
        case FileError::NoLines: return "The file is empty: it holds no line at all.";
    }
    // Reached only by a value outside the enumerators, which are all handled above.
    return "The file cannot be used.";
}

FileError readWholeFile(const std::filesystem::path& path, std::string& out) {
    std::error_code ec;
    // The error_code overload keeps status from throwing; any other trouble it meets is left for
    // the open below to report.
    const auto type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) return FileError::NoSuchFile;
    if (type == std::filesystem::file_type::directory) return FileError::IsFolder;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileError::NotReadable;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which also covers a failed seek.
    if (size < 0) return FileError::NotReadable;
    // The limit matches the 32-bit offsets that Glossary keeps.
    if (static_cast<unsigned long long>(size) > std::numeric_limits<std::uint32_t>::max()) {
        return FileError::TooLarge;
    }
    in.seekg(0, std::ios::beg);
    try {
        out.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return FileError::TooLarge;
    }
    // An empty file succeeds without a read. A read that comes up short fails, and out may then
    // hold partial data, so callers must check the result first.
    if (size > 0 && !in.read(out.data(), size)) return FileError::NotReadable;
    return FileError::None;
}

}  // namespace lexicon
