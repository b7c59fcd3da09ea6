// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares a Qt Test case over saving files: the test runner calls each private slot, and a slot
// ending in _data supplies the rows that its namesake runs over.
class SaveFileWriterTest : public QObject {
    Q_OBJECT

private slots:
    void writes_data();
    void writes();
    void keepsPermissions();
    void throughSymbolicLink_data();
    void throughSymbolicLink();
    void refused_data();
    void refused();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void specialFiles_data();
    void specialFiles();
    void keepsOwner();
    void fullDisk_data();
    void fullDisk();
    void killedSave_data();
    void killedSave();
};
