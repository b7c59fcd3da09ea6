// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The configuration window, on its own over a scheme and opened from the
// main window's File > Verse parameters, driven through its buttons, boxes,
// list and keys with a scripted prompt and a recording message box.

#include "scheme_editor_test.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "configuration.h"
#include "edge/file_names.h"
#include "fakes.h"
#include "modal.h"
#include "rig.h"
#include "scheme/scheme_state.h"
#include "scheme_editor_test.h"
#include "support/cp1251_literal.h"
#include "support/special_files.h"
#include "support/typed_numbers.h"
#include "ui/scheme_editor.h"

using ui_testing::addLine;
using ui_testing::closeBy;
using ui_testing::configure;
using ui_testing::cp;
using ui_testing::Rig;
using ui_testing::Typed;
using ui_testing::u;
using ui_testing::vowels;
using namespace Qt::StringLiterals;

namespace {

using ui_testing::kNotLoaded;
using ui_testing::kSeparator;
using ui_testing::syllablesOf;
// Save and Load ask with this same text, so the tests tell the two prompts apart by their titles.
const QString kPrompt = QStringLiteral("Enter configuration file");

// Searches the whole widget tree under the window, so a control inside Frame1 is found as easily
// as one directly on the form. The result is null when no child has both that name and type T, and
// the helpers below dereference it unchecked: a renamed control crashes the test instead of
// failing a check.
template <typename T = QWidget>
T* control(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

// Takes any window that holds a List1, because it serves both the Editor fixture and the window
// that a Rig opens from the main window.
QStringList itemsOf(const QWidget& window) {
    QStringList shown;
    const auto* list = control<QListWidget>(window, "List1");
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    return shown;
}

// Selects by a real mouse click, so the list's own selection rules apply: a plain click selects
// the row, and a click with Ctrl on a selected row clears it.
void clickItem(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QListWidgetItem* item = list->item(row);
    // Scrolling comes first because visualItemRect() gives the item's place in the viewport as
    // currently scrolled; for a row out of view the centre would lie outside the viewport and the
    // click would miss.
    list->scrollToItem(item);
    // The click goes to the viewport, not to the list itself, because the viewport receives the
    // mouse events of a scroll area and visualItemRect() is in its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
}

// The scheme line of label `utf8` (Windows-1251 in the scheme) and its numbers.
scheme::StrParam lineOf(const char* utf8, int slog, int ritm, int sdvig) {
    // The numbers come in the order syllables, rhythm, shift, which is also the order of a scheme
    // file. Typed has another order: label, rhythm, shift, syllables. Mixing up the two still
    // compiles wherever all the values are of one type.
    scheme::StrParam line;
    line.Slog = static_cast<std::int16_t>(slog);
    line.Ritm = static_cast<std::int16_t>(ritm);
    line.Sdvig = static_cast<std::int16_t>(sdvig);
    // The label is converted to Windows-1251 before it is padded, so its length counts in one-byte
    // characters. Padding UTF-8 would count each Cyrillic letter as two.
    line.Rifma = scheme::padLabel(cp(utf8));
    return line;
}

// A configuration window over a scheme of its own, its program folder a
// temporary folder.
class Editor {
public:
    // Opens a fresh window over the scheme (closing the one open before),
    // shown on the screen.
    bool open() {
        // The old window goes before the new one is built, so two windows are not alive over one
        // module. The module itself stays, which is why the tests call open() a second time: the
        // new list can come only from what the scheme holds.
        form.reset();
        form = std::make_unique<ui::Form5>(
            *module, ui::Form5::Services{prompter, notifier, writer, dir.path()});
        form->show();
        // False means the window did not appear within the timeout, so callers wrap open() in
        // QVERIFY. Focus, clicks and geometry are only meaningful once the window is exposed.
        return QTest::qWaitForWindowExposed(form.get());
    }

    // Puts the line straight into the scheme without touching the window, so tests call it before
    // open(), which lists what is there. A failed QVERIFY here marks the test as failed but
    // returns only from this helper; the calling test runs on.
    void addToScheme(const char* utf8, int slog, int ritm, int sdvig) {
        QVERIFY(scheme::addLine(*module, lineOf(utf8, slog, ritm, sdvig)));
    }

    QPushButton* button(const char* name) const { return control<QPushButton>(*form, name); }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(*form, name); }
    QListWidget* list() const { return control<QListWidget>(*form, "List1"); }
    QStringList items() const { return itemsOf(*form); }
    // Goes through the window, unlike addToScheme(), so the line can be refused and the boxes keep
    // what was typed.
    void add(const Typed& line) const { addLine(*form, line); }

    QString path(const QString& name) const { return dir.filePath(name); }
    // Like addToScheme(), a QVERIFY that fails here leaves only this helper. The file is closed,
    // and so flushed, when the QFile goes out of scope, before the window gets to read it.
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        // The marker text keeps a missing file distinct from an empty one, for which readAll()
        // would also give an empty array.
        if (!file.open(QIODevice::ReadOnly)) return QByteArray("<no file>");
        return file.readAll();
    }

    // Members are destroyed in reverse order, so the form, declared last, goes first, while the
    // module, the three services and the folder it was built with still exist. Keep the form at
    // the end when adding a member.
    QTemporaryDir dir;
    ui_testing::ScriptedPrompter prompter;
    ui_testing::RecordingNotifier notifier;
    ui_testing::SwitchableWriter writer;
    // Held by pointer so that a test can swap in another scheme, as saveThenLoad() does. The
    // window is built over the module it points to, so open() has to follow a swap before the
    // window is used again.
    std::unique_ptr<scheme::Module1> module = std::make_unique<scheme::Module1>();
    std::unique_ptr<ui::Form5> form;
};

QList<QStringList> stanzasIn(const QString& text) { return ui_testing::stanzasAfter(text); }

// Takes what follows the last space, so a line without a space comes back whole and a line that
// ends in a space gives an empty string.
QString lastWord(const QString& line) { return line.section(u' ', -1); }

// One line of a scheme file: Slog, Ritm, Sdvig, the label, Rifmed.
QByteArray record(int slog, int ritm, int sdvig, const QByteArray& label, bool rifmed = false) {
    // Builds the bytes by hand instead of calling the program's own writer, so an error in the
    // file format cannot cancel itself out. With a label of 5 bytes a record takes 6 + 5 + 2 = 13
    // bytes; the label's length is not checked here.
    QByteArray bytes;
    for (const int value : {slog, ritm, sdvig}) {
        // Low byte first, two bytes a number. Masking also suits negative values: -9 is FFF7 in 16
        // bits and is written as F7 FF.
        bytes.append(static_cast<char>(value & 0xFF));
        bytes.append(static_cast<char>((value >> 8) & 0xFF));
    }
    bytes.append(label);
    // The flag is a 16-bit Boolean, with all bits set for true.
    bytes.append(2, rifmed ? '\xFF' : '\0');
    return bytes;
}

}  // namespace

