// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box_window_test.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <chrono>
#include <functional>

#include "edge/verse_texts.h"
#include "fakes.h"
#include "prosody/random_source.h"
#include "rig.h"
#include "support/vocabulary_of.h"
#include "ui/box_text.h"
#include "ui/text_box_window.h"
#include "verse/fixed_stanza.h"
#include "verse/poem.h"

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
    ui::TextBoxWindow view{window, *box, notifier, [this] { return closing; },
                           [this] { return now; }};
};

}  // namespace

// What the box shows, as the core reads it.
void TextBoxWindowTest::text_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("lines end in CR LF")
        << u("раз\nдва\n\n") << QByteArray::fromStdString(cp("раз\r\nдва\r\n\r\n"));
    // QPlainTextEdit::toPlainText turns U+00A0 into a plain space, so a view that read the box
    // that way would give 0x20 here instead of 0xA0.
    QTest::newRow("no-break space kept") << u("а\u00a0б") << QByteArray("\xE0\xA0\xE1");
    QTest::newRow("outside Windows-1251") << u("中 ё") << QByteArray("? \xB8");
    // U+2424 stands in the box for an LF without a CR, while a real line break becomes CR LF. So
    // the break in the middle gives \r\n and the symbols on either side give \n.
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
    // A lone CR breaks the line just as CR LF does, so the two cannot be told apart once in the
    // box.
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
    // The raw text keeps the no-break space that toPlainText would change, but separates lines
    // with U+2029, which is turned into \n for the comparison.
    QCOMPARE(w.box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), shown);
}

void TextBoxWindowTest::appendKeepsWhatTheBoxHolds_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<QString>("shown");
    QTest::newRow("to an empty box") << "" << QByteArray("\r\n***\r\nx") << "\n***\nx";
    // The box holds characters with no Windows-1251 byte. An append that read the whole text as
    // bytes and wrote it back would turn them into question marks.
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
    w.view.setCaption(verse::Caption::thinking(50));
    QCOMPARE(w.window.windowTitle(), u"Thinking... 50%"_s);
    QVERIFY(w.view.caption() == verse::Caption::thinking(50));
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
    w.view.setCaption(verse::Caption::loaded());
    w.log.titles.clear();
    if (batch) w.view.batchBegins();
    verse::Caption last;
    for (int at = 0; at < lastingMs; at += everyMs) {
        // The stanza's share, so that no two captions in a row are the same.
        last = (at / everyMs) % 2 ? verse::Caption::ready() : verse::Caption::thinking(at);
        w.view.setCaption(last);
        QVERIFY(w.view.caption() == last);
        w.now += std::chrono::milliseconds(everyMs);
    }
    if (batch) {
        QVERIFY(w.log.titles.size() <= titles);
        w.view.batchEnds();
    }
    QCOMPARE(w.window.windowTitle(), edge::captionText(last));
    QCOMPARE(w.log.titles.size(), titles);
}

// A caption held back by a batch reaches the title at the platform's first
// turn once its interval is over by the window's clock, though no caption
// follows it; batches nest, and the title is paced until the outermost ends.
void TextBoxWindowTest::heldBackCaptionShowsInItsTime() {
    Window w;
    w.view.batchBegins();
    w.view.batchBegins();
    w.view.setCaption(verse::Caption::thinking(0));
    w.view.setCaption(verse::Caption::thinking(25));
    QCOMPARE(w.window.windowTitle(), u"Thinking... 0%"_s);
    w.view.batchEnds();
    QCOMPARE(w.window.windowTitle(), u"Thinking... 0%"_s);
    // The interval is not over by the clock: the title waits, however long
    // and however often the platform has its turn.
    w.now += ui::TextBoxWindow::kPollInterval;
    w.view.yieldToEvents();
    QTest::qWait(2 * ui::TextBoxWindow::kBatchCaptionInterval.count());
    QCOMPARE(w.window.windowTitle(), u"Thinking... 0%"_s);
    w.now += ui::TextBoxWindow::kBatchCaptionInterval;
    w.view.yieldToEvents();
    QCOMPARE(w.window.windowTitle(), u"Thinking... 25%"_s);
    QCOMPARE(w.log.titles, (QStringList{u"Thinking... 0%"_s, u"Thinking... 25%"_s}));
    w.view.batchEnds();
    QCOMPARE(w.log.titles.size(), 2);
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
    // A queued call runs only when events are processed, so ran tells whether the yield got that
    // far.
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
    // When the window is already closing, the yield throws before it runs anything pending.
    QCOMPARE(ran, !closedBefore);
    // In the "closed before" row the lambda is still queued, and it runs here while the locals it
    // refers to exist.
    QCoreApplication::processEvents();  // nothing left for the next row
}

