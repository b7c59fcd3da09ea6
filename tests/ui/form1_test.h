/*
 * Declares the slots that Qt Test calls in the order listed, each one ending in _data just before
 * the slot that shares the rest of its name, so that the rows are ready for it. Slots without such
 * a partner, such as startState, run once.
 */
#pragma once

#include <QObject>

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void controls_data();
    void controls();
    void layoutAt96Dpi();
    void window();
    void menus_data();
    void menus();

    void gateHoldsBack_data();
    void gateHoldsBack();
    void gateIsExact_data();
    void gateIsExact();

    void load_data();
    void load();
    void loadCyrillicFileName();
    void loadAgainAfterStanza();

    void testCommand_data();
    void testCommand();

    void save_data();
    void save();
    void saveRefused_data();
    void saveRefused();
    void saveUnmappable_data();
    void saveUnmappable();

    void stanza_data();
    void stanza();
    void stanzaWithoutStressMarks();
    void nested_data();
    void nested();
    void loadInsideComposition();

    void exitWhileIdle_data();
    void exitWhileIdle();
    void exitDuringComposition_data();
    void exitDuringComposition();
    void closedWindowAbandonsCommand();
};
