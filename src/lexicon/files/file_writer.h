// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way the program rewrites a file (verses, dictionary, scheme): the
// core produces the bytes, a FileWriter puts them on disk. The program's
// writer is SaveFileWriter; tests and tools bring their own.

#include <filesystem>
#include <string>

#include "lexicon/files/text_file.h"

namespace lexicon {

// How a write ended, and on failure what became of the file that was there.
struct WriteResult {
    enum class Old {
        None,     // there was no file of that name (or nothing was touched)
        Kept,     // the old file is whole, byte for byte
        Damaged,  // written in place, failed part way, and could not be put back
    };

    // Implicit, so that a writer that only fails or succeeds returns its error.
    WriteResult(FileError failure = FileError::None, Old old = Old::None)
        : error(failure), oldFile(old) {}

    FileError error;
    Old oldFile;
    // With Damaged: where a copy of the old bytes was kept; empty when none could be.
    std::filesystem::path copy;
    // The file could only be written in place, and no copy of its old bytes
    // could be kept first, so it was not written.
    bool noCopy = false;

    bool ok() const { return error == FileError::None; }
};

class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Replaces (or creates) the file at `path` with `bytes`. On failure the
    // old file, if any, is left whole, or the result says it is not.
    virtual WriteResult write(const std::filesystem::path& path, const std::string& bytes) = 0;
};

}  // namespace lexicon
