#pragma once
// The one way the program rewrites a file (verses, dictionary, scheme): the
// core produces the bytes, a FileWriter puts them on disk. Tests replace it.

#include <filesystem>
#include <string>

#include "lexicon/text_file.h"

namespace lexicon {

class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Replaces (or creates) the file at `path` with `bytes`; on failure the
    // old file, if any, is left whole.
    virtual FileError write(const std::filesystem::path& path, const std::string& bytes) = 0;
};

// Writes through writeWholeFile.
class DiskWriter final : public FileWriter {
public:
    FileError write(const std::filesystem::path& path, const std::string& bytes) override {
        return writeWholeFile(path, bytes);
    }
};

}  // namespace lexicon
