// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dictionaries saved as UTF-8, as most Linux editors save them. The program
// keeps its text as Windows-1251; a dictionary file that is UTF-8 is turned
// into Windows-1251 when it is loaded, and a word added to it is written as
// UTF-8, so the file keeps the encoding it has.
//
// file bytes -> isUtf8Dictionary? -> (UTF-8) each line up to the end marker
// converted, lines with characters Windows-1251 lacks dropped -> the bytes
// the dictionary reader takes.

#include <cstddef>
#include <string>
#include <string_view>

namespace lexicon {

// True for a file that starts with the UTF-8 byte order mark, or that is
// valid UTF-8 and holds at least one multi-byte sequence. A Windows-1251
// Cyrillic text is practically never valid UTF-8, and a file of plain ASCII
// reads the same either way, so both count as Windows-1251.
bool isUtf8Dictionary(std::string_view bytes);

struct Transcoded {
    std::string bytes;             // Windows-1251 lines, CR LF, the marker kept
    std::size_t linesDropped = 0;  // lines with a character Windows-1251 lacks
    char32_t firstDropped = 0;     // the first such character
};

// A UTF-8 dictionary's lines, up to and including its marker line, as
// Windows-1251 lines that the dictionary reader reads to the same entries;
// a line holding a character Windows-1251 lacks is left out (and counted),
// the marker moving to the line before it when it was the marker line.
Transcoded transcodeUtf8Dictionary(std::string_view bytes);

}  // namespace lexicon
