// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edge/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace edge {

namespace {

bool installed = false;

// The translation in `file`, installed into `app`, which owns it.
bool install(QCoreApplication& app, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}

}  // namespace

bool installTranslations(QCoreApplication& app, const QLocale& locale) {
    if (locale.language() != QLocale::Russian) return false;
    // Qt's own first: the program's, installed last, is asked first.
    install(app, QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installed = install(app, QStringLiteral("stihoplet_ru"), QStringLiteral(":/i18n"));
    return installed;
}

QString translateEarly(const QLocale& locale, const char* context, const char* source) {
    QTranslator translator;
    if (locale.language() == QLocale::Russian &&
        translator.load(QStringLiteral("stihoplet_ru"), QStringLiteral(":/i18n"))) {
        const QString translated = translator.translate(context, source);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(source);
}

bool translationInstalled() { return installed; }

}  // namespace edge