// ------------------------------------------------------------- the window

void Form5Test::controls_data() {
    // Each row gives one control's place in twips, relative to its parent: the rows with inFrame
    // set count from the corner of Frame1, the others from the window. The buddy column is filled
    // for labels only, and a text box has an empty caption because it starts empty.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("inFrame");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("buddy");
    // clang-format off
    QTest::newRow("List1") << "List1" << "QListWidget" << false << "" << QRect(120, 120, 3735, 2985) << "";
    QTest::newRow("Command1") << "Command1" << "QPushButton" << false << "Save" << QRect(120, 3240, 2535, 375) << "";
    QTest::newRow("Command2") << "Command2" << "QPushButton" << false << "Load" << QRect(2760, 3240, 2295, 375) << "";
    QTest::newRow("Command3") << "Command3" << "QPushButton" << false << "Cancel" << QRect(5160, 3240, 1695, 375) << "";
    QTest::newRow("Command4") << "Command4" << "QPushButton" << false << "Start!" << QRect(3960, 2760, 2895, 375) << "";
    QTest::newRow("Frame1") << "Frame1" << "QGroupBox" << false << "String" << QRect(3960, 120, 2895, 2535) << "";
    QTest::newRow("txtRifm") << "txtRifm" << "QLineEdit" << true << "" << QRect(960, 240, 1815, 285) << "";
    QTest::newRow("Label1") << "Label1" << "QLabel" << true << "Rhyme" << QRect(120, 240, 615, 255) << "txtRifm";
    QTest::newRow("Command5") << "Command5" << "QPushButton" << true << "Add" << QRect(120, 2160, 1335, 255) << "";
    QTest::newRow("Command6") << "Command6" << "QPushButton" << true << "Delete" << QRect(1560, 2160, 1215, 255) << "";
    QTest::newRow("Label2") << "Label2" << "QLabel" << true << "Syllables" << QRect(120, 1680, 735, 255) << "txtSlog";
    QTest::newRow("txtSlog") << "txtSlog" << "QLineEdit" << true << "" << QRect(960, 1680, 1815, 285) << "";
    QTest::newRow("Label3") << "Label3" << "QLabel" << true << "Rhythm" << QRect(120, 720, 735, 255) << "txtRitm";
    QTest::newRow("txtRitm") << "txtRitm" << "QLineEdit" << true << "" << QRect(960, 720, 1815, 285) << "";
    QTest::newRow("Label4") << "Label4" << "QLabel" << true << "Shift" << QRect(120, 1200, 495, 255) << "txtSdvig";
    QTest::newRow("txtSdvig") << "txtSdvig" << "QLineEdit" << true << "" << QRect(960, 1200, 1815, 285) << "";
    // clang-format on
}

void Form5Test::controls() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, inFrame);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(QString, buddy);
    Editor e;
    QVERIFY(e.open());
    // Looks the control up by name alone, as a plain QWidget, so that a control of the wrong type
    // is reported by the class name check below and not as missing.
    auto* found = e.form->findChild<QWidget*>(name);
    QVERIFY(found);
    // The class name is compared exactly; a subclass with its own Q_OBJECT would fail even though
    // it behaves like the expected type.
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), type);
    QCOMPARE(found->parentWidget(),
             inFrame ? e.form->findChild<QWidget*>(QStringLiteral("Frame1")) : e.form.get());
    // A twip is 1/1440 of an inch, so dots per inch divided by 1440 gives pixels per twip. At 96
    // dpi that is 1/15: the list's width of 3735 twips makes 249 pixels.
    const double x = e.form->logicalDpiX() / 1440.0;
    const double y = e.form->logicalDpiY() / 1440.0;
    // Position and size are rounded separately, so at some resolutions the right edge can differ
    // by a pixel from the rounded sum of the two.
    const QRect expected(qRound(twips.x() * x), qRound(twips.y() * y), qRound(twips.width() * x),
                         qRound(twips.height() * y));
    if (qobject_cast<QLabel*>(found)) {
        // A label may widen to show its whole caption, never over its text box.
        const QRect place = found->geometry();
        QCOMPARE(place.topLeft(), expected.topLeft());
        QCOMPARE(place.height(), expected.height());
        QVERIFY(place.width() >= expected.width());
        QVERIFY(place.width() >= qobject_cast<QLabel*>(found)->sizeHint().width() ||
                place.right() < qobject_cast<QLabel*>(found)->buddy()->geometry().left());
        // Label and text box are both children of Frame1, so their geometries share one coordinate
        // system. QRect::right() is the last column inside the rectangle, x + width - 1, so a
        // label that ends just where its box begins still passes.
        QVERIFY(place.right() < qobject_cast<QLabel*>(found)->buddy()->geometry().left());
    } else {
        QCOMPARE(found->geometry(), expected);
    }
    if (auto* button = qobject_cast<QPushButton*>(found)) {
        QCOMPARE(button->text(), caption);
        // Start! is the default button while no button has the focus.
        QCOMPARE(button->isDefault(), name == u"Command4");
    } else if (auto* label = qobject_cast<QLabel*>(found)) {
        QCOMPARE(label->text(), caption);
        QVERIFY(label->buddy());
        // The buddy decides which box receives the focus from a label's mnemonic, and the width
        // check above relies on it too, so a label tied to the wrong box would be measured against
        // the wrong neighbour.
        QCOMPARE(label->buddy()->objectName(), buddy);
    } else if (auto* frame = qobject_cast<QGroupBox*>(found)) {
        QCOMPARE(frame->title(), caption);
    } else if (auto* box = qobject_cast<QLineEdit*>(found)) {
        QCOMPARE(box->text(), QString());
    }
}

// Pins a few places as literal pixels, so a mistake shared by the window and the conversion in
// controls() still shows. The numbers are the twips divided by 15: Command6 at 1560, 2160 with
// size 1215 by 255 becomes 104, 144, 81 by 17.
void Form5Test::layoutAt96Dpi() {
    Editor e;
    QVERIFY(e.open());
    if (e.form->logicalDpiX() != 96 || e.form->logicalDpiY() != 96) {
        // The literals hold for this resolution only; on other screens controls() still checks the
        // layout by scaling.
        QSKIP("the screen is not at 96 dpi");
    }
    // The width ends exactly with Frame1 and Start!, 264 + 193 = 457, while the height leaves 3
    // pixels under the bottom row of buttons, which ends at 216 + 25 = 241.
    QCOMPARE(e.form->size(), QSize(457, 244));
    QCOMPARE(e.list()->geometry(), QRect(8, 8, 249, 199));
    QCOMPARE(e.button("Command4")->geometry(), QRect(264, 184, 193, 25));
    QCOMPARE(e.form->findChild<QWidget*>(QStringLiteral("Frame1"))->geometry(),
             QRect(264, 8, 193, 169));
    QCOMPARE(e.box("txtRifm")->geometry(), QRect(64, 16, 121, 19));
    QCOMPARE(e.button("Command6")->geometry(), QRect(104, 144, 81, 17));
}

