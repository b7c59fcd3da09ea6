// Runs the window tests one class after another in one application.

#include <cstring>

#include <QApplication>
#include <QTest>

#include "form1_test.h"
#include "form6_test.h"
#include "form5_test.h"
#include "save_file_writer_test.h"
#include "text_box_window_test.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // "ui_tests SaveFileWriterTest [ARGS...]" runs that class alone, as its
    // tests do when they run again as another user.
    if (argc > 1 && std::strcmp(argv[1], "SaveFileWriterTest") == 0) {
        SaveFileWriterTest test;
        argv[1] = argv[0];
        return QTest::qExec(&test, argc - 1, argv + 1) == 0 ? 0 : 1;
    }
    int failed = 0;
    {
        SaveFileWriterTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        TextBoxWindowTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        Form1Test test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        Form5Test test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        Form6Test test;
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
