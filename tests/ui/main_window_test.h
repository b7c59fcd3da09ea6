// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Lists the tests for Qt Test, which finds the private slots through the meta-object and runs them
// in the order declared here. A slot ending in _data is no test itself: it fills the table for the
// slot named without that suffix, which then runs once per row. The class has no fields, so no
// test can leave state for the next in this object.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void startState();
    // Paired with controls() by name alone; renaming one without the other leaves that test
    // without its rows.
    void controls_data();
    void controls();
    void layoutAt96Dpi();
    void window();
    void menus_data();
    void menus();
    void keys_data();
    void keys();
    void paste_data();
    void paste();
    void focusedButtonTakesKeys_data();
    void focusedButtonTakesKeys();
    void settings_data();
    void settings();
    void settingsNotKept();
    void trueEndingsReachesTheCommands_data();
    void trueEndingsReachesTheCommands();
    void freshRhymesReachesTheCommands();

    void gateHoldsBack_data();
    void gateHoldsBack();
    void gateIsExact_data();
    void gateIsExact();

    void load_data();
    void load();
    void loadCyrillicFileName();
    void loadAgainAfterStanza();
    void loadUtf8();

    void testCommand_data();
    void testCommand();

    void addWord_data();
    void addWord();
    void addWordRefused_data();
    void addWordRefused();
    void addWordLeavesLoadedList();

    void save_data();
    void save();
    void saveUtf8_data();
    void saveUtf8();
    void saveRefused_data();
    void saveRefused();
    void saveUnmappable_data();
    void saveUnmappable();
    void saveWriteFails();
    void specialFiles_data();
    void specialFiles();
    void loneLineFeedRoundTrip_data();
    void loneLineFeedRoundTrip();

    void stanza_data();
    void stanza();
    void stanzaWithoutStressMarks();
    void followNewStanzas_data();
    void followNewStanzas();
    void nested_data();
    void nested();
    void loadInsideComposition();
    void otherDictionaryAtARhymedLine();

    void exitWhileIdle_data();
    void exitWhileIdle();
    void exitDuringComposition_data();
    void exitDuringComposition();
    // Having no _data slot, this runs a single time, after all the others.
    void closedWindowAbandonsCommand();
};