void Form5Test::window() {
    Editor e;
    QVERIFY(e.open());
    QCOMPARE(e.form->windowTitle(), u"Configuration"_s);
    const Qt::WindowFlags flags = e.form->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Fixed border: the window is its client area and cannot be resized.
    QCOMPARE(e.form->minimumSize(), e.form->maximumSize());
    QCOMPARE(e.form->size(), e.form->minimumSize());
    // focusWidget() is the child that has or would get the focus, so the check holds even if the
    // window manager has not activated the window.
    QCOMPARE(e.form->focusWidget(), e.list());

    // Tab order over the controls that take focus, from the list round to it.
    QStringList order;
    // The focus chain is a ring, so walking on until the list comes round again visits each widget
    // once, whichever widget the walk starts from.
    QWidget* next = e.list();
    do {
        // The chain also contains labels, the frame and inner parts of the list. Testing the
        // TabFocus bit drops what Tab skips; it is a bit test because StrongFocus contains
        // TabFocus along with other flags.
        if (next->focusPolicy() & Qt::TabFocus) order << next->objectName();
        next = next->nextInFocusChain();
    } while (next != e.list());
    // This is not the order on the screen: inside the frame both buttons come before three of the
    // boxes, and txtSlog, the lowest box, comes before txtRitm and txtSdvig.
    QCOMPARE(order, (QStringList{"List1", "Command1", "Command2", "Command3", "Command4", "txtRifm",
                                 "Command5", "Command6", "txtSlog", "txtRitm", "txtSdvig"}));
}

// The list shows every scheme line's whole label, nothing selected; the
// boxes start empty.
void Form5Test::formLoad_data() {
    QTest::addColumn<QStringList>("labels");  // as the scheme holds them
    // Each label is exactly 5 characters long, so padding and cutting leave it alone and the list
    // can be compared with the input itself. The spaces at either end and the final no-break space
    // would reveal any trimming.
    QTest::newRow("empty scheme") << QStringList();
    QTest::newRow("one line") << QStringList{"ab   "};
    QTest::newRow("spaces, Cyrillic and Windows-1251 signs")
        << QStringList{"ab   ", u("рифма"), "  x  ", u("ёЁ№€\u00a0")};
}

void Form5Test::formLoad() {
    QFETCH(QStringList, labels);
    Editor e;
    // The byte array from toUtf8() is a temporary that lives until the end of this statement, long
    // enough for the call but not for a pointer kept beyond it.
    for (const QString& label : labels) e.addToScheme(label.toUtf8().constData(), 8, 2, 0);
    QVERIFY(e.open());
    QCOMPARE(e.items(), labels);
    QCOMPARE(e.list()->selectedItems().size(), 0);
    for (const char* box : {"txtRifm", "txtRitm", "txtSdvig", "txtSlog"}) {
        QCOMPARE(e.box(box)->text(), QString());
    }
}

// ---------------------------------------------------------------------- Add

// The list shows the label as typed; the next opening shows it as the
// scheme keeps it, cut or padded to 5 characters.
void Form5Test::addShowsLabel_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reopened");
    QTest::newRow("shorter") << "ab"
                             << "ab   ";
    QTest::newRow("five") << "abcde"
                          << "abcde";
    QTest::newRow("longer") << "abcdefg"
                            << "abcde";
    QTest::newRow("empty") << ""
                           << "     ";
    QTest::newRow("spaces kept") << " a b "
                                 << " a b ";
    QTest::newRow("Cyrillic, longer") << u("созвучие") << u("созву");
}

void Form5Test::addShowsLabel() {
    QFETCH(QString, typed);
    QFETCH(QString, reopened);
    Editor e;
    e.addToScheme("first", 8, 2, 0);
    QVERIFY(e.open());
    clickItem(e.list(), 0);
    // Typed lists label, rhythm, shift, syllables. The three numbers differ, so the box checks
    // below would reveal two of them changing places.
    e.add({typed, u"2"_s, u"1"_s, u"9"_s});

    QCOMPARE(e.items(), (QStringList{"first", typed}));
    QCOMPARE(e.notifier.told, QStringList());
    // The boxes and the selection stay for the next line.
    QCOMPARE(e.box("txtRifm")->text(), typed);
    QCOMPARE(e.box("txtRitm")->text(), u"2"_s);
    QCOMPARE(e.box("txtSdvig")->text(), u"1"_s);
    QCOMPARE(e.box("txtSlog")->text(), u"9"_s);
    // Row 0 was selected before the Add, so this shows that adding neither moves the selection to
    // the new line nor clears it.
    QCOMPARE(e.list()->selectedItems().size(), 1);
    QCOMPARE(e.list()->selectedItems().front()->text(), u"first"_s);

    // Reopening rebuilds the list from the scheme, which is where "abcdefg" turns into "abcde" and
    // "ab" gains three spaces.
    QVERIFY(e.open());
    QCOMPARE(e.items(), (QStringList{"first", reopened}));
}

// Each box reads the number at the start of its text, rounded.
void Form5Test::addReadsNumbers_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    // These are the captions the user sees, not object names; the test below matches them to the
    // fields of Typed. Each number text is tried in each of the three boxes, so a box with a
    // parser of its own would not go unnoticed.
    for (const char* box : {"Rhythm", "Shift", "Syllables"}) {
        for (const auto& number : testing_support::kTypedNumbers) {
            // An entry without a rounded value has no number to expect, and dereferencing it below
            // would be undefined.
            if (!number.rounded) continue;  // refused, as Add's refusals test
            QTest::addRow("%s %s", box, number.name)
                << QString::fromLatin1(box) << QString::fromLatin1(number.text)
                << int(*number.rounded);
        }
    }
}

void Form5Test::addReadsNumbers() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, value);
    Editor e;
    QVERIFY(e.open());
    // The other boxes hold numbers of their own, so a mixed-up box shows.
    Typed line{u"r"_s, u"11"_s, u"22"_s, u"33"_s};
    if (box == u"Rhythm") line.rhythm = typed;
    if (box == u"Shift") line.shift = typed;
    if (box == u"Syllables") line.syllables = typed;
    e.add(line);

    QCOMPARE(e.items(), QStringList{u"r"_s});
    QCOMPARE(e.notifier.told, QStringList());
    QCOMPARE(e.module->StrCount, 1);
    // Scheme lines are numbered from 1, so the first line added is at index 1 and StrCount is also
    // the index of the last line.
    const scheme::StrParam& added = e.module->StrParams[1];
    QCOMPARE(int(added.Ritm), box == u"Rhythm" ? value : 11);
    QCOMPARE(int(added.Sdvig), box == u"Shift" ? value : 22);
    QCOMPARE(int(added.Slog), box == u"Syllables" ? value : 33);
}

