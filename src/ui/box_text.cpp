// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/box_text.h"

#include <QTextBlock>
#include <QTextDocument>

#include "edge/windows1251.h"

namespace ui {

QString boxTextFrom1251(std::string_view bytes) {
    QString text;
    appendBoxTextFrom1251(bytes, text);
    return text;
}

void appendBoxTextFrom1251(std::string_view bytes, QString& text) {
    // One character for each byte at most: a CR LF becomes a single "\n".
    const qsizetype start = text.size();
    text.resize(start + static_cast<qsizetype>(bytes.size()));
    QChar* const begin = text.data() + start;
    QChar* out = begin;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            *out++ = u'\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            *out++ = QChar(kLoneLineFeed);
        } else {
            *out++ = QChar(edge::unicodeOf(static_cast<unsigned char>(c)));
        }
    }
    text.truncate(start + (out - begin));
}

std::string boxTextToUtf8(const QString& rawText) {
    QString crlf;
    crlf.reserve(rawText.size() + rawText.size() / 16);
    for (const QChar c : rawText) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n') {
            crlf += u"\r\n";
        } else if (c == kLoneLineFeed) {
            crlf += u'\n';
        } else {
            crlf += c;
        }
    }
    return crlf.toStdString();
}

lexicon::cp1251::Encoded boxTextTo1251(const QString& rawText) {
    return lexicon::cp1251::fromUtf8(boxTextToUtf8(rawText));
}

lexicon::cp1251::Encoded verseFileOf(const QTextDocument& document, verse::VerseEncoding encoding) {
    // The whole text's file is its blocks' files one after another: a block's
    // file ends in one line end, which stands for the separator after it (and
    // after the last block, for the file's own). The text is split only where
    // a line end was, so no character, CR LF or UTF-8 sequence spans a split.
    lexicon::cp1251::Encoded file;
    // Bytes enough for any text, so that the string never moves while it
    // grows; capacity never written to takes no memory.
    const auto characters = static_cast<std::size_t>(document.characterCount());
    file.bytes.reserve(encoding == verse::VerseEncoding::Utf8 ? 3 * characters : 2 * characters);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const lexicon::cp1251::Encoded line =
            verse::verseFileBytes(boxTextToUtf8(block.text()), encoding);
        for (lexicon::cp1251::Encoded::Unmappable missing : line.unmappable) {
            missing.offset += file.bytes.size();
            file.unmappable.push_back(missing);
        }
        file.bytes += line.bytes;
    }
    return file;
}

}  // namespace ui
