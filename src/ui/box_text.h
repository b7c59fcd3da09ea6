#pragma once
// Conversions at the window's edge: the core keeps text as Windows-1251 bytes
// with CR LF line ends, the widgets hold Unicode with their own line breaks.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "lexicon/cp1251.h"

namespace ui {

// A file name the user typed as a file system path, and back.
std::filesystem::path filePath(const QString& typedName);
QString nameOf(const std::filesystem::path& path);

// Windows-1251 bytes as Unicode, characters only (captions, messages).
QString fromWindows1251(std::string_view bytes);

// Unicode as Windows-1251 bytes; a character the code page lacks becomes "?".
std::string toWindows1251(const QString& text);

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

// A text document's raw text (paragraph and line separators between lines)
// as Windows-1251 with CR LF line ends, kLoneLineFeed as a LF byte; the
// characters the code page lacks become "?" and are listed.
lexicon::cp1251::Encoded boxTextTo1251(const QString& rawText);

// A character for a message: the character in quotes and its code, such as
// "中" (U+4E2D).
QString describeCharacter(char32_t codePoint);

// Why `encoded` cannot be used as it is, naming `what` was typed: "the word
// holds a character that Windows-1251 cannot store: "中" (U+4E2D)." or, for
// several, how many and the first of them. `encoded` must not be complete.
QString unmappableReason(const QString& what, const lexicon::cp1251::Encoded& encoded);

}  // namespace ui
