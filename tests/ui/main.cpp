// Runs the window tests one class after another in one application.

#include <QApplication>
#include <QTest>

#include "form1_test.h"
#include "text_box_window_test.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failed = 0;
    {
        TextBoxWindowTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        Form1Test test;
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
