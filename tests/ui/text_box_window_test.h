// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// The stanza commands' view of the window: caption, text box and yield.
class TextBoxWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test of its own, except those ending in _data: such a
    // slot fills a table, and the test of the same name then runs once for each row. The two names
    // must match exactly, or the test gets no rows to fetch.
    void text_data();
    void text();
    void setText_data();
    void setText();
    void appendKeepsWhatTheBoxHolds_data();
    void appendKeepsWhatTheBoxHolds();
    void caption();
    void captionsDuringABatch_data();
    void captionsDuringABatch();
    void heldBackCaptionShowsInItsTime();
    void yield_data();
    void yield();
    void showFailure();
    void newTextComesIntoView_data();
    void newTextComesIntoView();
    void replacedTextComesBackWithUndo();
    void poemIsTheSameAsInAPlainWindow_data();
    void poemIsTheSameAsInAPlainWindow();
    void textGatheredInABatchIsReadBack();
    void userActsAfterTheGatheredText_data();
    void userActsAfterTheGatheredText();
    void gatheredTextGoesInAsOneEdit();
    void platformTurnsArePaced();
    void verseFileOfADocument_data();
    void verseFileOfADocument();
};
