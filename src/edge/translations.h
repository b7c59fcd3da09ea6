#pragma once
// The program speaks Russian where the system's language is Russian: its own
// texts from the translation built into it, Qt's own (OK, Cancel, the
// command line's usage lines) from Qt's translation on the system. In every
// other language each text stays the English one it is written in.

class QCoreApplication;
class QLocale;

namespace edge {

// Installs the program's and Qt's Russian translations into `app` when
// `locale` is Russian (the program passes QLocale::system()); true when the
// program's own translation is installed. Call it once, after the
// application object is made.
bool installTranslations(QCoreApplication& app, const QLocale& locale);

// Whether the program's own translation is installed: the core's captions
// and sentences are then shown translated (coreText).
bool translationInstalled();

}  // namespace edge
