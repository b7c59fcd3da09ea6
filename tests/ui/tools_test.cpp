// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include "rig.h"
#include "ui/rhyme_window.h"

using namespace ui_testing;
using namespace Qt::StringLiterals;

namespace {

// Iambic words: stressed on the second syllable, or monosyllables.
const char* const kWords =
    "к!от\r\nв!от\r\nкр!от\r\nэшаф!от\r\nдор!ога\r\nнем!ного\r\nсто!ит\r\nгор!ит\r\nзим!а\r\n"
    "вод!а\r\nбед!а\r\nсуд!а\r\nм!ама\r\nр!ама\r\nкот!ёнок\r\nреб!ёнок\r\nи\r\nна\r\nв!ечер@\r\n";

// Opens the window the way the menu does, then looks it up among the form's children. The result
// is null if the command made no window, and it's good only as long as the rig lives.
ui::RhymeWindow* openRhymes(Rig& rig) {
    rig.run(u"mnuToolRhymes"_s);
    return rig.form->findChild<ui::RhymeWindow*>();
}

// Flattens the tree, groups above and words below, into one list in the order shown, so
// comparisons check order as well as content. The words come from the item data, and the group
// headings are left out.
QStringList listed(ui::RhymeWindow* window) {
    QStringList words;
    auto* list = window->findChild<QTreeWidget*>(u"lstRhymes"_s);
    for (int g = 0; g < list->topLevelItemCount(); ++g)
        for (int i = 0; i < list->topLevelItem(g)->childCount(); ++i)
            words << list->topLevelItem(g)->child(i)->data(0, Qt::UserRole).toString();
    return words;
}

}  // namespace

// Nothing is loaded into this rig. The rhyme window must still open and give the reason in its
// status label, while the metre check gives it through the notifier, once.
void ToolsTest::withoutDictionarySaysSo() {
    Rig rig;
    auto* window = openRhymes(rig);
    QVERIFY(window && window->isVisible());
    QVERIFY(window->findChild<QLabel*>(u"lblStatus"_s)
                ->text()
                .startsWith(u"No dictionary is loaded"_s));
    rig.run(u"mnuToolCheck"_s);
    QCOMPARE(rig.notifier.told.size(), std::size_t{1});
    QVERIFY(rig.notifier.told[0].startsWith(u"No dictionary is loaded"_s));
}

void ToolsTest::findRhymesAsTyped() {
    Rig rig;
    rig.load(u"words"_s, kWords);
    auto* window = openRhymes(rig);
    QVERIFY(!window->isModal());
    // The field is typed into here and set as a whole further down; the list must follow both
    // ways. The word asked for is not among its own rhymes.
    type(window->findChild<QLineEdit*>(u"txtWord"_s), u"кот"_s);
    QCOMPARE(listed(window), (QStringList{u"вот"_s, u"крот"_s, u"эшафот"_s}));
    auto* status = window->findChild<QLabel*>(u"lblStatus"_s);
    QVERIFY2(status->text().contains(u"3"_s), qPrintable(status->text()));
    // Each key looks the word up again: "котё" is no word the dictionary has.
    type(window->findChild<QLineEdit*>(u"txtWord"_s), u"ёнок"_s);
    // The keys land after the "кот" already in the field, so the word looked up at the end is
    // "котёнок".
    QCOMPARE(listed(window), (QStringList{u"ребёнок"_s}));
    window->findChild<QLineEdit*>(u"txtWord"_s)->setText(u"абырвалг"_s);
    QVERIFY(listed(window).isEmpty());
    QVERIFY(status->text().contains(u"mark its stress"_s));
}

// The cursor counts characters from the start: in "Стоит  горит" position 6 lies between the two
// spaces. A space is added only on a side where the word would touch a letter, so the comma row
// gets none.
void ToolsTest::findRhymesInsertsAtTheCursor_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("result");
    QTest::newRow("double-click between spaces")
        << false << u"Стоит  горит"_s << 6 << u"Стоит крот горит"_s;
    QTest::newRow("Enter between spaces")
        << true << u"Стоит  горит"_s << 6 << u"Стоит крот горит"_s;
    QTest::newRow("right after a word") << false << u"Стоит"_s << 5 << u"Стоит крот"_s;
    QTest::newRow("right before a word") << false << u"горит"_s << 0 << u"крот горит"_s;
    QTest::newRow("after a comma") << false << u"Стоит,"_s << 6 << u"Стоит,крот"_s;
}

