// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class FaultTextsTest : public QObject {
    Q_OBJECT

private slots:
    void english_data();
    void english();
    // Stands before russian because Qt Test runs the slots in the order declared here.
    void installRussian();
    void russian_data();
    void russian();
};
