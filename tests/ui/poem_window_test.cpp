// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "poem_window_test.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "modal.h"
#include "rig.h"
#include "support/typed_numbers.h"
#include "ui/poem_window.h"

namespace {

using ui_testing::Rig;

using ui_testing::kSeparator;

template <typename Widget>
Widget* control(QWidget& window, const char* name) {
    return window.findChild<Widget*>(QString::fromLatin1(name));
}

// Chooses Verse > Poem in the main window and, once the poem window is up,
// runs `act` on it; `act` must close or hide it. False when no poem window
// came up, or when it stayed open and had to be closed here.
bool openPoem(Rig& rig, const std::function<void(ui::Form6&)>& act) {
    return ui_testing::whileModal<ui::Form6>(rig, QStringLiteral("mnuSthPoem"), act);
}

// Chooses the option and types the count, then presses OK.
std::function<void(ui::Form6&)> writePoem(const char* option, const QString& count) {
    return [option, count](ui::Form6& form6) {
        if (option) control<QRadioButton>(form6, option)->click();
        auto* text1 = control<QLineEdit>(form6, "Text1");
        text1->clear();
        ui_testing::type(text1, count);
        control<QPushButton>(form6, "Command1")->click();
    };
}

// The stanzas of a box emptied before them, each as its lines; -1 stanzas
// (an empty list with `ok` false) when the text does not begin with a line
// break and the separator line.
QList<QStringList> stanzasIn(const QString& text, bool* ok) {
    *ok = text.isEmpty() || text.startsWith(u'\n' + kSeparator + u'\n');
    return ui_testing::stanzasAfter(text);
}

}  // namespace

void Form6Test::layout() {
    Rig rig;
    ui::Form6* form6 = nullptr;
    QVERIFY(openPoem(rig, [&](ui::Form6& window) {
        form6 = &window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Poem"));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(window.minimumSize() != window.maximumSize());  // sizable
        QCOMPARE(control<QGroupBox>(window, "Frame1")->title(), QString::fromUtf8("Тип"));
        QCOMPARE(control<QRadioButton>(window, "Option1")->text(), QStringLiteral("Common"));
        QCOMPARE(control<QRadioButton>(window, "Option2")->text(), QStringLiteral("Rubai"));
        QCOMPARE(control<QRadioButton>(window, "Option3")->text(), QStringLiteral("Limerick"));
        QVERIFY(control<QRadioButton>(window, "Option1")->isChecked());
        QCOMPARE(control<QLineEdit>(window, "Text1")->parentWidget()->objectName(),
                 QStringLiteral("Frame1"));
        QCOMPARE(control<QLineEdit>(window, "Text1")->text(), QString());
        QCOMPARE(control<QPushButton>(window, "Command1")->text(), QStringLiteral("OK"));
        QCOMPARE(control<QPushButton>(window, "Command2")->text(), QStringLiteral("Cancel"));
        for (const char* name : {"Command1", "Command2"}) {
            QVERIFY(!control<QPushButton>(window, name)->isDefault());
            QVERIFY(!control<QPushButton>(window, name)->autoDefault());
        }
        if (window.logicalDpiX() == 96 && window.logicalDpiY() == 96) {
            QCOMPARE(window.size(), QSize(434, 112));
            QCOMPARE(control<QLineEdit>(window, "Text1")->geometry(), QRect(120, 62, 57, 19));
            QCOMPARE(control<QPushButton>(window, "Command2")->geometry(), QRect(216, 64, 209, 41));
        }
        control<QPushButton>(window, "Command2")->click();
    }));
    // Cancel only hid it: the next opening shows the same window.
    QVERIFY(!form6->isVisible());
    ui::Form6* again = nullptr;
    QVERIFY(openPoem(rig, [&](ui::Form6& window) {
        again = &window;
        control<QPushButton>(window, "Command2")->click();
    }));
    QCOMPARE(again, form6);
}

// Rubai with the count as typed: the main box holds exactly that many rubais.
void Form6Test::counts_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("stanzas");
    for (const auto& row : testing_support::smallCounts()) {
        QTest::newRow(row.name) << QString::fromLatin1(row.text)
                                << static_cast<int>(testing_support::stanzasFor(row));
    }
}

void Form6Test::counts() {
    QFETCH(QString, count);
    QFETCH(int, stanzas);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    rig.text1()->setPlainText(QStringLiteral("old verse"));
    QVERIFY(openPoem(rig, writePoem("Option2", count)));

    bool ok = false;
    const QList<QStringList> written = stanzasIn(rig.text(), &ok);
    QVERIFY2(ok, qPrintable(rig.text()));
    QCOMPARE(written.size(), stanzas);
    for (const QStringList& stanza : written) QCOMPARE(stanza.size(), 4);
    QCOMPARE(rig.caption(), stanzas == 0 ? QStringLiteral("Ready!") : QStringLiteral("Ready"));
    QVERIFY(rig.notifier.told.isEmpty());
}

