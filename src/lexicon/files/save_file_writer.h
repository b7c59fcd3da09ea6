// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's file writer: every file it rewrites (verses, dictionary,
// scheme) goes through here.
//
// The bytes go to a new file beside the old one, written to the end and
// flushed to the disk; only then does it take the old one's place. Any
// failure on the way removes the new file, so the old one stays whole. The
// new file gets the old one's permissions, and its owner and group where
// the process may give them. A name that is a symbolic link is written
// through: the link stays and its target gets the bytes. Only regular
// files are written: a named pipe, a device or a socket is refused and
// left as it is.
//
// Where the folder does not allow a new file but the file itself may be
// written, the file is written in place. Its old bytes go first to a copy,
// "NAME (old contents N)" in the first copy folder that takes it, flushed to
// the disk, so that a save killed part way leaves them there; the copy goes
// once the new bytes are on the disk, and no copy, no write. If the write
// fails part way, the old bytes are written back (and the copy goes); if
// even that fails, the result says the file is damaged and names the copy.
//
// A write also removes from the folder the new files that writers which no
// longer run left there.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "lexicon/files/file_writer.h"

namespace lexicon {

class SaveFileWriter : public FileWriter {
public:
    // The temporary folder, then the home folder.
    static std::vector<std::filesystem::path> defaultCopyFolders();

    explicit SaveFileWriter(std::vector<std::filesystem::path> copyFolders = defaultCopyFolders());

    WriteResult write(const std::filesystem::path& path, const std::string& bytes) override;

protected:
    // Writes up to `size` bytes to `fd` and returns how many, or -1 with
    // errno set: the system's write(). Tests put a disk that fills up here.
    virtual long writeSome(int fd, const char* data, std::size_t size);

private:
    struct OldFile;  // the mode, owner and group of the file being replaced

    // 0 when all of `bytes` went to `fd`, else the errno of the failure.
    int writeAll(int fd, const std::string& bytes);
    // `bytes` as the whole content of the open file `fd`, flushed to the disk.
    int replaceContents(int fd, const std::string& bytes);
    // The new file's permissions, owner and content; 0 or the errno of the failure.
    int fillNewFile(int fd, const std::string& bytes, const OldFile* old);
    WriteResult writeInPlace(const std::filesystem::path& target, const std::string& bytes);
    // Where a copy of `bytes` was kept, or an empty path when nowhere.
    std::filesystem::path keepCopy(const std::filesystem::path& name, const std::string& bytes);

    std::vector<std::filesystem::path> copyFolders_;
};

}  // namespace lexicon