// A failure reaches the user as its sentence, the rhyme word as written.
void TextBoxWindowTest::showFailure() {
    Window w;
    verse::Failure failure;
    failure.form = verse::FixedForm::Rubai;
    failure.fault = verse::LineFault::NoUsableRhyme;
    failure.syllables = 12;
    failure.rhymed = true;
    failure.rhyme = cp("кот");
    w.view.showFailure(failure);
    QCOMPARE(w.notifier.told,
             QStringList{u("Could not write a rubai: this dictionary has no rhyme for \"кот\" that "
                           "leaves syllables its words can fill in the metre of a line of 12 "
                           "syllables.")});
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
    // Drops the first setText from the history, so that the undo below can only take back the
    // second one. A single undo has to restore everything, so the replacement must be one step.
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

namespace {

// A main window that only keeps its caption and text, for comparison.
class PlainWindow final : public verse::StanzaWindow {
public:
    verse::Caption caption() const override { return caption_; }
    void setCaption(verse::Caption caption) override { caption_ = caption; }
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    std::size_t textLength() const override { return text_.size(); }
    void appendText(const std::string& text) override { text_ += text; }
    void yieldToEvents() override {}
    void showFailure(const verse::Failure&) override {}

private:
    verse::Caption caption_ = verse::Caption::loaded();
    std::string text_;
};

const prosody::Vocabulary& plainWords() {
    static const prosody::Vocabulary words =
        testing_support::vocabularyOf({"д!ом", "к!от", "с!ад", "л!ес", "вод!а", "гор!а", "окн!о",
                                       "молок!о", "дор!ога", "соб!ака", "огор!оды", "череп!аха"});
    return words;
}

}  // namespace

// A poem through the box holds exactly the text the same draws give in a
// plain window, however the clock runs: the stanzas gathered between the
// platform's turns, the edits and their closing lose and reorder nothing.
void TextBoxWindowTest::poemIsTheSameAsInAPlainWindow_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("stanzas");
    QTest::addColumn<int>("msPerYield");  // how far the clock moves at each yield
    QTest::newRow("rubais, the clock still") << int(verse::FixedForm::Rubai) << 200 << 0;
    QTest::newRow("rubais, a turn at most yields")
        << int(verse::FixedForm::Rubai) << 200 << int(ui::TextBoxWindow::kPollInterval.count());
    QTest::newRow("common stanzas, an edit closed now and then")
        << int(verse::FixedForm::Common) << 300 << 1;
}