void Form6Test::forms_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("lines");
    QTest::newRow("never clicked: common") << "" << 4;
    QTest::newRow("Common") << "Option1" << 4;
    QTest::newRow("Rubai") << "Option2" << 4;
    QTest::newRow("Limerick") << "Option3" << 5;
}

void Form6Test::forms() {
    QFETCH(QString, option);
    QFETCH(int, lines);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    const QByteArray name = option.toLatin1();
    QVERIFY(openPoem(
        rig, writePoem(option.isEmpty() ? nullptr : name.constData(), QStringLiteral("2"))));
    bool ok = false;
    const QList<QStringList> written = stanzasIn(rig.text(), &ok);
    QCOMPARE(written.size(), 2);
    QCOMPARE(written[0].size(), lines);
    QCOMPARE(written[1].size(), lines);
}

// A click in the middle of an option's rectangle (in the frame at 120, and
// 240, 600 or 960 twips from its top, 2655 x 255 twips) chooses its form,
// also after another form was chosen.
void Form6Test::optionTakesAClickAnywhere_data() {
    QTest::addColumn<QString>("before");  // the option clicked on its circle first
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("form");
    QTest::newRow("Common, after Limerick") << "Option3"
                                            << "Option1" << 240 << "Common";
    QTest::newRow("Rubai") << "Option1"
                           << "Option2" << 600 << "Rubai";
    QTest::newRow("Limerick") << "Option1"
                              << "Option3" << 960 << "Limerick";
}

void Form6Test::optionTakesAClickAnywhere() {
    QFETCH(QString, before);
    QFETCH(QString, option);
    QFETCH(int, top);
    QFETCH(QString, form);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    QVERIFY(openPoem(rig, [&](ui::Form6& form6) {
        form6.findChild<QRadioButton*>(before)->click();
        const double x = form6.logicalDpiX() / 1440.0;
        const double y = form6.logicalDpiY() / 1440.0;
        const QPoint inFrame(qRound((120 + 2655 / 2.0) * x), qRound((top + 255 / 2.0) * y));
        auto* frame = control<QGroupBox>(form6, "Frame1");
        QWidget* hit = frame->childAt(inFrame);
        QCOMPARE(hit, form6.findChild<QWidget*>(option));
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(frame, inFrame));
        QVERIFY(form6.findChild<QRadioButton*>(option)->isChecked());
        writePoem(nullptr, QStringLiteral("3"))(form6);
    }));
    bool ok = false;
    const QList<QStringList> written = stanzasIn(rig.text(), &ok);
    QVERIFY2(ok, qPrintable(rig.text()));
    QCOMPARE(written.size(), 3);
    for (const QStringList& stanza : written) {
        QCOMPARE(ui_testing::syllablesOf(stanza), ui_testing::formSyllables(form));
    }
    QCOMPARE(rig.caption(), QStringLiteral("Ready"));
}

// OK, Cancel and the close box all keep the window with its option and
// count; only OK writes.
void Form6Test::leavingKeepsChoice_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("writes");
    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("close box") << "close box" << false;
}

void Form6Test::leavingKeepsChoice() {
    QFETCH(QString, how);
    QFETCH(bool, writes);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    rig.text1()->setPlainText(QStringLiteral("kept"));
    QVERIFY(openPoem(rig, [&](ui::Form6& form6) {
        control<QRadioButton>(form6, "Option3")->click();
        ui_testing::type(control<QLineEdit>(form6, "Text1"), QStringLiteral("2"));
        if (how == u"OK") {
            control<QPushButton>(form6, "Command1")->click();
        } else if (how == u"Cancel") {
            control<QPushButton>(form6, "Command2")->click();
        } else {
            form6.windowHandle()->close();
        }
    }));
    bool ok = false;
    if (writes) {
        QCOMPARE(stanzasIn(rig.text(), &ok).size(), 2);
        QCOMPARE(rig.caption(), QStringLiteral("Ready"));
    } else {
        QCOMPARE(rig.text(), QStringLiteral("kept"));
        QCOMPARE(rig.caption(), QStringLiteral("Ready!"));
    }

    // The next opening shows the same choice, and OK writes it anew.
    QVERIFY(openPoem(rig, [&](ui::Form6& form6) {
        QVERIFY(control<QRadioButton>(form6, "Option3")->isChecked());
        QCOMPARE(control<QLineEdit>(form6, "Text1")->text(), QStringLiteral("2"));
        QCOMPARE(form6.form(), verse::FixedForm::Limerick);
        control<QPushButton>(form6, "Command1")->click();
    }));
    const QList<QStringList> written = stanzasIn(rig.text(), &ok);
    QVERIFY(ok);
    QCOMPARE(written.size(), 2);
    QCOMPARE(written[0].size(), 5);
}

