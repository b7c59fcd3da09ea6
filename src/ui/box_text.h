// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text box's text: the core keeps verse as Windows-1251 bytes with CR LF
// line ends, a QPlainTextEdit holds Unicode with its own line breaks.

#include <QString>
#include <string>
#include <string_view>

#include "lexicon/cp1251.h"
#include "verse/verse_file.h"

class QTextDocument;

namespace ui {
// How the box shows a LF byte that does not follow a CR: the dictionary
// reader takes such a LF for an ordinary character inside an entry, so the
// box shows it inside the line as U+2424 SYMBOL FOR NEWLINE and writes it
// back as the LF it was. Windows-1251 has no such symbol, so no text of the
// user's can hold one that means anything else.
inline constexpr char16_t kLoneLineFeed = u'\u2424';

// Windows-1251 text with CR LF or lone CR line ends as the text a
// QPlainTextEdit takes, lines separated by "\n"; a lone LF becomes
// kLoneLineFeed.
QString boxTextFrom1251(std::string_view bytes);
// The same, appended to `text`.
void appendBoxTextFrom1251(std::string_view bytes, QString& text);

// A text document's raw text (paragraph and line separators between lines)
// as UTF-8 with CR LF line ends, kLoneLineFeed as a LF byte.
std::string boxTextToUtf8(const QString& rawText);

// The same as Windows-1251; the characters the code page lacks become "?"
// and are listed.
lexicon::cp1251::Encoded boxTextTo1251(const QString& rawText);

// The verse file of a document: the bytes and the characters listed that
// verse::verseFileBytes gives for boxTextToUtf8(document.toRawText()),
// written straight from the document one line at a time, so that a box at
// its limit is not held over again as one string for each step of the way.
lexicon::cp1251::Encoded verseFileOf(const QTextDocument& document, verse::VerseEncoding encoding);

}  // namespace ui
