#pragma once
// The one way the program rewrites a file (verses, dictionary, scheme): the
// core produces the bytes, a FileWriter puts them on disk. The program's
// writer is ui::SaveFileWriter; tests and tools bring their own.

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

}  // namespace lexicon
