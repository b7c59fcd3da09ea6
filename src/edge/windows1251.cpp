#include "edge/windows1251.h"

namespace edge {

QString fromWindows1251(std::string_view bytes) {
    const std::string utf8 = lexicon::cp1251::toUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toWindows1251(const QString& text) {
    return lexicon::cp1251::fromUtf8(text.toStdString()).bytes;
}

QString describeCharacter(char32_t codePoint) {
    const QString hex =
        QStringLiteral("%1").arg(static_cast<qulonglong>(codePoint), 4, 16, QLatin1Char('0'));
    const QString code = QStringLiteral("U+") + hex.toUpper();
    const char32_t one[] = {codePoint};
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(one, 1), code);
}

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

}  // namespace edge
