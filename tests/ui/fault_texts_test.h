#pragma once

#include <QObject>

class FaultTextsTest : public QObject {
    Q_OBJECT

private slots:
    void english_data();
    void english();
    void installRussian();
    void russian_data();
    void russian();
};
