// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/verse_file.h"

#include <utility>

namespace verse {

lexicon::cp1251::Encoded verseFileBytes(std::string text, VerseEncoding encoding) {
    if (encoding == VerseEncoding::Windows1251) {
        lexicon::cp1251::Encoded file = lexicon::cp1251::fromUtf8(text);
        file.bytes += "\r\n";
        return file;
    }
    // Every CR that starts a CR LF goes; the text shrinks in place.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        text[kept++] = text[i];
    }
    text.resize(kept);
    text += '\n';
    lexicon::cp1251::Encoded file;
    file.bytes = std::move(text);
    return file;
}

}  // namespace verse