void ToolsTest::findRhymesInsertsAtTheCursor() {
    QFETCH(bool, byEnter);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, result);
    Rig rig;
    rig.load(u"words"_s, kWords);
    rig.text1()->setPlainText(text);
    QTextCursor place = rig.text1()->textCursor();
    // textCursor() returns a copy, so moving it changes nothing on screen until it's set back.
    place.setPosition(cursor);
    rig.text1()->setTextCursor(place);
    auto* window = openRhymes(rig);
    window->findChild<QLineEdit*>(u"txtWord"_s)->setText(u"кот"_s);
    auto* list = window->findChild<QTreeWidget*>(u"lstRhymes"_s);
    // The first group holds "вот" and "крот", so index 1 is "крот"; the check below stops the test
    // if that order changes.
    QTreeWidgetItem* krot = list->topLevelItem(0)->child(1);
    QCOMPARE(krot->data(0, Qt::UserRole).toString(), u"крот"_s);
    list->setCurrentItem(krot);
    // Enter acts on the list's current item, hence the selection above. The double-click is
    // emitted as a signal carrying its item, which needs no mouse coordinates.
    if (byEnter) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        emit list->itemDoubleClicked(krot, 0);
    }
    QCOMPARE(rig.text(), result);
}

void ToolsTest::findRhymesFollowsANewDictionary() {
    Rig rig;
    rig.load(u"words"_s, kWords);
    auto* window = openRhymes(rig);
    window->findChild<QLineEdit*>(u"txtWord"_s)->setText(u"кот"_s);
    QCOMPARE(listed(window).size(), 3);
    // The field isn't touched after this load: "пилот" can appear, and the three old rhymes go,
    // only if the open window looks the word up again by itself.
    rig.load(u"other"_s, "к!от\r\nпил!от@\r\n");
    QCOMPARE(listed(window), (QStringList{u"пилот"_s}));
}

// With Close rhymes on, as by default, the open rhymes of another consonant
// (ага, айда for слеза) stay out of the list; turned off, they come after
// the close ones of their syllables, and the open list follows the setting
// at once.
void ToolsTest::findRhymesLeavesOtherConsonantsOutWithCloseRhymes() {
    Rig rig;
    rig.load(u"words"_s, "слез!а\r\nаг!а\r\nгроз!а\r\nайд!а\r\nберёз!а@\r\n");
    auto* window = openRhymes(rig);
    window->findChild<QLineEdit*>(u"txtWord"_s)->setText(u"слеза"_s);
    QCOMPARE(listed(window), (QStringList{u"гроза"_s, u"берёза"_s}));
    // The command switches the setting off. "ага" and "айда" then close the group of two
    // syllables, ahead of "берёза" with its three.
    rig.run(u"mnuCloseRhymes"_s);
    QCOMPARE(listed(window), (QStringList{u"гроза"_s, u"ага"_s, u"айда"_s, u"берёза"_s}));
}

// The groups of syllables come in the order of their best rhymes, so the
// list opens at its top on the best one: for вода, the rhymes of two
// syllables come before да, of one.
void ToolsTest::findRhymesOpensAtTheBest() {
    Rig rig;
    rig.load(u"words"_s, "вод!а\r\nбед!а\r\nсуд!а\r\nд!а\r\nпоезд!а@\r\n");
    auto* window = openRhymes(rig);
    window->show();
    window->findChild<QLineEdit*>(u"txtWord"_s)->setText(u"вода"_s);
    auto* list = window->findChild<QTreeWidget*>(u"lstRhymes"_s);
    // Checked first because topLevelItem(0) is null in an empty tree, and the lines below use it.
    QCOMPARE(listed(window).size(), 4);
    QCOMPARE(list->topLevelItem(0)->text(0), u"2 syllables"_s);
    QCOMPARE(list->currentItem(), list->topLevelItem(0)->child(0));
    QCOMPARE(list->verticalScrollBar()->value(), 0);
}