void Form5Test::addRefusesNumber_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // The limits are those of a signed 16-bit number, -32768 to 32767, and the first two rows are
    // one step beyond each end. 32767.5 lies between the limits and the next integer, and is
    // refused because it rounds to 32768. 1e10 would not fit 32 bits either, so it catches a
    // conversion that wraps before the range is checked.
    QTest::newRow("Rhythm 32768") << "Rhythm"
                                  << "32768";
    QTest::newRow("Shift -32769") << "Shift"
                                  << "-32769";
    QTest::newRow("Syllables 1e10") << "Syllables"
                                    << "1e10";
    QTest::newRow("Syllables 32767.5") << "Syllables"
                                       << "32767.5";
    QTest::newRow("Rhythm beyond a double") << "Rhythm"
                                            << "1e999";
}

void Form5Test::addRefusesNumber() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    Editor e;
    e.addToScheme("first", 8, 2, 0);
    QVERIFY(e.open());
    Typed line{u"new"_s, u"2"_s, u"0"_s, u"8"_s};
    if (box == u"Rhythm") line.rhythm = typed;
    if (box == u"Shift") line.shift = typed;
    if (box == u"Syllables") line.syllables = typed;
    e.add(line);

    QCOMPARE(e.notifier.told.size(), 1);
    const QString& message = e.notifier.told[0];
    // The message must name the caption of the box at fault in quotes; the other boxes hold valid
    // numbers, so naming one of them would fail here.
    QVERIFY2(message.startsWith(u"The line was not added") && message.contains(u'"' + box + u'"'),
             qPrintable(message));
    QCOMPARE(e.items(), QStringList{u"first"_s});
    QCOMPARE(e.module->StrCount, 1);
    // The count alone would not show a first line that had been overwritten, so the window is
    // opened again to read the scheme's contents.
    QVERIFY(e.open());
    QCOMPARE(e.items(), QStringList{u"first"_s});
}

// A label with a character Windows-1251 lacks is refused, not stored with
// "?" in its place.
void Form5Test::addRefusesCharacter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("named");  // what the message mentions
    QTest::newRow("Chinese") << u("中") << QStringList{u("\"中\" (U+4E2D)")};
    QTest::newRow("Latin") << u("kä") << QStringList{u("\"ä\" (U+00E4)")};
    // With several such characters the message names the first one and gives their number.
    QTest::newRow("two") << u("ä中") << QStringList{u("\"ä\" (U+00E4)"), u("2 characters")};
    // The sixth character would be cut off when the label is stored, yet it still causes a
    // refusal: the whole typed text is checked, not just the 5 characters kept.
    QTest::newRow("beyond the fifth") << u("abcde中") << QStringList{u("\"中\" (U+4E2D)")};
}

void Form5Test::addRefusesCharacter() {
    QFETCH(QString, typed);
    QFETCH(QStringList, named);
    Editor e;
    QVERIFY(e.open());
    e.add({typed, u"2"_s, u"0"_s, u"8"_s});

    QCOMPARE(e.notifier.told.size(), 1);
    for (const QString& part : named) {
        QVERIFY2(e.notifier.told[0].contains(part), qPrintable(e.notifier.told[0]));
    }
    QCOMPARE(e.items(), QStringList());
    QCOMPARE(e.module->StrCount, 0);
    // The box keeps the refused text, so the user can correct it without typing it again.
    QCOMPARE(e.box("txtRifm")->text(), typed);
}

void Form5Test::addToFullScheme() {
    Editor e;
    // Filling the scheme directly, before the window opens, spares a thousand passes through the
    // boxes and leaves exactly one Add to be refused.
    for (int i = 0; i < scheme::kCapacity; ++i) e.addToScheme("full", 8, 2, 0);
    QVERIFY(e.open());
    e.add({u"more"_s, u"2"_s, u"0"_s, u"8"_s});
    QCOMPARE(e.notifier.told.size(), 1);
    QVERIFY2(e.notifier.told[0].contains(u"1000"), qPrintable(e.notifier.told[0]));
    QCOMPARE(e.list()->count(), scheme::kCapacity);
    QCOMPARE(int(e.module->StrCount), scheme::kCapacity);

    // Once a line is deleted there is room again.
    clickItem(e.list(), 0);
    e.button("Command6")->click();
    // Nothing is typed again: the boxes still hold "more" from the refused Add, so pressing the
    // button is enough.
    e.button("Command5")->click();
    // Still one message, the one from the first attempt, so the second Add went through silently.
    // The new line goes to the end, not into the place freed at the top.
    QCOMPARE(e.notifier.told.size(), 1);
    QCOMPARE(e.list()->count(), scheme::kCapacity);
    QCOMPARE(e.items().last(), u"more"_s);
}

// ------------------------------------------------------------------- Delete

void Form5Test::deleteWithoutSelection_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("items");  // after the Delete
    const QStringList three{"one  ", "two  ", "three"};
    QTest::newRow("fresh window") << "nothing" << three;
    QTest::newRow("selection cleared by Ctrl+click") << "ctrl-click" << three;
    // Only one line goes although Delete is pressed twice, because the first press leaves nothing
    // selected for the second.
    QTest::newRow("second Delete") << "delete" << QStringList{"one  ", "three"};
}

void Form5Test::deleteWithoutSelection() {
    QFETCH(QString, before);
    QFETCH(QStringList, items);
    Editor e;
    e.addToScheme("one", 1, 2, 3);
    e.addToScheme("two", 4, 5, 6);
    e.addToScheme("three", 7, 8, 9);
    QVERIFY(e.open());
    if (before == u"ctrl-click") {
        // The click selects the row and the Ctrl+click takes the selection away again. The row may
        // remain the list's current item, so a Delete that went by the current item instead of the
        // selection would remove "two" here.
        clickItem(e.list(), 1);
        clickItem(e.list(), 1, Qt::ControlModifier);
    } else if (before == u"delete") {
        clickItem(e.list(), 1);
        e.button("Command6")->click();
    }
    // This is the press under test; whatever came before it only set up a list with no selection.
    e.button("Command6")->click();

    QCOMPARE(e.items(), items);
    QCOMPARE(int(e.module->StrCount), items.size());
    QCOMPARE(e.notifier.told, QStringList());
    // A fresh window shows whether the scheme agrees with the list, since a Delete could change
    // one and not the other.
    QVERIFY(e.open());
    QCOMPARE(e.items(), items);
}

// The later lines move up one place with their numbers; nothing is
// selected afterwards.
void Form5Test::deleteShiftsLines_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("slogs");
    // The lines are added as 1 2 3, 4 5 6 and 7 8 9, so the syllable count identifies a line and
    // its other numbers follow as +1 and +2. After the first line is deleted, 4 and 7 remain,
    // which stands for 4 5 6 and 7 8 9.
    QTest::newRow("first") << 0 << QStringList{"two  ", "three"} << QList<int>{4, 7};
    QTest::newRow("middle") << 1 << QStringList{"one  ", "three"} << QList<int>{1, 7};
    QTest::newRow("last") << 2 << QStringList{"one  ", "two  "} << QList<int>{1, 4};
}

