// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the slots that Qt Test finds through the meta-object and runs in the order declared, so
// each must stay a private slot below Q_OBJECT. The class holds no fields and declares no init or
// cleanup slot, so every test has to set up what it needs itself.
class Form5Test : public QObject {
    Q_OBJECT

private slots:
    // Paired with its test by name alone: the table fills first, then controls() runs once per
    // row; rename both together.
    void controls_data();
    void controls();
    void layoutAt96Dpi();
    void window();

    void formLoad_data();
    void formLoad();

    void addShowsLabel_data();
    void addShowsLabel();
    void addReadsNumbers_data();
    void addReadsNumbers();
    void addRefusesNumber_data();
    void addRefusesNumber();
    void addRefusesCharacter_data();
    void addRefusesCharacter();
    void addToFullScheme();

    void deleteWithoutSelection_data();
    void deleteWithoutSelection();
    void deleteShiftsLines_data();
    void deleteShiftsLines();

    void enterPressesStart_data();
    void enterPressesStart();
    void focusedButtonTakesKeys_data();
    void focusedButtonTakesKeys();
    void escapeDoesNothing_data();
    void escapeDoesNothing();

    void saveThenLoad_data();
    void saveThenLoad();
    void saveRefused_data();
    void saveRefused();
    void loadRefused_data();
    void loadRefused();
    void loadTooManyLines();
    void specialFiles_data();
    void specialFiles();

    void closing_data();
    void closing();
    void startWritesStanza_data();
    void startWritesStanza();
    void gateHoldsBack_data();
    void gateHoldsBack();
    // Has no _data partner, so it runs once.
    void itemTooltipsTellTheLine();
};
