// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Runs the program's windows, prompts and messages under a Russian locale and looks for English
// left in them; initTestCase comes first and installs the translations that the other slots rely
// on.
class RussianTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowSpeaksRussian();
    void menuBarShowsEveryMenu();
    void windowsSpeakRussian_data();
    void windowsSpeakRussian();
    void promptsAndMessagesSpeakRussian_data();
    void promptsAndMessagesSpeakRussian();
    void captionsAreShownInRussian();
    void testWithoutARhymeSaysSoInRussian();
    void rhymeWordHintFitsItsBox();
    void gateHoldsUntilALoad();
    void everyTextIsTranslated();
};
