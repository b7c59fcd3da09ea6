#pragma once
// Whole-file reading for the program's text files, and the failures that
// reading, writing and loading them can meet. Writing goes through a
// FileWriter (lexicon/file_writer.h).

#include <filesystem>
#include <string>

namespace lexicon {

enum class FileError {
    None,
    NoSuchFile,
    IsFolder,
    NotReadable,
    TooLarge,
    NotWritable,
    NoLines,  // read, but it holds no line at all (a dictionary needs one)
};

// A sentence a window can show, such as "There is no such file.".
std::string describe(FileError error);

// Reads the whole file into `out`. Nothing throws.
FileError readWholeFile(const std::filesystem::path& path, std::string& out);

}  // namespace lexicon
