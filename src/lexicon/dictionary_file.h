#pragma once
// Reading a dictionary file: one entry per line, the first line whose last
// character is "@" is the last entry (stored without that "@"), lines after
// it are not read; a file without such a line is read to its end.

#include <filesystem>
#include <string>

#include "lexicon/glossary.h"

namespace lexicon {

// The word list held in `bytes` (the whole file). Never fails; a text with
// no line at all gives an empty list.
Glossary parseDictionary(std::string bytes);

struct LoadResult {
    enum class Error { None, NoSuchFile, IsFolder, NotReadable, TooLarge, NoLines };
    Error error = Error::None;
    Glossary glossary;  // empty unless ok()
    bool ok() const { return error == Error::None; }
    // A sentence a window can show, such as "There is no such file.".
    std::string reason() const;
};

// Reads the dictionary file at `path`. Nothing throws; a failure comes back
// as `error`, and the caller's current word list is never touched.
LoadResult loadDictionary(const std::filesystem::path& path);

}  // namespace lexicon
