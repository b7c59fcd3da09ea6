// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class FullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheOldFile_data();
    void keepsTheOldFile();
};
