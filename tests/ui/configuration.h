// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The configuration window as the user fills it in: a scheme line typed
// into its boxes and added, and the window opened from File > Verse
// parameters and left by Cancel, Start! or the close box.

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWindow>
#include <functional>

#include "modal.h"
#include "rig.h"
#include "ui/scheme_editor.h"

namespace ui_testing {

// Replaces a box's text as the user does: select all, delete, type.
inline void retype(QLineEdit* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    type(box, text);
}

// A scheme line as typed into the boxes.
struct Typed {
    QString rhyme;
    QString rhythm;
    QString shift;
    QString syllables;
};

// Types a line into the window's boxes and presses Add.
inline void addLine(const QWidget& window, const Typed& line) {
    const auto box = [&](const char* name) {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    retype(box("txtRifm"), line.rhyme);
    retype(box("txtRitm"), line.rhythm);
    retype(box("txtSdvig"), line.shift);
    retype(box("txtSlog"), line.syllables);
    window.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
}

// Leaves the window by "Cancel", "Start!" or, for anything else, the close box.
inline void closeBy(ui::Form5& form5, const QString& how) {
    if (how == u"Cancel") {
        form5.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    } else if (how == u"Start!") {
        form5.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    } else {
        form5.windowHandle()->close();
    }
}

// Chooses File > Verse parameters in the main window and, once the
// configuration window is up, runs `act` on it; `act` must close it. False
// when no configuration window came up, or when it stayed open and had to
// be closed here.
inline bool configure(Rig& rig, const std::function<void(ui::Form5&)>& act) {
    return whileModal<ui::Form5>(rig, QStringLiteral("mnuFilCustPoem"), act);
}

}  // namespace ui_testing