void TextBoxWindowTest::poemIsTheSameAsInAPlainWindow() {
    QFETCH(int, form);
    QFETCH(int, stanzas);
    QFETCH(int, msPerYield);
    Window w;
    w.view.setCaption(verse::Caption::loaded());
    w.box->setPlainText(QStringLiteral("old"));
    // Moves the clock on at every yield; posted again each time it runs.
    bool running = true;
    std::function<void()> atYield = [&] {
        if (!running) return;
        w.now += std::chrono::milliseconds(msPerYield);
        QMetaObject::invokeMethod(&w.window, atYield, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&w.window, atYield, Qt::QueuedConnection);

    prosody::SystemRandom random;
    random.seed(11);
    const auto kind = static_cast<verse::FixedForm>(form);
    QCOMPARE(verse::runPoem(kind, stanzas, plainWords(), random, w.view), std::uint64_t(stanzas));
    running = false;
    QCoreApplication::processEvents();

    PlainWindow plain;
    random.seed(11);
    verse::runPoem(kind, stanzas, plainWords(), random, plain);
    QCOMPARE(QByteArray::fromStdString(w.view.text()), QByteArray::fromStdString(plain.text()));
    QCOMPARE(w.box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'),
             ui::boxTextFrom1251(plain.text()));
    QVERIFY(w.view.caption() == verse::Caption::ready());
}

// Text appended during a batch waits for the platform's next turn to go into
// the box, but the program reads it back at once, in the text and its length.
void TextBoxWindowTest::textGatheredInABatchIsReadBack() {
    Window w;
    w.box->setPlainText(u("中"));
    w.view.batchBegins();
    w.view.appendText(cp("\r\nдом\r\nсад"));
    w.view.appendText("\nx");
    QCOMPARE(w.view.text(), cp("?\r\nдом\r\nсад\nx"));
    QCOMPARE(w.view.textLength(), std::size_t(11));
    QCOMPARE(w.box->document()->toRawText(), u("中"));
    w.now += ui::TextBoxWindow::kPollInterval;
    w.view.yieldToEvents();
    QCOMPARE(w.box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'),
             u("中\nдом\nсад\u2424x"));
    QCOMPARE(w.view.textLength(), std::size_t(11));
    w.view.batchEnds();
}

// Whatever the user does to the box during a batch (a key typed, a click, a
// shortcut such as Undo), which reaches the box at the platform's turn,
// finds every stanza appended so far already there, and the user's cursor
// where the user left it.
void TextBoxWindowTest::userActsAfterTheGatheredText_data() {
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a key typed where the cursor was") << "type"
                                                      << "oldX\nstanza";
    QTest::newRow("a click, then a key at the end") << "click"
                                                    << "old\nstanzaX";
    QTest::newRow("Undo") << "undo"
                          << "old";
}

void TextBoxWindowTest::userActsAfterTheGatheredText() {
    QFETCH(QString, act);
    QFETCH(QString, shown);
    Window w;
    w.window.resize(320, 240);
    w.box->resize(300, 200);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.box->setPlainText(QStringLiteral("old"));
    w.box->setFocus();
    w.box->moveCursor(QTextCursor::End);
    w.view.batchBegins();
    w.view.appendText("\r\nstanza");
    const auto key = [&w](Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& text) {
        QCoreApplication::postEvent(w.box, new QKeyEvent(QEvent::KeyPress, code, modifiers, text));
        QCoreApplication::postEvent(w.box,
                                    new QKeyEvent(QEvent::KeyRelease, code, modifiers, text));
    };
    if (act == u"type") {
        key(Qt::Key_X, Qt::NoModifier, u"X"_s);
    } else if (act == u"click") {
        const QPointF at(5, 5);
        const QPointF global = w.box->viewport()->mapToGlobal(at);
        QCoreApplication::postEvent(
            w.box->viewport(), new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                               Qt::LeftButton, {}));
        QCoreApplication::postEvent(w.box->viewport(),
                                    new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                    Qt::LeftButton, Qt::NoButton, {}));
        key(Qt::Key_End, Qt::ControlModifier, QString());
        key(Qt::Key_X, Qt::NoModifier, u"X"_s);
    } else {
        key(Qt::Key_Z, Qt::ControlModifier, QString());
    }
    w.now += ui::TextBoxWindow::kPollInterval;
    w.view.yieldToEvents();
    QCOMPARE(w.box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), shown);
    w.view.batchEnds();
    QCOMPARE(w.box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), shown);
}

// Outside a batch each stanza is in the document at once; during one the
// stanzas gathered go in as one edit at the platform's turn, before it can
// paint, and so also when the composition is abandoned.
void TextBoxWindowTest::gatheredTextGoesInAsOneEdit() {
    Window w;
    w.window.resize(320, 240);
    w.box->resize(300, 200);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.box->setPlainText(QStringLiteral("old"));
    w.box->moveCursor(QTextCursor::Start);
    QSignalSpy changes(w.box->document(), &QTextDocument::contentsChange);
    w.view.appendText("\r\n***\r\nline 1");
    QCOMPARE(changes.count(), 1);

    w.view.batchBegins();
    w.view.appendText("\r\n***\r\nline 2");
    w.view.appendText("\r\n***\r\nline 3");
    w.box->viewport()->repaint();
    QCOMPARE(changes.count(), 1);
    w.now += ui::TextBoxWindow::kPollInterval;
    w.view.yieldToEvents();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes[1][0].toInt(), 14);  // one change from the end of line 1 on
    QCOMPARE(changes[1][2].toInt(), 22);
    QCOMPARE(w.box->textCursor().position(), 0);

    w.view.appendText("\r\n***\r\nline 4");
    QCOMPARE(changes.count(), 2);
    w.closing = true;
    QVERIFY_THROWS_EXCEPTION(verse::Abandoned, w.view.yieldToEvents());
    QCOMPARE(changes.count(), 3);
    w.view.batchEnds();
}