void Form5Test::deleteShiftsLines() {
    QFETCH(int, row);
    QFETCH(QStringList, items);
    QFETCH(QList<int>, slogs);
    Editor e;
    e.addToScheme("one", 1, 2, 3);
    e.addToScheme("two", 4, 5, 6);
    e.addToScheme("three", 7, 8, 9);
    QVERIFY(e.open());
    clickItem(e.list(), row);
    QCOMPARE(e.list()->selectedItems().size(), 1);
    e.button("Command6")->click();

    QCOMPARE(e.items(), items);
    QCOMPARE(e.list()->selectedItems().size(), 0);
    QCOMPARE(e.module->StrCount, 2);
    for (int i = 0; i < 2; ++i) {
        const scheme::StrParam& line = e.module->StrParams[static_cast<std::size_t>(i + 1)];
        // All three numbers are compared, so a shift that moved the label but left a number behind
        // would fail.
        QCOMPARE(QList<int>({line.Slog, line.Ritm, line.Sdvig}),
                 QList<int>({slogs[i], slogs[i] + 1, slogs[i] + 2}));
    }
    QVERIFY(e.open());
    QCOMPARE(e.items(), items);
}

// --------------------------------------------------------------------- keys

// Enter in a text box or the list presses Start!: the scheme is grouped,
// the window closes, nothing else.
void Form5Test::enterPressesStart_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in txtSlog") << "txtSlog" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in txtSlog") << "txtSlog" << int(Qt::Key_Enter);
    QTest::newRow("Return in txtRifm") << "txtRifm" << int(Qt::Key_Return);
    QTest::newRow("Return in txtRitm") << "txtRitm" << int(Qt::Key_Return);
    QTest::newRow("Return in txtSdvig") << "txtSdvig" << int(Qt::Key_Return);
    QTest::newRow("Return in the list") << "List1" << int(Qt::Key_Return);
    // The text is taken apart at the spaces: the first word is the widget that gets the key, the
    // last word the button that has the focus before it.
    QTest::newRow("Return in the list after a button")
        << "List1 after Command5" << int(Qt::Key_Return);
}

