#pragma once

#include <QObject>

class FullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheOldFile_data();
    void keepsTheOldFile();
};
