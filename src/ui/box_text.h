#pragma once
// Conversions at the window's edge: the core keeps text as Windows-1251 bytes
// with CR LF line ends, the widgets hold Unicode with their own line breaks.

#include <string>
#include <string_view>

#include <QString>

#include "lexicon/cp1251.h"

namespace ui {

// Windows-1251 bytes as Unicode, characters only (captions, messages).
QString fromWindows1251(std::string_view bytes);

// Unicode as Windows-1251 bytes; a character the code page lacks becomes "?".
std::string toWindows1251(const QString& text);

// Windows-1251 text with CR LF (or a lone CR or LF) line ends as the text a
// QPlainTextEdit takes, lines separated by "\n".
QString boxTextFrom1251(std::string_view bytes);

// A text document's raw text (paragraph and line separators between lines)
// as Windows-1251 with CR LF line ends; the characters the code page lacks
// become "?" and are listed.
lexicon::cp1251::Encoded boxTextTo1251(const QString& rawText);

// A character for a message: the character in quotes and its code, such as
// "中" (U+4E2D).
QString describeCharacter(char32_t codePoint);

}  // namespace ui
