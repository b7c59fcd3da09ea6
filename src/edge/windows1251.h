// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows-1251 at the core's edge: the core keeps text as Windows-1251
// bytes, the windows and the command line hold Unicode.

#include <QString>
#include <string>
#include <string_view>

#include "lexicon/cp1251.h"

namespace edge {

// Windows-1251 bytes as Unicode, characters only (captions, messages).
QString fromWindows1251(std::string_view bytes);

// The character of one Windows-1251 byte, read from a table: every one is in
// the Basic Multilingual Plane, so one UTF-16 unit each.
char16_t unicodeOf(unsigned char byte);

// Unicode as Windows-1251 bytes; a character the code page lacks becomes "?".
std::string toWindows1251(const QString& text);

// A character for a message: the character in quotes and its code, such as
// "中" (U+4E2D).
QString describeCharacter(char32_t codePoint);

// Why `encoded` cannot be used as it is, naming `what` was typed: "the word
// holds a character that Windows-1251 cannot store: "中" (U+4E2D)." or, for
// several, how many and the first of them. `encoded` must not be complete.
QString unmappableReason(const QString& what, const lexicon::cp1251::Encoded& encoded);

}  // namespace edge
