// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Adding a word to a dictionary file: the old file's bytes and the word in,
// the new file's bytes out. Every line is kept, its final "@" dropped; the
// word goes after them as the one marker line.
//
// addWordToFile is the whole command: the dictionary file read, the word
// checked, the new bytes written through the program's writer.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon/cp1251.h"
#include "lexicon/files/file_writer.h"
#include "lexicon/files/text_file.h"

namespace lexicon {

// Why a word cannot be an entry of a dictionary.
enum class WordRefusal : std::uint8_t {
    LineBreak,  // it holds a line break, and each entry is one line
};

// Why `word` (Windows-1251) cannot go into a dictionary; nothing when it can.
std::optional<WordRefusal> refuseWord(std::string_view word);

// The bytes of the dictionary `oldFile` with `word` added as its last entry.
std::string addWordTo(std::string_view oldFile, std::string_view word);

// How addWordToFile ended: at most one of its failures is set.
struct AddWordResult {
    FileError readError = FileError::None;  // the dictionary could not be read
    bool unmappable = false;                // the word holds characters Windows-1251 lacks
    std::optional<WordRefusal> refusal;     // why the word cannot be an entry
    WriteResult written;                    // the write, once it came to one

    bool ok() const {
        return readError == FileError::None && !unmappable && !refusal && written.ok();
    }
};

// Adds `word` to the dictionary file at `path`. The file is read whole and
// never created, so a mistyped name leaves no one-word dictionary behind; a
// word that holds characters Windows-1251 lacks (a "?" in their place would
// go into the dictionary for good) or that cannot be an entry is refused;
// the word goes in in the encoding the file already has (Windows-1251 or
// UTF-8), and the new bytes go through `writer`. `word` is the typed word as
// cp1251::fromUtf8 gives it.
AddWordResult addWordToFile(const std::filesystem::path& path, const cp1251::Encoded& word,
                            FileWriter& writer);

}  // namespace lexicon
