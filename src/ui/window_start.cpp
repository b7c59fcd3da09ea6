// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_start.h"

#include <QLocale>
#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "edge/program_name.h"
#include "edge/translations.h"

namespace ui {
namespace {

// A message Qt logged while the application started, kept to be passed on
// once it has started.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

// The one line that replaces Qt's abort when no window can be opened.
void refuseToStart() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool noDisplay =
        (display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0');
    const QString why =
        noDisplay
            ? edge::translateEarly(QLocale::system(), "ui::windowStart",
                                   QT_TRANSLATE_NOOP("ui::windowStart",
                                                     "no display to open the window on; use "
                                                     "--form or --scheme to print verse"))
            : edge::translateEarly(QLocale::system(), "ui::windowStart",
                                   QT_TRANSLATE_NOOP("ui::windowStart",
                                                     "cannot open the window on the display "
                                                     "\"%1\"; use --form or --scheme to print "
                                                     "verse"))
                  .arg(QString::fromLocal8Bit(display != nullptr && *display ? display : wayland));
    std::fprintf(stderr, "%s: %s\n", edge::kProgramName, why.toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing of the half-started application is cleaned up: it never ran.
    std::_Exit(1);
}

// While the application starts: Qt's fatal message (no platform could be
// started) ends the program with refuseToStart; every other message is
// held, so that the one line is all a user without a display sees.
void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) refuseToStart();
    heldMessages.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

std::unique_ptr<QApplication> startWindowApplication(int& argc, char* argv[]) {
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
    edge::installTranslations(*application, QLocale::system());
    return application;
}

}  // namespace ui
