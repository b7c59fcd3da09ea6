/*
 * Carries text between the widgets' Unicode and the core's Windows-1251 bytes, and words the
 * messages about characters that cannot cross. Both directions go through UTF-8. The two box
 * functions also translate line ends and undo each other's work on them, except that a lone CR
 * comes back as CR LF.
 */
#include "ui/box_text.h"

#include <QByteArray>
#include <QFile>

namespace ui {

std::filesystem::path filePath(const QString& typedName) {
    return std::filesystem::path(QFile::encodeName(typedName).toStdString());
}

QString nameOf(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

QString fromWindows1251(std::string_view bytes) {
    const std::string utf8 = lexicon::cp1251::toUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toWindows1251(const QString& text) {
    return lexicon::cp1251::fromUtf8(text.toStdString()).bytes;
}

QString boxTextFrom1251(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t start = 0;  // of the characters not yet converted
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        text += fromWindows1251(bytes.substr(start, i - start));
        if (c == '\r') {
            text += u'\n';
            // The LF of a CR LF pair is skipped, or it would show as a lone one: CR LF LF gives
            // one line break and one symbol.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            text += QChar(kLoneLineFeed);
        }
        start = i + 1;
    }
    // After a final line end start equals the size, and substr then gives an empty piece.
    text += fromWindows1251(bytes.substr(start));
    return text;
}

lexicon::cp1251::Encoded boxTextTo1251(const QString& rawText) {
    QString crlf;
    // Leaves room for one added CR in every 16 characters; a text with shorter lines only makes
    // the string grow.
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
    return lexicon::cp1251::fromUtf8(crlf.toStdString());
}

QString describeCharacter(char32_t codePoint) {
    // Pads to at least four digits, so 0x41 reads U+0041, while a longer code keeps all its
    // digits.
    const QString hex =
        QStringLiteral("%1").arg(static_cast<qulonglong>(codePoint), 4, 16, QLatin1Char('0'));
    const QString code = QStringLiteral("U+") + hex.toUpper();
    const char32_t one[] = {codePoint};
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(one, 1), code);
}

// Takes the first entry of the unmappable list without a check, so that list must not be empty.
QString unmappableReason(const QString& what, const lexicon::cp1251::Encoded& encoded) {
    const std::size_t count = encoded.unmappable.size();
    const QString first = describeCharacter(encoded.unmappable.front().codePoint);
    if (count == 1) {
        return QStringLiteral("%1 holds a character that Windows-1251 cannot store: %2.")
            .arg(what, first);
    }
    return QStringLiteral(
               "%1 holds %2 characters that Windows-1251 cannot store, the first of "
               "them %3.")
        .arg(what)
        .arg(count)
        .arg(first);
}

}  // namespace ui
