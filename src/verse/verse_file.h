// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The saved verse file: the text box's whole text, then one line end. By
// default Windows-1251 with CR LF line ends, like the program's other files;
// or, for a Linux terminal or editor, UTF-8 without a byte order mark and
// with LF line ends, which holds every character.

#include <string>

#include "lexicon/cp1251.h"

namespace verse {

enum class VerseEncoding { Windows1251, Utf8 };

// The file's bytes for `text`: the box's text as UTF-8, its lines separated
// by CR LF, a LF alone being a character of its line (as a dictionary entry
// may hold one). Windows-1251 gives "?" for each character the code page
// lacks and lists them; UTF-8 keeps the text's own bytes, every CR LF made a
// LF, and lists nothing.
lexicon::cp1251::Encoded verseFileBytes(std::string text, VerseEncoding encoding);

}  // namespace verse
