#include "text_box_window_test.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTest>

#include "fakes.h"
#include "rig.h"
#include "ui/text_box_window.h"

using ui_testing::cp;
using ui_testing::u;

namespace {

struct Window {
    QMainWindow window;
    QPlainTextEdit* box = new QPlainTextEdit(&window);
    ui_testing::RecordingNotifier notifier;
    bool closing = false;
    ui::TextBoxWindow view{window, *box, notifier, [this] { return closing; }};
};

}  // namespace

// What the box shows, as the core reads it.
void TextBoxWindowTest::text_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("lines end in CR LF")
        << u("раз\nдва\n\n") << QByteArray::fromStdString(cp("раз\r\nдва\r\n\r\n"));
    QTest::newRow("no-break space kept") << u("а\u00a0б") << QByteArray("\xE0\xA0\xE1");
    QTest::newRow("outside Windows-1251") << u("中 ё") << QByteArray("? \xB8");
}

void TextBoxWindowTest::text() {
    QFETCH(QString, shown);
    QFETCH(QByteArray, bytes);
    Window w;
    w.box->setPlainText(shown);
    QCOMPARE(QByteArray::fromStdString(w.view.text()), bytes);
}

// What the core writes, as the box shows it.
void TextBoxWindowTest::setText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CR LF") << QByteArray::fromStdString(cp("к!от\r\nд!ом")) << u("к!от\nд!ом");
    QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc") << "a\nb\nc";
    QTest::newRow("trailing CR LF") << QByteArray("a\r\n") << "a\n";
    QTest::newRow("every byte has a character")
        << QByteArray("\x88\x98\xA0\xFF") << u("€\u0098\u00a0я");
}

void TextBoxWindowTest::setText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    Window w;
    w.box->setPlainText(QStringLiteral("old"));
    w.view.setText(bytes.toStdString());
    QCOMPARE(w.box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), shown);
}

void TextBoxWindowTest::appendKeepsWhatTheBoxHolds_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<QString>("shown");
    QTest::newRow("to an empty box") << "" << QByteArray("\r\n***\r\nx") << "\n***\nx";
    QTest::newRow("after characters outside Windows-1251")
        << u("中 ä\u00a0!") << QByteArray::fromStdString(cp("\r\nдом\r\nсад"))
        << u("中 ä\u00a0!\nдом\nсад");
}

void TextBoxWindowTest::appendKeepsWhatTheBoxHolds() {
    QFETCH(QString, held);
    QFETCH(QByteArray, appended);
    QFETCH(QString, shown);
    Window w;
    w.box->setPlainText(held);
    w.box->moveCursor(QTextCursor::Start);
    w.view.appendText(appended.toStdString());
    QCOMPARE(w.box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), shown);
    QCOMPARE(w.box->textCursor().position(), 0);  // the user's cursor stays put
}

void TextBoxWindowTest::caption() {
    Window w;
    w.view.setCaption(cp("Готово: 50%"));
    QCOMPARE(w.window.windowTitle(), u("Готово: 50%"));
    QCOMPARE(w.view.caption(), cp("Готово: 50%"));
}

// A yield runs what is pending; once the window is closing it abandons the
// composition, whether the close came before the yield or during it.
void TextBoxWindowTest::yield_data() {
    QTest::addColumn<bool>("closedBefore");
    QTest::addColumn<bool>("closedDuring");
    QTest::addColumn<bool>("abandoned");
    QTest::newRow("open") << false << false << false;
    QTest::newRow("closed during the yield") << false << true << true;
    QTest::newRow("closed before the yield") << true << false << true;
}

void TextBoxWindowTest::yield() {
    QFETCH(bool, closedBefore);
    QFETCH(bool, closedDuring);
    QFETCH(bool, abandoned);
    Window w;
    w.closing = closedBefore;
    bool ran = false;
    QMetaObject::invokeMethod(
        &w.window,
        [&] {
            ran = true;
            if (closedDuring) w.closing = true;
        },
        Qt::QueuedConnection);
    bool thrown = false;
    try {
        w.view.yieldToEvents();
    } catch (const verse::Abandoned&) {
        thrown = true;
    }
    QCOMPARE(thrown, abandoned);
    QCOMPARE(ran, !closedBefore);
    QCoreApplication::processEvents();  // nothing left for the next row
}

void TextBoxWindowTest::showMessage() {
    Window w;
    w.view.showMessage(cp("Нет слов"));
    QCOMPARE(w.notifier.told, QStringList{u("Нет слов")});
}
