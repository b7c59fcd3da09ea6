#pragma once
// Reading a dictionary file: one entry per line, the first line whose last
// character is "@" is the last entry (stored without that "@"), lines after
// it are not read; a file without such a line is read to its end.

#include <cstddef>
#include <filesystem>
#include <string>

#include "lexicon/glossary.h"
#include "lexicon/text_file.h"

namespace lexicon {

// The word list held in `bytes` (the whole file). Never fails; a text with
// no line at all gives an empty list.
Glossary parseDictionary(std::string bytes);

struct LoadResult {
    // Never NotWritable; NoLines when the file holds no line at all.
    FileError error = FileError::None;
    Glossary glossary;  // empty unless ok()
    bool ok() const { return error == FileError::None; }
    // A UTF-8 file is read as UTF-8; its lines that hold characters
    // Windows-1251 lacks are left out, and counted here.
    bool utf8 = false;
    std::size_t entriesDropped = 0;
    char32_t firstDropped = 0;
    // A sentence a window can show, such as "There is no such file." (as
    // describe(error)).
    std::string reason() const;
};

// Reads the dictionary file at `path`, Windows-1251 or UTF-8 (see
// dictionary_encoding.h); only a regular file unless `kinds` allows a pipe
// too. Nothing throws; a failure comes back as `error`, and the caller's
// current word list is never touched.
LoadResult loadDictionary(const std::filesystem::path& path,
                          FileKinds kinds = FileKinds::RegularOnly);

}  // namespace lexicon
