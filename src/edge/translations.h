// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program speaks Russian where the system's language is Russian: its own
// texts from the translation built into it, Qt's own (OK, Cancel, the
// command line's usage lines) from Qt's translation on the system. In every
// other language each text stays the English one it is written in.

#include <QString>

class QCoreApplication;
class QLocale;

namespace edge {

// Installs the program's and Qt's Russian translations into `app` when
// `locale` is Russian (the program passes QLocale::system()); true when the
// program's own translation is installed. Call it once, after the
// application object is made.
bool installTranslations(QCoreApplication& app, const QLocale& locale);

// `source` of `context` in `locale`'s language from the program's own
// translation, read for the purpose: for a text shown before there is an
// application object to install translations into (a window that cannot
// start). `source` itself in any language but Russian.
QString translateEarly(const QLocale& locale, const char* context, const char* source);

// Whether the program's own translation is installed: the core's captions
// and sentences are then shown translated.
bool translationInstalled();

}  // namespace edge
