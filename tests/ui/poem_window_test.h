// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Opens the poem window through the main window's menu, each test on a Rig of its own.
class Form6Test : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void counts_data();
    void counts();
    void forms_data();
    void forms();
    void optionTakesAClickAnywhere_data();
    void optionTakesAClickAnywhere();
    void leavingKeepsChoice_data();
    void leavingKeepsChoice();
    void keys_data();
    void keys();
    void withoutDictionary();
    void failingFormGivesOneMessage();
    // Runs the application's event loop, which must end with 0 within 20 seconds.
    void exitDuringPoem();
};
