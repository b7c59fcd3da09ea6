// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole-file reading for the program's text files, and the failures that
// reading, writing and loading them can meet, as values. Writing goes through a
// FileWriter (lexicon/file_writer.h).

#include <filesystem>
#include <string>
#include <string_view>

namespace lexicon {

enum class FileError {
    None,
    NoSuchFile,
    IsFolder,
    IsPipe,    // a named pipe (FIFO)
    IsDevice,  // a character or block device, such as /dev/null
    IsSocket,
    NotReadable,
    TooLarge,  // too large to read, or larger than the process may write
    NotWritable,
    NoRoom,         // the disk (or the user's quota on it) is full
    ReadOnlyDisk,   // the file system is mounted read-only
    NoLines,        // read, but it holds no line at all (a dictionary needs one)
    NoStressMarks,  // a dictionary none of whose entries holds a stress mark
};

// The error's name in the code, such as "NoSuchFile", for logs and test
// reports; the user reads the sentence the edge writes (edge/file_texts.h).
std::string_view errorName(FileError error);

// Which files a read takes. The windows read regular files only: a named
// pipe or a device is refused at once, and opening it never waits for a
// writer. The command line may also read a pipe or a terminal to its end.
enum class FileKinds { RegularOnly, StreamsToo };

// Reads the whole file into `out`. Nothing throws.
FileError readWholeFile(const std::filesystem::path& path, std::string& out,
                        FileKinds kinds = FileKinds::RegularOnly);

// What a file of the system's `mode` (st_mode) is for the program: None for
// a regular file, else the error that refuses it (a folder, a pipe, ...).
FileError kindOf(unsigned mode);

// The error for a failed system call that set `errnoValue` while writing.
FileError writeErrorOf(int errnoValue);

}  // namespace lexicon
