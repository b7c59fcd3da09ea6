// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edge/windows1251.h"

#include <QCoreApplication>
#include <array>

namespace edge {

namespace {

// Carries text between the core's Windows-1251 bytes and Qt's strings, and words the message about
// characters that have no byte. Towards Qt each byte is looked up in this table of 256 entries;
// the way back goes through UTF-8 to lexicon::cp1251. The table is filled during static
// initialisation, so a static initialiser in another source file must not count on it.
const std::array<char16_t, 256> kUnicodeOf = [] {
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[static_cast<std::size_t>(byte)] =
            static_cast<char16_t>(lexicon::cp1251::toUnicode(static_cast<unsigned char>(byte)));
    }
    return table;
}();

}  // namespace

char16_t unicodeOf(unsigned char byte) { return kUnicodeOf[byte]; }

QString fromWindows1251(std::string_view bytes) {
    // One byte gives one UTF-16 unit, so the size is known beforehand, and the loop must write
    // every unit because the string starts uninitialised.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) *out++ = QChar(kUnicodeOf[static_cast<unsigned char>(c)]);
    return text;
}

std::string toWindows1251(const QString& text) {
    // Taking only `bytes` drops the list of unmappable characters; a caller that must report them
    // needs the whole Encoded.
    return lexicon::cp1251::fromUtf8(text.toStdString()).bytes;
}

QString describeCharacter(char32_t codePoint) {
    // Four is the least width, not a limit: U+0041 is padded with zeros, while U+1F600 keeps its
    // five digits.
    const QString hex =
        QStringLiteral("%1").arg(static_cast<qulonglong>(codePoint), 4, 16, QLatin1Char('0'));
    const QString code = QStringLiteral("U+") + hex.toUpper();
    const char32_t one[] = {codePoint};
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(one, 1), code);
}

QString unmappableReason(const QString& what, const lexicon::cp1251::Encoded& encoded) {
    const std::size_t count = encoded.unmappable.size();
    // front() needs an entry to be there, which is why an Encoded that is complete must not come
    // here.
    const QString first = describeCharacter(encoded.unmappable.front().codePoint);
    if (count == 1) {
        return QCoreApplication::translate(
                   "edge", "%1 holds a character that Windows-1251 cannot store: %2.")
            .arg(what, first);
    }
    return QCoreApplication::translate(
               "edge",
               "%1 holds %2 characters that Windows-1251 cannot store, the first of "
               "them %3.")
        .arg(what)
        .arg(count)
        .arg(first);
}

}  // namespace edge