void Form5Test::enterPressesStart() {
    QFETCH(QString, where);
    QFETCH(int, key);
    Editor e;
    QVERIFY(e.open());
    // Two lines with one label make exactly one rhyme group, so the group count below tells
    // whether grouping ran. The boxes stay filled, so a stray Add would raise the line count to 3.
    e.add({u"aa"_s, u"2"_s, u"0"_s, u"8"_s});
    e.add({u"aa"_s, u"2"_s, u"0"_s, u"8"_s});
    // A button that had the focus gives the default back when it loses it.
    if (where.contains(u" after ")) e.button(qPrintable(where.section(u' ', -1)))->setFocus();
    auto* widget = e.form->findChild<QWidget*>(where.section(u' ', 0, 0));
    QVERIFY(widget);
    widget->setFocus();
    // A real keypad Enter arrives with the keypad modifier, and QDialog treats the key as Enter
    // with that modifier, so the simulated key has to carry it too.
    QTest::keyClick(widget, static_cast<Qt::Key>(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QVERIFY(!e.form->isVisible());
    QCOMPARE(e.form->result(), int(QDialog::Accepted));
    QCOMPARE(e.module->RifmGroupCount, 1);              // grouped by Start!
    QCOMPARE(e.module->StrCount, 2);                    // no Add
    QVERIFY(!e.module->SchemeCancelled);                // no Cancel
    QCOMPARE(e.prompter.asked.size(), std::size_t{0});  // no Save
    QCOMPARE(e.notifier.told, QStringList());
}

// A button that has the focus takes Enter and Space itself, Start! or not,
// and shows the default frame meanwhile.
void Form5Test::focusedButtonTakesKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("lines");       // in the scheme afterwards
    QTest::addColumn<QString>("prompt");  // the title of the prompt asked; empty: none
    QTest::addColumn<QString>("closed");  // "Start!", "Cancel" or empty: still open
    struct Button {
        const char* name;
        const char* caption;
        int lines;
        const char* prompt;
        const char* closed;
    };
    // The line counts start from the two lines that the test adds. Add makes 3 because the boxes
    // still hold "bb", Delete makes 1 because row 0 is selected, and the other four buttons leave
    // 2.
    const Button buttons[] = {
        {"Command5", "Add", 3, "", ""},          {"Command6", "Delete", 1, "", ""},
        {"Command1", "Save", 2, "Save", ""},     {"Command2", "Load", 2, "Load", ""},
        {"Command3", "Cancel", 2, "", "Cancel"}, {"Command4", "Start!", 2, "", "Start!"}};
    const std::pair<const char*, int> keys[] = {
        {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const Button& b : buttons) {
        for (const auto& [keyName, key] : keys) {
            QTest::addRow("%s on %s", keyName, b.caption)
                << QString::fromLatin1(b.name) << key << b.lines << QString::fromLatin1(b.prompt)
                << QString::fromLatin1(b.closed);
        }
    }
}

void Form5Test::focusedButtonTakesKeys() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, lines);
    QFETCH(QString, prompt);
    QFETCH(QString, closed);
    Editor e;
    QVERIFY(e.open());
    e.add({u"aa"_s, u"2"_s, u"0"_s, u"8"_s});
    e.add({u"bb"_s, u"2"_s, u"0"_s, u"8"_s});
    clickItem(e.list(), 0);  // for Delete
    // The prompt is scripted as cancelled, so Save and Load get as far as asking and then change
    // nothing. The rows for the other buttons do not use the answer.
    e.prompter.script(std::nullopt);
    QPushButton* focused = e.button(qPrintable(button));
    focused->setFocus();
    // Start! has to hand the default over, since only one button can have it at a time; the next
    // line checks that side for the other buttons.
    QVERIFY(focused->isDefault());
    if (button != u"Command4") QVERIFY(!e.button("Command4")->isDefault());
    QTest::keyClick(focused, static_cast<Qt::Key>(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(e.module->StrCount, lines);
    QCOMPARE(e.prompter.asked.size(), std::size_t{prompt.isEmpty() ? 0u : 1u});
    if (!prompt.isEmpty()) QCOMPARE(e.prompter.asked[0].title, prompt);
    QCOMPARE(e.form->isVisible(), closed.isEmpty());
    QCOMPARE(e.module->SchemeCancelled, closed == u"Cancel");
    // "aa" and "bb" do not rhyme, yet each counts as a group of its own, so Start! gives 2. Zero
    // means that grouping has not run on this scheme.
    QCOMPARE(e.module->RifmGroupCount, closed == u"Start!" ? 2 : 0);
    QCOMPARE(e.notifier.told, QStringList());
}

// No button answers Esc; the close box still closes the window, and it
// neither cancels nor groups.
void Form5Test::escapeDoesNothing_data() {
    QTest::addColumn<QString>("where");
    // The rows cover a list, text boxes and buttons, because a key goes first to the focused
    // widget and reaches the window only if that widget leaves it. Cancel is among them, as the
    // button most likely to be tied to Esc.
    for (const char* name : {"List1", "txtRifm", "txtSlog", "Command3", "Command4", "Command5"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void Form5Test::escapeDoesNothing() {
    QFETCH(QString, where);
    Editor e;
    QVERIFY(e.open());
    e.add({u"aa"_s, u"2"_s, u"0"_s, u"8"_s});
    auto* widget = e.form->findChild<QWidget*>(where);
    QVERIFY(widget);
    widget->setFocus();
    // A QDialog closes on Esc by default, so staying open is behaviour that the window has to
    // provide itself.
    QTest::keyClick(widget, Qt::Key_Escape);

    QVERIFY(e.form->isVisible());
    QCOMPARE(e.items(), QStringList{u"aa"_s});
    QVERIFY(!e.module->SchemeCancelled);
    QCOMPARE(e.module->RifmGroupCount, 0);

    // Closing through the native window takes the route of the close box. Calling a slot of the
    // form would not show that the close event is still accepted after Esc has been ignored.
    e.form->windowHandle()->close();
    QVERIFY(!e.form->isVisible());
    QVERIFY(!e.module->SchemeCancelled);
    QCOMPARE(e.module->RifmGroupCount, 0);
}

// ------------------------------------------------------------ Save and Load

// Save writes the scheme to a file in the program folder; Load in another
// window over another scheme replaces that scheme with it.
void Form5Test::saveThenLoad_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain name") << "scheme.cfg";
    QTest::newRow("Cyrillic name") << u("схема");
    QTest::newRow("in a subfolder") << "sub/deep.cfg";
}

void Form5Test::saveThenLoad() {
    QFETCH(QString, name);
    QTemporaryDir elsewhere;
    Editor e;
    // The subfolder has to exist beforehand, as Save does not create folders; saveRefused() covers
    // the missing one.
    QVERIFY(QDir(e.dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(e.open());
    e.add({u"abcdefg"_s, u"2"_s, u"1"_s, u"8"_s});
    e.add({u("рифма"), u"3"_s, u"0"_s, u"-9"_s});
    // 32767 and -32768 are the ends of the 16-bit range, so a wrong byte order or a lost sign
    // would show in the comparison after loading.
    e.add({u"x"_s, u"-1"_s, u"32767"_s, u"-32768"_s});
    // A copy, because the module that holds these lines is replaced before the comparison. The
    // range covers indices 1 to 3.
    const std::vector<scheme::StrParam> saved(e.module->StrParams.begin() + 1,
                                              e.module->StrParams.begin() + 4);

    // Typed names are relative to the program folder, whatever is current.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    e.prompter.script(name);
    e.button("Command1")->click();
    QCOMPARE(e.notifier.told, QStringList());
    // Three records of 13 bytes. The Cyrillic label takes 5 bytes like the others; stored as UTF-8
    // it would take 10 and the total would be 44.
    QCOMPARE(e.readFile(name).size(), 39);

    // Another scheme, already holding lines of its own.
    e.module = std::make_unique<scheme::Module1>();
    // Five old lines against three in the file, so a Load that appended, or that overwrote without
    // shortening the scheme, would leave a wrong count.
    for (int i = 0; i < 5; ++i) e.addToScheme("old", 8, 2, 0);
    QVERIFY(e.open());
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    e.prompter.script(name);
    e.button("Command2")->click();

    QCOMPARE(e.notifier.told, QStringList());
    QCOMPARE(e.items(), (QStringList{"abcde", u("рифма"), "x    "}));
    QCOMPARE(e.module->StrCount, 3);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // The loaded lines are at indices 1 to 3 and the saved copy starts at 0, hence the offset.
        const scheme::StrParam& line = e.module->StrParams[i + 1];
        QCOMPARE(line.Slog, saved[i].Slog);
        QCOMPARE(line.Ritm, saved[i].Ritm);
        QCOMPARE(line.Sdvig, saved[i].Sdvig);
        QCOMPARE(line.Rifma, saved[i].Rifma);
    }

    QCOMPARE(e.prompter.asked.size(), std::size_t{2});
    QCOMPARE(e.prompter.asked[0].prompt, kPrompt);
    QCOMPARE(e.prompter.asked[0].defaultAnswer, QString());
    QCOMPARE(e.prompter.asked[0].title, u"Save"_s);
    QCOMPARE(e.prompter.asked[1].prompt, kPrompt);
    QCOMPARE(e.prompter.asked[1].defaultAnswer, QString());
    QCOMPARE(e.prompter.asked[1].title, u"Load"_s);
}

void Form5Test::saveRefused_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<bool>("writerFails");
    QTest::addColumn<QString>("message");  // the start of it; empty: none
    // No value stands for a cancelled prompt, an empty string for OK with nothing typed. Both end
    // the Save without a message, since the user chose not to give a name.
    QTest::newRow("cancel") << std::optional<QString>() << false << "";
    QTest::newRow("empty answer") << std::optional<QString>(u""_s) << false << "";
    QTest::newRow("a folder") << std::optional<QString>(u"folder"_s) << false
                              << "Could not save the configuration to \"folder\": ";
    // The message quotes the name as it was typed, not the full path built from it.
    QTest::newRow("missing folder") << std::optional<QString>(u"nowhere/s.cfg"_s) << false
                                    << "Could not save the configuration to \"nowhere/s.cfg\": ";
    QTest::newRow("write fails") << std::optional<QString>(u"scheme.cfg"_s) << true
                                 << "Could not save the configuration to \"scheme.cfg\": ";
}

void Form5Test::saveRefused() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(bool, writerFails);
    QFETCH(QString, message);
    Editor e;
    QVERIFY(QDir(e.dir.path()).mkdir(QStringLiteral("folder")));
    // The old file is there in every row, so a Save that truncated its target before failing would
    // be caught by the byte comparison below.
    e.writeFile(QStringLiteral("scheme.cfg"), QByteArray("old scheme"));
    if (writerFails) e.writer.failure = lexicon::FileError::NotWritable;
    e.addToScheme("line", 8, 2, 0);
    QVERIFY(e.open());
    e.prompter.script(answer);
    e.button("Command1")->click();

    QCOMPARE(e.prompter.asked.size(), std::size_t{1});
    QCOMPARE(e.prompter.asked[0].title, u"Save"_s);
    // Lists the whole folder, hidden entries included, so a temporary file left behind by a failed
    // Save fails the test as well.
    QCOMPARE(QDir(e.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"folder", "scheme.cfg"}));
    QVERIFY(QFileInfo(e.path(QStringLiteral("folder"))).isDir());
    QCOMPARE(e.readFile(QStringLiteral("scheme.cfg")), QByteArray("old scheme"));
    ui_testing::expectTold(e.notifier, message, true);  // and says why
}

// A Load that reads nothing leaves the scheme and the list as they were;
// only a file that cannot be read is worth a message.
void Form5Test::loadRefused_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("message");  // the start of it; empty: none
    QTest::newRow("cancel") << std::optional<QString>() << "";
    QTest::newRow("empty answer") << std::optional<QString>(u""_s) << "";
    // A file that does not exist is passed over in silence, unlike the folder below, which exists
    // but cannot be read as a scheme.
    QTest::newRow("missing file") << std::optional<QString>(u"nothere.cfg"_s) << "";
    QTest::newRow("a folder") << std::optional<QString>(u"folder"_s)
                              << "Could not load the configuration \"folder\": ";
}

void Form5Test::loadRefused() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, message);
    Editor e;
    QVERIFY(QDir(e.dir.path()).mkdir(QStringLiteral("folder")));
    e.addToScheme("one", 1, 2, 3);
    e.addToScheme("two", 4, 5, 6);
    QVERIFY(e.open());
    e.prompter.script(answer);
    e.button("Command2")->click();

    QCOMPARE(e.prompter.asked.size(), std::size_t{1});
    QCOMPARE(e.prompter.asked[0].title, u"Load"_s);
    QCOMPARE(e.items(), (QStringList{"one  ", "two  "}));
    QCOMPARE(e.module->StrCount, 2);
    // The first number of the second line stands for the scheme's contents: 4 is the value added
    // above, so the lines were neither cleared nor moved.
    QCOMPARE(e.module->StrParams[2].Slog, 4);
    ui_testing::expectTold(e.notifier, message, true);  // and says why
}

