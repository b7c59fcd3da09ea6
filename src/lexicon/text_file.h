#pragma once
// Whole-file reading and writing for the program's text files. A file is
// rewritten by writing a temporary file beside it and renaming that over it,
// so a failed write never destroys the old file.

#include <filesystem>
#include <string>

namespace lexicon {

enum class FileError { None, NoSuchFile, IsFolder, NotReadable, TooLarge, NotWritable };

// A sentence a window can show, such as "There is no such file.".
std::string describe(FileError error);

// Reads the whole file into `out`. Nothing throws.
FileError readWholeFile(const std::filesystem::path& path, std::string& out);

// Replaces (or creates) the file at `path` with `bytes`. On failure the old
// file, if any, is left as it was. Nothing throws.
FileError writeWholeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace lexicon
