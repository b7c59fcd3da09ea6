#include "text_box_window_test.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>

#include <chrono>

#include "fakes.h"
#include "rig.h"
#include "ui/text_box_window.h"

using ui_testing::cp;
using ui_testing::u;
using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

// Every title the window is given, as a window manager sees them.
class TitleLog final : public QObject {
public:
    explicit TitleLog(QWidget& window) : window_(window) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange) titles << window_.windowTitle();
        return false;
    }
    QStringList titles;

private:
    QWidget& window_;
};

struct Window {
    QMainWindow window;
    QPlainTextEdit* box = new QPlainTextEdit(&window);
    ui_testing::RecordingNotifier notifier;
    bool closing = false;
    // A clock that moves only when told, an hour after its start.
    std::chrono::steady_clock::time_point now{1h};
    TitleLog log{window};
    ui::TextBoxWindow view{window, *box, notifier, [this] { return closing; }, [this] { return now; }};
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
    QTest::newRow("newline symbol is a lone LF")
        << u("a\u2424b\n\u2424") << QByteArray("a\nb\r\n\n");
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
    QTest::newRow("lone CR ends a line") << QByteArray("a\rb\r") << "a\nb\n";
    QTest::newRow("lone LF stays in its line")
        << QByteArray("a\nb\r\n\nc\n") << u("a\u2424b\n\u2424c\u2424");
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

// A caption every `every` for `lasting`, within a batch or not: the caption
// read back is always the one just set; outside a batch every caption is a
// title of its own, during one the title changes at most once in each
// interval and shows the last caption once the batch is over.
void TextBoxWindowTest::captionsDuringABatch_data() {
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("everyMs");
    QTest::addColumn<int>("lastingMs");
    QTest::addColumn<int>("titles");  // title changes, the one at the end included
    QTest::newRow("no batch, a caption every millisecond") << false << 1 << 1000 << 1000;
    // "Ready!" was shown at the start, so the first caption of a batch waits.
    QTest::newRow("batch, a caption every millisecond") << true << 1 << 1000 << 20;
    QTest::newRow("batch, a caption every 7 ms") << true << 7 << 1400 << 25;
    QTest::newRow("batch, captions slower than the interval") << true << 120 << 1200 << 9;
}

void TextBoxWindowTest::captionsDuringABatch() {
    QFETCH(bool, batch);
    QFETCH(int, everyMs);
    QFETCH(int, lastingMs);
    QFETCH(int, titles);
    Window w;
    w.view.setCaption("Ready!");
    w.log.titles.clear();
    if (batch) w.view.batchBegins();
    std::string last;
    for (int at = 0; at < lastingMs; at += everyMs) {
        // The stanza's share, so that no two captions in a row are the same.
        last = (at / everyMs) % 2 ? "Ready" : "Thinking... " + std::to_string(at) + "%";
        w.view.setCaption(last);
        QCOMPARE(w.view.caption(), last);
        w.now += std::chrono::milliseconds(everyMs);
    }
    if (batch) {
        QVERIFY(w.log.titles.size() <= titles);
        w.view.batchEnds();
    }
    QCOMPARE(w.window.windowTitle(), QString::fromStdString(last));
    QCOMPARE(w.log.titles.size(), titles);
}

// A caption held back by a batch reaches the title once its interval is
// over, though no caption follows it; batches nest, and the title is paced
// until the outermost ends.
void TextBoxWindowTest::heldBackCaptionShowsInItsTime() {
    Window w;
    w.view.batchBegins();
    w.view.batchBegins();
    w.view.setCaption("Thinking... 0%");
    w.view.setCaption("Thinking... 25%");
    QCOMPARE(w.window.windowTitle(), u"Thinking... 0%"_s);
    w.view.batchEnds();
    QCOMPARE(w.window.windowTitle(), u"Thinking... 0%"_s);
    // The interval is not over by the clock: the title waits, however long.
    QTest::qWait(2 * ui::TextBoxWindow::kBatchCaptionInterval.count());
    QCOMPARE(w.window.windowTitle(), u"Thinking... 0%"_s);
    w.now += ui::TextBoxWindow::kBatchCaptionInterval;
    QTRY_COMPARE(w.window.windowTitle(), u"Thinking... 25%"_s);
    QCOMPARE(w.log.titles, (QStringList{u"Thinking... 0%"_s, u"Thinking... 25%"_s}));
    w.view.batchEnds();
    QCOMPARE(w.log.titles.size(), 2);
}

// A title set on the window by other code is the caption from then on,
// also while a caption of the batch waits to be shown, which then never is.
void TextBoxWindowTest::titleSetByOthersIsTheCaption() {
    Window w;
    w.view.batchBegins();
    w.view.setCaption("Thinking... 0%");
    w.view.setCaption("Thinking... 25%");
    w.window.setWindowTitle(u"Dictionary isn't loaded"_s);
    QCOMPARE(w.view.caption(), "Dictionary isn't loaded");
    w.now += ui::TextBoxWindow::kBatchCaptionInterval;
    QTest::qWait(2 * ui::TextBoxWindow::kBatchCaptionInterval.count());
    w.view.batchEnds();
    QCOMPARE(w.window.windowTitle(), u"Dictionary isn't loaded"_s);
    QCOMPARE(w.view.caption(), "Dictionary isn't loaded");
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

// Told to follow new text, the box scrolls each stanza appended below what
// it shows into view, its first line (the separator) inside the viewport,
// while the user's cursor and selection stay where they were, also when the
// user had scrolled up.
void TextBoxWindowTest::newTextComesIntoView_data() {
    QTest::addColumn<int>("stanzaLines");
    QTest::addColumn<bool>("userScrolledUp");
    QTest::newRow("quatrains") << 4 << false;
    QTest::newRow("quatrains, user reading above") << 4 << true;
    QTest::newRow("stanzas taller than the box") << 40 << false;
}

void TextBoxWindowTest::newTextComesIntoView() {
    QFETCH(int, stanzaLines);
    QFETCH(bool, userScrolledUp);
    Window w;
    w.view.setFollowNewText(true);
    w.window.resize(320, 240);
    w.box->resize(300, 200);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    std::string stanza = "\r\n                   ***";
    for (int line = 0; line < stanzaLines; ++line) stanza += "\r\nline " + std::to_string(line);

    QTextCursor selection(w.box->document());
    w.view.appendText(stanza);
    selection.setPosition(3);
    selection.setPosition(7, QTextCursor::KeepAnchor);
    w.box->setTextCursor(selection);
    for (int i = 0; i < 5; ++i) {
        if (userScrolledUp) w.box->verticalScrollBar()->setValue(0);
        const int start = w.box->document()->characterCount() - 1;
        w.view.appendText(stanza);
        QTextCursor separator(w.box->document());
        separator.setPosition(start + 1);  // the separator line, after the line break
        QTRY_VERIFY2(w.box->viewport()->rect().contains(w.box->cursorRect(separator).center()),
                     qPrintable(QStringLiteral("stanza %1 out of view").arg(i + 2)));
        QCOMPARE(w.box->textCursor().anchor(), 3);
        QCOMPARE(w.box->textCursor().position(), 7);
    }
}

// Test and a poem replace the whole text; Undo brings the old text back.
void TextBoxWindowTest::replacedTextComesBackWithUndo() {
    Window w;
    w.view.setText(cp("первая строфа\r\nвторая"));
    w.box->document()->clearUndoRedoStacks();
    const std::string before = w.view.text();
    w.view.setText(cp("к!от - к!от"));
    QCOMPARE(w.view.text(), cp("к!от - к!от"));
    w.box->undo();
    QCOMPARE(w.view.text(), before);
    w.box->redo();
    QCOMPARE(w.view.text(), cp("к!от - к!от"));
    w.view.setText(std::string());
    QCOMPARE(w.view.text(), std::string());
    w.box->undo();
    QCOMPARE(w.view.text(), cp("к!от - к!от"));
}

QTEST_MAIN(TextBoxWindowTest)