// In "И мама, и мама, беда" the stresses fall on syllables 2, 5 and 8. An iamb wants even ones, so
// only the second "мама" is marked, at character 10 of its line.
void ToolsTest::checkMetreMarksTheBrokenLineAlone() {
    Rig rig;
    rig.load(u"words"_s, kWords);
    // Iambic lines rhymed ABAB; the third has "мама" off the beat.
    rig.text1()->setPlainText(
        u"\n                   ***\nДорога, мама, и вода\nКотёнок, вечер, кот\n"
        u"И мама, и мама, беда\nДорога, мама, вот"_s);
    rig.run(u"mnuToolCheck"_s);
    const auto marks = rig.text1()->extraSelections();
    QCOMPARE(marks.size(), 1);
    // Blocks count from 0 and include the empty line and the asterisks, so the third line of verse
    // is block 4.
    QCOMPARE(marks[0].cursor.block().blockNumber(), 4);
    QCOMPARE(marks[0].cursor.selectedText(), u"мама"_s);
    // selectionStart() counts from the start of the document; taking off the block's position
    // gives the place within the line.
    QCOMPARE(marks[0].cursor.selectionStart() - marks[0].cursor.block().position(), 10);
    QCOMPARE(marks[0].format.underlineStyle(), QTextCharFormat::WaveUnderline);
    QVERIFY2(marks[0].format.toolTip().contains(u"off the beat: мама"_s),
             qPrintable(marks[0].format.toolTip()));
    auto* report = rig.form->findChild<QPlainTextEdit*>(u"CheckReport"_s);
    QVERIFY(report && report->isVisible());
    const QStringList lines = report->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith(u"Line 3: 8 syllables, iamb, 4 feet, rhyme A: ok"_s),
             qPrintable(lines[0]));
    QVERIFY2(lines[2].contains(u"off the beat: мама"_s), qPrintable(lines[2]));
}

void ToolsTest::checkMetreLeavesTextAndUndoAlone() {
    Rig rig;
    rig.load(u"words"_s, kWords);
    rig.text1()->setPlainText(u"Дорога, мама, и вода"_s);
    // setPlainText clears the undo history, so these keystrokes are all there is to undo.
    ui_testing::type(rig.text1(), u" кот"_s);
    const QString before = rig.text();
    rig.run(u"mnuToolCheck"_s);
    QCOMPARE(rig.text(), before);
    // There must be marks now, or finding none after the undo would prove nothing.
    QVERIFY(!rig.text1()->extraSelections().isEmpty());
    // Undo takes back the typing, not the check; the marks go with the edit.
    rig.text1()->undo();
    // Had the check put a step of its own on the undo stack, this undo would take that back and
    // leave the text as it was.
    QVERIFY(rig.text() != before);
    QVERIFY(rig.text1()->extraSelections().isEmpty());
    QVERIFY(rig.form->findChild<QPlainTextEdit*>(u"CheckReport"_s)
                ->toPlainText()
                .startsWith(u"The text has changed"_s));
}

// The marks are dropped, and the first vowel after the last one becomes a capital: in "!ко!ро!ва"
// the last mark stands before "ва", which gives "коровА". With no vowel after the mark nothing is
// raised, and ё stays small.
void ToolsTest::withStressShown_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("stressed vowel a capital") << u"кор!ова"_s << u"корОва"_s;
    QTest::newRow("only the last mark counts") << u"!ко!ро!ва"_s << u"коровА"_s;
    QTest::newRow("yo needs none") << u"кот!ёнок"_s << u"котёнок"_s;
    QTest::newRow("no mark") << u"и"_s << u"и"_s;
    QTest::newRow("mark before a consonant") << u"!кот"_s << u"кОт"_s;
    QTest::newRow("mark at the end") << u"кот!"_s << u"кот"_s;
}

void ToolsTest::withStressShown() {
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    // The function takes the entry as Windows-1251 bytes, so the row's text is converted first.
    QCOMPARE(ui::withStressShown(edge::toWindows1251(entry)), shown);
}

// Supplies main(), which creates the application object that widgets need and runs the slots.
QTEST_MAIN(ToolsTest)