// What a key does where the focus is: "writes" (OK: hidden, and the poem
// written), "hides" (Cancel: hidden, nothing written) or "stays" (the window
// stays up as it was).
void Form6Test::keys_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("outcome");
    for (const char* where : {"Option2", "Text1", "Command1", "Command2"}) {
        QTest::addRow("Esc on %s", where) << QString::fromLatin1(where) << "Esc"
                                          << "stays";
    }
    // A focused button takes Enter and Space; with the focus elsewhere Enter
    // presses nothing, as the window has no default button.
    for (const char* key : {"Return", "Enter", "Space"}) {
        QTest::addRow("%s on OK", key) << "Command1" << key << "writes";
        QTest::addRow("%s on Cancel", key) << "Command2" << key << "hides";
    }
    QTest::newRow("Return in the count box") << "Text1"
                                             << "Return"
                                             << "stays";
    QTest::newRow("Enter in the count box") << "Text1"
                                            << "Enter"
                                            << "stays";
    QTest::newRow("Return on an option") << "Option2"
                                         << "Return"
                                         << "stays";
}

void Form6Test::keys() {
    QFETCH(QString, where);
    QFETCH(QString, key);
    QFETCH(QString, outcome);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    rig.text1()->setPlainText(QStringLiteral("kept"));
    bool stayed = false;
    QVERIFY(openPoem(rig, [&](ui::Form6& form6) {
        control<QRadioButton>(form6, "Option3")->click();
        ui_testing::type(control<QLineEdit>(form6, "Text1"), QStringLiteral("2"));
        auto* widget = form6.findChild<QWidget*>(where);
        QVERIFY(widget);
        widget->setFocus();
        // "Enter" is the keypad's.
        const QKeyCombination combination = key == u"Enter"
                                                ? QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)
                                                : QKeySequence::fromString(key)[0];
        QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
        stayed = form6.isVisible();
        if (stayed) control<QPushButton>(form6, "Command2")->click();
    }));
    QCOMPARE(stayed, outcome == u"stays");
    bool ok = false;
    if (outcome == u"writes") {
        const QList<QStringList> written = stanzasIn(rig.text(), &ok);
        QCOMPARE(written.size(), 2);
        QCOMPARE(written[0].size(), 5);
    } else {
        QCOMPARE(rig.text(), QStringLiteral("kept"));
        QCOMPARE(rig.caption(), QStringLiteral("Ready!"));
    }
}

void Form6Test::withoutDictionary() {
    Rig rig;
    rig.text1()->setPlainText(QStringLiteral("text"));
    QVERIFY(openPoem(rig, writePoem("Option2", QStringLiteral("3"))));
    QCOMPARE(rig.text(), QString());
    QCOMPARE(rig.caption(), QStringLiteral("Dictionary isn't loaded"));
    QVERIFY(rig.notifier.told.isEmpty());
}

void Form6Test::failingFormGivesOneMessage() {
    Rig rig;
    // No word makes up a line of 12 syllables in a three-syllable foot.
    rig.load(QStringLiteral("short"), "вод!а@\r\n");
    QVERIFY(openPoem(rig, writePoem("Option2", QStringLiteral("1000"))));
    QCOMPARE(rig.text(), QString());
    QCOMPARE(rig.notifier.told.size(), 1);
    QVERIFY2(rig.notifier.told[0].contains(u"The poem stopped after 0 stanzas"),
             qPrintable(rig.notifier.told[0]));
}

void Form6Test::exitDuringPoem() {
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));
    bool returned = false;
    bool watchdog = false;
    // Once a few stanzas stand in the box, File > Exit.
    QTimer exiter;
    QObject::connect(&exiter, &QTimer::timeout, [&] {
        if (rig.text().count(kSeparator) >= 3) rig.run(QStringLiteral("mnuFilExit"));
    });
    QTimer::singleShot(0, rig.form.get(), [&] {
        exiter.start(0);
        openPoem(rig, writePoem("Option2", QStringLiteral("1e9")));
        returned = true;
    });
    // Guards against a hang only.
    QTimer::singleShot(20000, rig.form.get(), [&] {
        watchdog = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!watchdog);
    QVERIFY(returned);
    QVERIFY(rig.notifier.told.isEmpty());
}

QTEST_MAIN(Form6Test)