// Save and Load take regular files only: anything else is refused at once
// with a message that names it and says what it is, and is left as it was.
void Form5Test::specialFiles_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<testing_support::Special>("kind");
    QTest::addColumn<QString>("message");
    struct Button {
        const char* command;
        const char* name;
        QString refused;
    };
    // Each expected message is put together from the button's opening and the sentence for the
    // kind, and is later compared whole, so a change of wording in the program must be repeated
    // here.
    const Button buttons[] = {
        {"Save", "Command1", u"Could not save the configuration to \"s.cfg\": "_s},
        {"Load", "Command2", u"Could not load the configuration \"s.cfg\": "_s},
    };
    const std::pair<testing_support::Special, QString> kinds[] = {
        {testing_support::Special::Pipe, u"This is a named pipe, not a file."_s},
        {testing_support::Special::Device, u"This is a device, not a file."_s},
        {testing_support::Special::Socket, u"This is a socket, not a file."_s},
    };
    for (const Button& button : buttons) {
        for (const auto& [kind, sentence] : kinds) {
            QTest::addRow("%s, %s", button.command, testing_support::nameOf(kind))
                << QString::fromLatin1(button.name) << kind << button.refused + sentence;
        }
    }
}

void Form5Test::specialFiles() {
    QFETCH(QString, button);
    QFETCH(testing_support::Special, kind);
    QFETCH(QString, message);
    Editor e;
    const std::filesystem::path path = edge::filePath(e.path(u"s.cfg"_s));
    // The special file has the very name that is then given to the prompt, so Save meets it as an
    // existing target and Load as its source.
    QVERIFY(testing_support::makeSpecial(kind, path));
    e.addToScheme("one", 1, 2, 3);
    QVERIFY(e.open());
    e.prompter.script(u"s.cfg"_s);
    // Opening a named pipe normally waits for the other end, so a Save or Load that opened it
    // before checking its kind could hang here instead of failing.
    e.button(qPrintable(button))->click();

    QCOMPARE(e.notifier.told, QStringList{message});
    // Shows that a Save did not replace the special file with a regular one, which a writer that
    // renames a finished file over its target would do.
    QVERIFY(testing_support::isSpecial(kind, path));
    QCOMPARE(e.items(), QStringList{u"one  "_s});
    QCOMPARE(e.module->StrCount, 1);
}

// A file of more lines than a scheme holds: the first 1000 load, and the
// user is told how many were left out.
void Form5Test::loadTooManyLines() {
    Editor e;
    QByteArray bytes;
    // Writes 1003 records whose labels are their own numbers, "00001" to "01003", so the first and
    // last items show which part of the file was loaded.
    for (int i = 1; i <= scheme::kCapacity + 3; ++i) {
        bytes += record(8, 2, 0, QByteArray::number(i).rightJustified(5, '0'));
    }
    e.writeFile(QStringLiteral("long.cfg"), bytes);
    QVERIFY(e.open());
    e.prompter.script(u"long.cfg"_s);
    e.button("Command2")->click();

    const QStringList items = e.items();
    QCOMPARE(items.size(), scheme::kCapacity);
    QCOMPARE(items.first(), u"00001"_s);
    QCOMPARE(items.last(), u"01000"_s);
    QCOMPARE(e.notifier.told.size(), 1);
    // The spaces round the 3 matter: they require the number of lines left out as a word of its
    // own, so a message that only gave the total of 1003 would not pass.
    QVERIFY2(e.notifier.told[0].contains(u"1000") && e.notifier.told[0].contains(u" 3 "),
             qPrintable(e.notifier.told[0]));
}

// ------------------------------------------------- from the main window

// Cancel keeps the lines but writes no stanza; Start! groups and writes
// one; the close box writes one without grouping. Every opening starts
// uncancelled and lists the lines added before. Whether the lines were
// grouped shows in the scheme file, which keeps each line's rhyme flag.
void Form5Test::closing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stanza");
    QTest::addColumn<bool>("grouped");
    QTest::newRow("Cancel") << "Cancel" << false << false;
    QTest::newRow("Start!") << "Start!" << true << true;
    QTest::newRow("close box") << "close box" << true << false;
}

void Form5Test::closing() {
    QFETCH(QString, how);
    QFETCH(bool, stanza);
    QFETCH(bool, grouped);
    Rig rig;
    // A dictionary has to be loaded first, since without one no closing writes a stanza;
    // gateHoldsBack() covers that case.
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    QVERIFY(configure(rig, [&](ui::Form5& form5) {
        addLine(form5, {u"aa"_s, u"2"_s, u"0"_s, u"8"_s});
        // Same label but 8 and 9 syllables, so the lines rhyme while their order in the stanza can
        // still be checked.
        addLine(form5, {u"aa"_s, u"2"_s, u"0"_s, u"9"_s});
        closeBy(form5, how);
    }));

    QCOMPARE(rig.notifier.told, QStringList());
    if (stanza) {
        const QList<QStringList> stanzas = stanzasIn(rig.text());
        QCOMPARE(stanzas.size(), 1);
        QCOMPARE(syllablesOf(stanzas[0]), (QList<int>{8, 9}));
        QCOMPARE(rig.caption(), u"Ready"_s);
    } else {
        QCOMPARE(rig.text(), QString());
        // The caption separates the cases too: "Ready!" while no stanza has been written, "Ready"
        // once one has.
        QCOMPARE(rig.caption(), u"Ready!"_s);
    }

    QStringList listed;
    rig.prompter.script(u"kept.cfg"_s);
    QVERIFY(configure(rig, [&](ui::Form5& form5) {
        listed = itemsOf(form5);
        // Save comes before Start!, so the file records the flags as the first closing left them.
        // After Start! both lines would be grouped in each row and the file would prove nothing.
        control<QPushButton>(form5, "Command1")->click();  // Save
        closeBy(form5, u"Start!"_s);
    }));
    QCOMPARE(listed, (QStringList{"aa   ", "aa   "}));
    // The second line rhymes with the first once Start! has grouped them.
    QCOMPARE(rig.readFile(u"kept.cfg"_s),
             record(8, 2, 0, "aa   ") + record(9, 2, 0, "aa   ", grouped));
    const QList<QStringList> stanzas = stanzasIn(rig.text());
    // This second closing by Start! adds one stanza in each row, so the total is 2 where the first
    // closing wrote one and 1 after Cancel.
    QCOMPARE(stanzas.size(), stanza ? 2 : 1);
    QCOMPARE(lastWord(stanzas.last()[1]), lastWord(stanzas.last()[0]));
}

