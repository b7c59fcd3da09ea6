// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows-1251, the code page of every file the program reads and writes.
// The core keeps text as these bytes; the windows convert at their edge.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon::cp1251 {

// The Unicode code point of one Windows-1251 byte. The byte 0x98 has no
// character in the code page; it maps to the control U+0098 so that every
// byte sequence survives a round trip through Unicode unchanged.
char32_t toUnicode(unsigned char byte);

// The byte for a code point, or -1 when Windows-1251 has no such character.
int fromUnicode(char32_t codePoint);

// Windows-1251 bytes to UTF-8. Every byte has a character, so nothing fails.
std::string toUtf8(std::string_view bytes);

// UTF-8 to Windows-1251. Characters the code page cannot hold (and invalid
// UTF-8 sequences) become "?" in `bytes`; each is listed in `unmappable`,
// so the caller can tell the user instead of damaging the text silently.
struct Encoded {
    std::string bytes;
    struct Unmappable {
        std::size_t offset;  // position of the "?" in `bytes`
        char32_t codePoint;  // the character (U+FFFD for invalid UTF-8)
    };
    std::vector<Unmappable> unmappable;
    bool complete() const { return unmappable.empty(); }
};
Encoded fromUtf8(std::string_view utf8);

}  // namespace lexicon::cp1251
