// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Driving a modal window that a command of the main window opens: the
// command runs, and once its window is up `act` gets it.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "rig.h"

namespace ui_testing {

// Runs `control` in the main window and, once a modal window of type Dialog
// is up, runs `act` on it; `act` must close or hide it. False when no such
// window came up, or when it stayed open and had to be closed here.
template <typename Dialog>
bool whileModal(Rig& rig, const QString& control, const std::function<void(Dialog&)>& act) {
    bool opened = false;
    bool leftOpen = false;
    // Guards against a hang only: closes a window that `act` left open.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        leftOpen = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    QTimer opener;
    opener.setSingleShot(true);
    QObject::connect(&opener, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        opened = true;
        QObject::connect(dialog, &QDialog::finished, &guard, &QTimer::stop);
        guard.start(20000);
        act(*dialog);
    });
    opener.start(0);
    rig.run(control);
    return opened && !leftOpen;
}

}  // namespace ui_testing
