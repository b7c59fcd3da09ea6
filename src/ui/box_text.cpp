#include "ui/box_text.h"

#include "edge/windows1251.h"

namespace ui {

QString boxTextFrom1251(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t start = 0;  // of the characters not yet converted
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        text += edge::fromWindows1251(bytes.substr(start, i - start));
        if (c == '\r') {
            text += u'\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            text += QChar(kLoneLineFeed);
        }
        start = i + 1;
    }
    text += edge::fromWindows1251(bytes.substr(start));
    return text;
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

}  // namespace ui
