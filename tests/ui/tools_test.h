// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Tests the rhyme window and the metre check through the form's menu commands, each on a Rig of
// its own; withStressShown calls its function directly and needs no form.
class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    void withoutDictionarySaysSo();
    void findRhymesAsTyped();
    void findRhymesInsertsAtTheCursor_data();
    void findRhymesInsertsAtTheCursor();
    void findRhymesFollowsANewDictionary();
    void findRhymesLeavesOtherConsonantsOutWithCloseRhymes();
    void findRhymesOpensAtTheBest();
    void checkMetreMarksTheBrokenLineAlone();
    void checkMetreLeavesTextAndUndoAlone();
    void withStressShown_data();
    void withStressShown();
};