// Start! writes one stanza to the scheme: a line per scheme line of its
// syllables, lines of one label ending in one word; Verse > User then
// writes another to the same scheme.
void Form5Test::startWritesStanza_data() {
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("syllables");
    QTest::newRow("one line") << QStringList{"a"} << QList<int>{8};
    QTest::newRow("couplet") << QStringList{"a", "a"} << QList<int>{8, 6};
    QTest::newRow("ABAB") << QStringList{"a", "b", "a", "b"} << QList<int>{9, 8, 9, 8};
    QTest::newRow("AABBA, long labels")
        << QStringList{u("рифмаА"), u("рифмаБ"), "bb", "bb", u("рифмаВ")}
        << QList<int>{11, 11, 6, 6, 11};
}

void Form5Test::startWritesStanza() {
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, syllables);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    QVERIFY(configure(rig, [&](ui::Form5& form5) {
        for (qsizetype i = 0; i < labels.size(); ++i) {
            addLine(form5, {labels[i], u"2"_s, u"0"_s, QString::number(syllables[i])});
        }
        closeBy(form5, u"Start!"_s);
    }));

    QCOMPARE(rig.notifier.told, QStringList());
    QCOMPARE(rig.caption(), u"Ready"_s);
    const QStringList lines = rig.text().split(u'\n');
    // One separator line means one stanza. It is counted in the raw text, so the check does not
    // depend on how stanzasIn() splits it.
    QCOMPARE(lines.count(kSeparator), 1);
    const QList<QStringList> stanzas = stanzasIn(rig.text());
    QCOMPARE(stanzas.size(), 1);
    QCOMPARE(syllablesOf(stanzas[0]), syllables);
    // Labels count by their first 5 characters: "рифмаА" and "рифмаБ" rhyme.
    const auto key = [&](qsizetype i) { return labels[i].left(5); };
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            // Only lines that share a label are compared; that lines of different labels end in
            // different words is not checked here.
            if (key(i) == key(j)) {
                QCOMPARE(lastWord(stanzas[0][j]), lastWord(stanzas[0][i]));
            }
        }
    }

    // This menu command writes from the scheme as Start! left it, without opening the window
    // again.
    rig.run(QStringLiteral("mnuSthCustom"));
    const QList<QStringList> two = stanzasIn(rig.text());
    QCOMPARE(two.size(), 2);
    // The first stanza must still be there unchanged, so the new one is added to the text and does
    // not replace it.
    QCOMPARE(two[0], stanzas[0]);
    QCOMPARE(syllablesOf(two[1]), syllables);
}

// Before a dictionary is loaded neither Verse > User nor the closing of the
// window writes anything, asks anything or draws a word.
void Form5Test::gateHoldsBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Start!") << "Start!";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Verse > User after Start!") << "Verse > User";
    QTest::newRow("Verse > User, empty scheme") << "Verse > User, empty";
}

void Form5Test::gateHoldsBack() {
    QFETCH(QString, how);
    Rig rig;
    // The text is filled beforehand so that clearing it would show as well as writing to it.
    rig.text1()->setPlainText(u("что было"));
    if (how != u"Verse > User, empty") {
        QVERIFY(configure(rig, [&](ui::Form5& form5) {
            addLine(form5, {u"aa"_s, u"2"_s, u"0"_s, u"8"_s});
            // Only the close box row closes that way. The Verse > User row goes through Start!, so
            // the command meets a scheme that is grouped and ready and is held back by the missing
            // dictionary alone.
            closeBy(form5, how == u"close box" ? how : u"Start!"_s);
        }));
    }
    // The prefix matches both Verse > User rows, including the one that skipped the window and so
    // leaves the scheme empty.
    if (how.startsWith(u"Verse > User")) rig.run(QStringLiteral("mnuSthCustom"));

    QCOMPARE(rig.text(), u("что было"));
    QCOMPARE(rig.caption(), kNotLoaded);
    // The count of random draws shows that no word was even picked: a verse that was composed and
    // then thrown away would leave the text unchanged but still use up draws.
    QCOMPARE(static_cast<ui_testing::CountingRandom&>(rig.random()).draws, std::size_t{0});
    QCOMPARE(rig.prompter.unexpected, 0);
    QCOMPARE(rig.notifier.told, QStringList());
}

// Each item's tooltip tells its line's number and metre, also after a Delete
// moved the lines below it up and after an Add.
void Form5Test::itemTooltipsTellTheLine() {
    Editor e;
    e.addToScheme("one", 1, 2, 3);
    e.addToScheme("two", 4, 5, 6);
    e.addToScheme("three", 7, 8, 9);
    QVERIFY(e.open());
    // Reads the tooltips afresh at each call, because Delete and Add change them between the
    // checks.
    const auto tips = [&] {
        QStringList all;
        for (int i = 0; i < e.list()->count(); ++i) all << e.list()->item(i)->toolTip();
        return all;
    };
    QCOMPARE(tips()[1], QStringLiteral("Line 2: 4 syllables, rhythm 5, shift 6"));
    clickItem(e.list(), 0);
    e.button("Command6")->click();
    QCOMPARE(tips(), (QStringList{QStringLiteral("Line 1: 4 syllables, rhythm 5, shift 6"),
                                  QStringLiteral("Line 2: 7 syllables, rhythm 8, shift 9")}));
    // The tooltip gives syllables, rhythm, shift, while Typed puts the syllables last, so 3, 1, 10
    // here reads as 10 syllables, rhythm 3, shift 1.
    addLine(*e.form, {u"new"_s, u"3"_s, u"1"_s, u"10"_s});
    QCOMPARE(tips().last(), QStringLiteral("Line 3: 10 syllables, rhythm 3, shift 1"));
}

// Supplies main() with a QApplication, which has to exist before a test creates a widget, and runs
// the slots of the class.
QTEST_MAIN(Form5Test)