// A yield runs the program's own posted calls every time, but gives the
// platform a turn (here: a timer's) only once kPollInterval has passed.
void TextBoxWindowTest::platformTurnsArePaced() {
    Window w;
    w.view.yieldToEvents();  // the first yield is a turn
    int queued = 0;
    int timed = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++timed; });
    timer.start(0);
    for (int i = 0; i < 5; ++i) {
        QMetaObject::invokeMethod(
            &w.window, [&] { ++queued; }, Qt::QueuedConnection);
        w.view.yieldToEvents();
        QCOMPARE(queued, i + 1);
        w.now += ui::TextBoxWindow::kPollInterval / 4;
    }
    QCOMPARE(timed, 1);  // at the fifth yield, a whole interval after the first
    w.now += ui::TextBoxWindow::kPollInterval;
    w.view.yieldToEvents();
    QCOMPARE(timed, 2);
}

// The verse file written straight from a document is the one the whole text
// gave through UTF-8, in either encoding: the same bytes, and the same
// characters listed at the same places for the "?" question.
void TextBoxWindowTest::verseFileOfADocument_data() {
    QTest::addColumn<QString>("text");  // inserted, so each line end starts a block

    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);

    QTest::newRow("empty") << QString();
    QTest::newRow("lines and empty lines") << u("\n\nя!ма тьм!а\n\n");
    QTest::newRow("CR and CR LF typed") << u("а\r\nб\rв\r\r\n");
    QTest::newRow("every Windows-1251 character") << ui::boxTextFrom1251(everyByte);
    QTest::newRow("lone line feeds") << u("\u2424к!о\u2424т\u2424\n\u2424");
    QTest::newRow("line and paragraph separators") << u("а\u2028б\u2029\u2028\nв\u2029");
    QTest::newRow("characters the code page lacks") << u("кот 中 ä \uFFFD\u0098\nдом ǅ\uFFFE");
    QTest::newRow("surrogate pairs") << u("😀\n😀😀 x 😀");
    QTest::newRow("surrogates alone")
        << (u"a"_s + QChar(0xD83D) + u"b"_s + QChar(0xDE00) + u"\n"_s + QChar(0xDE00) +
            QChar(0xD83D) + u"\n"_s + QChar(0xD83D) + QChar(0xD83D) + QChar(0xDE00) + u"\n"_s +
            QChar(0xD83D));
}

void TextBoxWindowTest::verseFileOfADocument() {
    QFETCH(QString, text);
    QTextDocument document;
    QTextCursor(&document).insertText(text);

    for (const auto encoding : {verse::VerseEncoding::Windows1251, verse::VerseEncoding::Utf8}) {
        const lexicon::cp1251::Encoded expected =
            verse::verseFileBytes(ui::boxTextToUtf8(document.toRawText()), encoding);
        const lexicon::cp1251::Encoded written = ui::verseFileOf(document, encoding);
        QCOMPARE(QByteArray::fromStdString(written.bytes),
                 QByteArray::fromStdString(expected.bytes));
        QCOMPARE(written.unmappable.size(), expected.unmappable.size());
        for (std::size_t i = 0; i < expected.unmappable.size(); ++i) {
            QCOMPARE(written.unmappable[i].offset, expected.unmappable[i].offset);
            QCOMPARE(written.unmappable[i].codePoint, expected.unmappable[i].codePoint);
        }
    }
}

QTEST_MAIN(TextBoxWindowTest)
