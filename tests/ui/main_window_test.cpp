// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven through its buttons and menu items, with a scripted
// prompt, a recording message box and a fixed clock.

#include "main_window_test.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>

#include "configuration.h"
#include "edge/file_names.h"
#include "edge/windows1251.h"
#include "lexicon/files/text_file.h"
#include "rig.h"
#include "scheme/scheme_state.h"
#include "support/scripted_random.h"
#include "support/special_files.h"
#include "ui/box_text.h"
#include "ui/poem_window.h"

using ui_testing::cp;
using ui_testing::Rig;
using ui_testing::ScriptedPrompter;
using ui_testing::u;
using ui_testing::vowels;
using namespace Qt::StringLiterals;

namespace {

using ui_testing::formSyllables;
using ui_testing::kNotLoaded;
using ui_testing::kSeparator;
using ui_testing::stanzasAfter;
using ui_testing::syllablesOf;

std::unique_ptr<prosody::RandomSource> scripted(std::vector<float> draws) {
    return std::make_unique<testing_support::ScriptedRandom>(std::move(draws));
}

// A command that a button and a menu item both run.
struct Twin {
    const char* button;
    const char* menu;
};
constexpr Twin kLoadDictionary{"Command1", "mnuFilLoadGl"};

// The stanza commands, each with its button and its menu item.
struct StanzaTwin {
    const char* form;
    Twin triggers;
};
constexpr StanzaTwin kStanzaTwins[] = {{"Common", {"Command4", "mnuStandard"}},
                                       {"Rubai", {"Command5", "mnuSthRubai"}},
                                       {"Limerick", {"Command6", "mnuSthLimerick"}}};

// One row for each trigger of `twin`, its control's name first; `rest`
// adds the rest of the row. The rows are named `name` and "`name`, menu",
// or after the controls themselves when `name` is empty.
template <typename Rest>
void addForBothTriggers(const Twin& twin, const QString& name, Rest rest) {
    for (const char* control : {twin.button, twin.menu}) {
        const bool menu = control == twin.menu;
        const QString row = name.isEmpty() ? QString::fromLatin1(control)
                            : menu         ? name + u", menu"_s
                                           : name;
        rest(QTest::newRow(qPrintable(row)) << QString::fromLatin1(control));
    }
}

}  // namespace

// ---------------------------------------------------------------- start-up

void Form1Test::startState() {
    Rig rig;
    QCOMPARE(rig.caption(), kNotLoaded);
    QCOMPARE(rig.text(), QString());
    QCOMPARE(rig.form->focusWidget(), rig.text1());
    QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(),
             QFileInfo(rig.dir.path()).canonicalFilePath());
    const auto& seeds = static_cast<ui_testing::CountingRandom&>(rig.random()).seeds;
    QCOMPARE(seeds.size(), std::size_t{1});
    QCOMPARE(seeds.front(), std::uint64_t{45'296'500'000'000});
    QCOMPARE(rig.prompter.asked.size(), std::size_t{0});
    QVERIFY(rig.notifier.told.isEmpty());
}

void Form1Test::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Text1") << "Text1"
                           << "" << QRect(0, 1200, 4695, 3495);
    QTest::newRow("Command1") << "Command1"
                              << "Load dictionary" << QRect(120, 120, 2175, 255);
    QTest::newRow("Command2") << "Command2"
                              << "Test" << QRect(120, 840, 2175, 255);
    QTest::newRow("Command3") << "Command3"
                              << "Add word" << QRect(120, 480, 2175, 255);
    QTest::newRow("Command4") << "Command4"
                              << "Common verse" << QRect(2400, 120, 2295, 255);
    QTest::newRow("Command5") << "Command5"
                              << "Rubai" << QRect(2400, 480, 2295, 255);
    QTest::newRow("Command6") << "Command6"
                              << "Limerick" << QRect(2400, 840, 2295, 255);
}

void Form1Test::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    Rig rig;
    auto* control = rig.form->findChild<QWidget*>(name);
    QVERIFY(control);
    const double x = rig.form->logicalDpiX() / 1440.0;
    const double y = rig.form->logicalDpiY() / 1440.0;
    QCOMPARE(control->geometry(), QRect(qRound(twips.x() * x), qRound(twips.y() * y),
                                        qRound(twips.width() * x), qRound(twips.height() * y)));
    QCOMPARE(control->parentWidget(), rig.form->centralWidget());
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void Form1Test::layoutAt96Dpi() {
    Rig rig;
    if (rig.form->logicalDpiX() != 96 || rig.form->logicalDpiY() != 96) {
        QSKIP("the screen is not at 96 dpi");
    }
    QCOMPARE(rig.form->centralWidget()->size(), QSize(315, 318));
    QCOMPARE(rig.text1()->geometry(), QRect(0, 80, 313, 233));
    QCOMPARE(rig.button("Command4")->geometry(), QRect(160, 8, 153, 17));
}

void Form1Test::window() {
    Rig rig;
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));
    QVERIFY(!rig.form->windowIcon().isNull());
    QVERIFY(!rig.form->windowIcon().pixmap(32, 32).isNull());
    const Qt::WindowFlags flags = rig.form->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Fixed border: the window is exactly the menu bar above the client area.
    QCOMPARE(rig.form->minimumSize(), rig.form->maximumSize());
    QCOMPARE(rig.form->size().width(), rig.form->centralWidget()->width());
    QCOMPARE(rig.form->size().height(),
             rig.form->menuBar()->height() + rig.form->centralWidget()->height());
    QCOMPARE(QApplication::focusWidget(), rig.text1());

    QPlainTextEdit* text1 = rig.text1();
    QCOMPARE(text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!text1->isReadOnly());
    QCOMPARE(text1->maximumBlockCount(), 0);

    // Tab order: Text1, then the buttons by number.
    QStringList order;
    QWidget* next = text1;
    do {
        if (next == text1 || qobject_cast<QPushButton*>(next)) order << next->objectName();
        next = next->nextInFocusChain();
    } while (next != text1);
    QCOMPARE(order, (QStringList{"Text1", "Command1", "Command2", "Command3", "Command4",
                                 "Command5", "Command6"}));
}

void Form1Test::menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File") << "mnuFil"
                          << "&File"
                          << QStringList{"mnuFilLoadGl &Load dictionary",
                                         "mnuFilSaveStih &Save verses",
                                         "mnuNull1 -",
                                         "mnuFilCustPoem &Verse parameters",
                                         "mnuNull2 -",
                                         "mnuFilExit E&xit"};
    QTest::newRow("Verse") << "mnuStih"
                           << "&Verse"
                           << QStringList{"mnuSthCustom &User", "mnuSthRubai &Rubai",
                                          "mnuSthLimerick &Limerick", "mnuStandard &Common",
                                          "mnuSthPoem &Poem"};
    QTest::newRow("Settings") << "mnuSettings"
                              << "&Settings"
                              << QStringList{"mnuFreshRhymes &Fresh rhymes",
                                             "mnuTrueEndings &True endings",
                                             "mnuNaturalLines Natural &lines",
                                             "mnuCloseRhymes &Close rhymes",
                                             "mnuGrammaticalLines &Grammatical lines",
                                             "mnuCommonWords Common &words",
                                             "mnuFollowNewStanzas Follow &new stanzas",
                                             "mnuSaveVersesUtf8 Save verses in &UTF-8"};
    QTest::newRow("Tools") << "mnuTool"
                           << "&Tools"
                           << QStringList{"mnuToolRhymes Find &rhymes\u2026",
                                          "mnuToolCheck Check &metre"};
    QTest::newRow("Help") << "mnuHelp"
                          << "&Help"
                          << QStringList{"mnuHelpAbout &About stihoplet",
                                         "mnuHelpAboutQt About &Qt"};
}

void Form1Test::menus() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    Rig rig;
    auto* found = rig.form->findChild<QMenu*>(menu);
    QVERIFY(found);
    QCOMPARE(found->title(), caption);
    QStringList actual;
    for (QAction* action : found->actions()) {
        QString item =
            action->objectName() + u' ' + (action->isSeparator() ? u"-"_s : action->text());
        if (!action->shortcut().isEmpty()) {
            item += QStringLiteral(" [%1]").arg(
                action->shortcut().toString(QKeySequence::PortableText));
        }
        actual << item;
    }
    QCOMPARE(actual, items);

    QStringList bar;
    for (QAction* action : rig.form->menuBar()->actions()) bar << action->text();
    QCOMPARE(bar, (QStringList{"&File", "&Verse", "&Settings", "&Tools", "&Help"}));
}

// No menu item has a shortcut key: the keys other programs give to Load,
// Save and Quit do nothing. The menus' access keys work: Alt and the
// underlined letter open a menu, the item's letter runs it.
void Form1Test::keys_data() {
    QTest::addColumn<QString>("keys");    // pressed in turn
    QTest::addColumn<QString>("prompt");  // the prompt that comes up; empty: none
    QTest::addColumn<bool>("closes");
    QTest::newRow("Ctrl+L") << "Ctrl+L"
                            << "" << false;
    QTest::newRow("Ctrl+S") << "Ctrl+S"
                            << "" << false;
    QTest::newRow("Ctrl+Q") << "Ctrl+Q"
                            << "" << false;
    QTest::newRow("Alt+F, L") << "Alt+F, L"
                              << "Enter dictionary file (without extension)" << false;
    QTest::newRow("Alt+F, S") << "Alt+F, S" << QString::fromUtf8("В какой файл?") << false;
    QTest::newRow("Alt+F, X") << "Alt+F, X"
                              << "" << true;
}

void Form1Test::keys() {
    QFETCH(QString, keys);
    QFETCH(QString, prompt);
    QFETCH(bool, closes);
    Rig rig;
    rig.form->show();
    rig.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.form.get()));
    rig.text1()->setPlainText(QStringLiteral("kept"));
    rig.prompter.script(std::nullopt);  // cancelled
    const QKeySequence sequence = QKeySequence::fromString(keys);
    for (int i = 0; i < sequence.count(); ++i) {
        // A menu that the last key opened takes the next one.
        QWidget* target = QApplication::activePopupWidget();
        if (!target) target = rig.text1();
        QTest::keyClick(target, sequence[i].key(), sequence[i].keyboardModifiers());
    }
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();

    QCOMPARE(rig.prompter.asked.size(), std::size_t{prompt.isEmpty() ? 0u : 1u});
    if (!prompt.isEmpty()) QCOMPARE(rig.prompter.asked[0].prompt, prompt);
    QCOMPARE(rig.form->isVisible(), !closes);
    QCOMPARE(rig.text(), u"kept"_s);
    QCOMPARE(rig.caption(), kNotLoaded);
}

// Pasting into the text box, whatever the clipboard holds. An X server's
// clipboard with nothing copied yet offers data of no format at all, which
// the toolkit's own paste cannot take.
void Form1Test::paste_data() {
    QTest::addColumn<QStringList>("formats");  // what the clipboard offers before the copy
    QTest::newRow("nothing copied yet") << QStringList{};
    QTest::newRow("an image") << QStringList{u"image/png"_s};
    QTest::newRow("text") << QStringList{u"text/plain"_s};
}

void Form1Test::paste() {
    QFETCH(QStringList, formats);
    auto* offered = new QMimeData;
    for (const QString& format : formats) offered->setData(format, "x");
    QApplication::clipboard()->setMimeData(offered);
    const QString first = formats.contains(u"text/plain"_s) ? u"x"_s : QString();
    Rig rig;
    QPlainTextEdit* box = rig.text1();
    // Ctrl+V, type abc, Ctrl+A, Ctrl+C, End, Ctrl+V.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rig.text(), first);
    QTest::keyClicks(box, "abc");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rig.text(), first + u"abc"_s + first + u"abc"_s);
    QCOMPARE(box->textCursor().position(), rig.text().size());
    // Lines pasted over the selection replace it, each line a line of the box.
    QApplication::clipboard()->setText(u"one\ntwo"_s);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rig.text(), u"one\ntwo"_s);
    QCOMPARE(box->document()->blockCount(), 2);
}

// A button that has the focus takes Enter and Space, though the window has
// no default button.
void Form1Test::focusedButtonTakesKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("prompts");  // what the button's command asks
    const QStringList load{u"Enter dictionary file (without extension)"_s};
    const QStringList add{u"Enter dictionary"_s, u"Enter word:"_s};
    QTest::newRow("Return on Load dictionary") << "Command1" << int(Qt::Key_Return) << load;
    QTest::newRow("keypad Enter on Load dictionary") << "Command1" << int(Qt::Key_Enter) << load;
    QTest::newRow("Space on Load dictionary") << "Command1" << int(Qt::Key_Space) << load;
    QTest::newRow("Return on Add word") << "Command3" << int(Qt::Key_Return) << add;
}

void Form1Test::focusedButtonTakesKeys() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QStringList, prompts);
    Rig rig;
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));
    QPushButton* focused = rig.button(qPrintable(button));
    focused->setFocus();
    QTest::keyClick(focused, static_cast<Qt::Key>(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QStringList asked;
    for (const auto& prompt : rig.prompter.asked) asked << prompt.prompt;
    QCOMPARE(asked, prompts);
    QCOMPARE(rig.caption(), kNotLoaded);
}

// Each entry of the Settings menu is a check item, checked or not by default
// until the user changes it, and as the user left it in the next run.
void Form1Test::settings_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("byDefault");
    QTest::newRow("Fresh rhymes") << "mnuFreshRhymes" << true;
    QTest::newRow("True endings") << "mnuTrueEndings" << true;
    QTest::newRow("Natural lines") << "mnuNaturalLines" << true;
    QTest::newRow("Close rhymes") << "mnuCloseRhymes" << true;
    QTest::newRow("Grammatical lines") << "mnuGrammaticalLines" << true;
    QTest::newRow("Common words") << "mnuCommonWords" << true;
    QTest::newRow("Follow new stanzas") << "mnuFollowNewStanzas" << false;
    QTest::newRow("Save verses in UTF-8") << "mnuSaveVersesUtf8" << false;
}

void Form1Test::settings() {
    QFETCH(QString, item);
    QFETCH(bool, byDefault);
    Rig rig;
    const auto checked = [&](const QString& name) {
        QAction* action = rig.item(qPrintable(name));
        return action && action->isCheckable() && action->isChecked();
    };
    const auto others = [&] {
        QStringList states;
        for (QAction* action : rig.form->findChild<QMenu*>(u"mnuSettings"_s)->actions()) {
            if (action->objectName() != item) {
                states << action->objectName() + (action->isChecked() ? u" on"_s : u" off"_s);
            }
        }
        return states;
    };
    QVERIFY(rig.item(qPrintable(item))->isCheckable());
    QCOMPARE(checked(item), byDefault);
    const QStringList othersByDefault = others();

    rig.run(item);
    QCOMPARE(checked(item), !byDefault);
    rig.reopen();
    QCOMPARE(checked(item), !byDefault);
    QCOMPARE(others(), othersByDefault);

    rig.run(item);
    rig.reopen();
    QCOMPARE(checked(item), byDefault);
}

// A settings file that cannot be written (here its folder would lie inside a
// regular file): the first change says once that the settings will not be
// kept, and every change still holds for this run.
void Form1Test::settingsNotKept() {
    Rig rig;
    const QString kept = QFileInfo(QFileInfo(QSettings().fileName()).path()).path();
    QTemporaryDir dir;
    QFile plain(dir.filePath(u"plain"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString blocked = dir.filePath(u"plain/settings"_s);
    const auto setPath = [](const QString& path) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    };
    setPath(blocked);
    const auto restore = qScopeGuard([&] { setPath(kept); });
    const QString file = QSettings().fileName();
    QAction* item = rig.item("mnuFreshRhymes");
    rig.run(u"mnuFreshRhymes"_s);
    rig.run(u"mnuNaturalLines"_s);
    rig.run(u"mnuFreshRhymes"_s);
    QCOMPARE(rig.notifier.told.size(), 1);
    QVERIFY2(rig.notifier.told[0].startsWith(u"The settings cannot be written to \""_s + file) &&
                 rig.notifier.told[0].endsWith(u"so they will not be kept for the next run."_s),
             qPrintable(rig.notifier.told[0]));
    QVERIFY(item->isChecked());
    QVERIFY(!rig.item("mnuNaturalLines")->isChecked());
}

// ------------------------------------------------------- the caption gate

void Form1Test::gateHoldsBack_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Command2") << u"Command2"_s;
    for (const StanzaTwin& stanza : kStanzaTwins) {
        addForBothTriggers(stanza.triggers, QString(), [](QTestData&) {});
    }
    QTest::newRow("mnuSthCustom") << u"mnuSthCustom"_s;
}

void Form1Test::gateHoldsBack() {
    QFETCH(QString, control);
    Rig rig;
    rig.text1()->setPlainText(u("что было\nдо того"));
    rig.run(control);
    QCOMPARE(rig.caption(), kNotLoaded);
    QCOMPARE(rig.text(), u("что было\nдо того"));
    QCOMPARE(static_cast<ui_testing::CountingRandom&>(rig.random()).draws, std::size_t{0});
    QCOMPARE(rig.prompter.unexpected, 0);
    QVERIFY(rig.notifier.told.isEmpty());
}

// Only "Dictionary isn't loaded" holds the commands back; the title only
// shows the caption, and the caption reads as before the command.
void Form1Test::gateIsExact_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("runs");
    QTest::newRow("not loaded") << int(verse::Caption::Kind::NotLoaded) << kNotLoaded << false;
    QTest::newRow("Ready!") << int(verse::Caption::Kind::Loaded) << u"Ready!"_s << true;
    QTest::newRow("Ready") << int(verse::Caption::Kind::Ready) << u"Ready"_s << true;
    // Test run from a yield of a stanza being written.
    QTest::newRow("Thinking") << int(verse::Caption::Kind::Thinking) << u"Thinking... 0%"_s << true;
}

void Form1Test::gateIsExact() {
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(bool, runs);
    Rig rig(scripted({0.0f, 0.0f}));
    rig.load(QStringLiteral("one"), "к!от@");
    rig.setCaption({static_cast<verse::Caption::Kind>(kind), 0});
    rig.run(QStringLiteral("Command2"));
    QCOMPARE(rig.text(), runs ? u("к!от - к!от") : QString());
    QCOMPARE(rig.caption(), title);
}

// ---------------------------------------------------------- Load dictionary

void Form1Test::load_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("loadedBefore");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("words");  // the list afterwards; empty: no list
    QTest::addColumn<QString>("message");    // the start of the message; empty: none

    const QStringList before{u("д!ом"), "кот", "сад", "лес", "мак",
                             "рак",     "бак", "сок", "лук", "дуб"};
    const QStringList three{u("вес!ёлый"), u("к!от"), u("д!ома")};
    const auto answer = [](const char* text) { return std::optional<QString>(u(text)); };
    const std::optional<QString> cancel;

    // Each case from the button and from its menu item.
    const auto add = [](const char* name, bool loadedBefore, const std::optional<QString>& answer,
                        const QString& caption, const QStringList& words, const QString& message) {
        addForBothTriggers(kLoadDictionary, QString::fromUtf8(name), [&](QTestData& row) {
            row << loadedBefore << answer << caption << words << message;
        });
    };
    const QString notLoaded = "Could not load the dictionary ";

    add("good file", false, answer("good"), "Ready!", three, "");
    add("good file replaces a list", true, answer("good"), "Ready!", three, "");
    add("LF line ends", false, answer("lf"), "Ready!", three, "");
    add("UTF-8 with LF line ends", false, answer("utf8lf"), "Ready!", three, "");
    add("default answer cool", false, std::optional<QString>(ScriptedPrompter::kAcceptDefault),
        "Ready!", QStringList{u("ш!ум")}, "");

    add("missing file", false, answer("nothere"), kNotLoaded, QStringList(),
        notLoaded + "\"nothere.txt\": ");
    add("missing file keeps a list", true, answer("nothere"), "Ready", before,
        notLoaded + "\"nothere.txt\": ");
    add("name with extension", false, answer("good.txt"), kNotLoaded, QStringList(),
        notLoaded + "\"good.txt.txt\": ");
    add("folder", true, answer("folder"), "Ready", before, notLoaded + "\"folder.txt\": ");
    add("empty file", false, answer("empty"), kNotLoaded, QStringList(),
        notLoaded + "\"empty.txt\": ");
    add("empty file keeps a list", true, answer("empty"), "Ready", before,
        notLoaded + "\"empty.txt\": ");
    const QString noMarks = u"No word in it has a stress mark"_s;
    add("no stress mark", false, answer("unmarked"), kNotLoaded, QStringList(),
        notLoaded + "\"unmarked.txt\": " + noMarks);
    add("no stress mark keeps a list", true, answer("unmarked"), "Ready", before,
        notLoaded + "\"unmarked.txt\": " + noMarks);
    add("LF line ends, no stress mark", false, answer("lfunmarked"), kNotLoaded, QStringList(),
        notLoaded + "\"lfunmarked.txt\": " + noMarks);
    add("empty answer", false, answer(""), kNotLoaded, QStringList(), notLoaded + "\".txt\": ");
    add("empty answer keeps a list", true, answer(""), "Ready", before, notLoaded + "\".txt\": ");
    add("cancel", false, cancel, kNotLoaded, QStringList(), "");
    add("cancel keeps a list", true, cancel, "Ready", before, "");
}

void Form1Test::load() {
    QFETCH(QString, control);
    QFETCH(bool, loadedBefore);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, caption);
    QFETCH(QStringList, words);
    QFETCH(QString, message);

    // The list as the user sees it: Test shows entry i as its word for a draw
    // in [i, i + 1) / GlossaryLast, which reaches every entry but the last.
    const qsizetype tests = words.isEmpty() ? 1 : std::max<qsizetype>(1, words.size() - 1);
    std::vector<float> draws;
    for (qsizetype i = 0; i < tests && !words.isEmpty(); ++i) {
        draws.push_back(words.size() == 1 ? 0.0f
                                          : (static_cast<float>(i) + 0.5f) /
                                                static_cast<float>(words.size() - 1));
        draws.push_back(0.0f);  // the rhyme's draw
    }
    Rig rig(scripted(draws));
    rig.writeFile(QStringLiteral("good.txt"), cp("вес!ёлый\r\nк!от\r\nд!ома@\r\nпосле\r\n"));
    rig.writeFile(QStringLiteral("cool.txt"), cp("ш!ум@"));
    rig.writeFile(QStringLiteral("empty.txt"), std::string());
    rig.writeFile(QStringLiteral("lf.txt"), cp("вес!ёлый\nк!от\nд!ома@\nпосле\n"));
    rig.writeFile(QStringLiteral("utf8lf.txt"), "вес!ёлый\nк!от\nд!ома@\nпосле\n");
    rig.writeFile(QStringLiteral("unmarked.txt"), cp("дом\r\nкот\r\nсад@\r\nл!ес\r\n"));
    rig.writeFile(QStringLiteral("lfunmarked.txt"), cp("дом\nкот\nсад@\n"));
    // A dictionary of ".txt" exists: an empty answer must still not load it.
    rig.writeFile(QStringLiteral(".txt"), cp("т!ут@"));
    QVERIFY(QDir(rig.dir.path()).mkdir(QStringLiteral("folder.txt")));
    if (loadedBefore) {
        rig.load(QStringLiteral("ten"),
                 "д!ом\r\nкот\r\nсад\r\nлес\r\nмак\r\nрак\r\nбак\r\nсок\r\n"
                 "лук\r\nдуб@");
        QCOMPARE(rig.caption(), u"Ready!"_s);
        // The caption a stanza leaves: a failed load must bring it back.
        rig.setCaption(verse::Caption::ready());
    }
    rig.text1()->setPlainText(QStringLiteral("untouched"));
    rig.prompter.asked.clear();

    rig.prompter.script(answer);
    rig.run(control);

    QCOMPARE(rig.prompter.asked.size(), std::size_t{1});
    QCOMPARE(rig.prompter.asked[0].prompt, u"Enter dictionary file (without extension)"_s);
    QCOMPARE(rig.prompter.asked[0].defaultAnswer, u"cool"_s);
    QCOMPARE(rig.caption(), caption);
    QCOMPARE(rig.text(), u"untouched"_s);

    ui_testing::expectTold(rig.notifier, message, true);  // and says why

    // Without a list Test leaves the box as it was.
    QStringList shown;
    for (qsizetype i = 0; i < tests; ++i) {
        rig.run(QStringLiteral("Command2"));
        shown << rig.text().section(u" - "_s, 0, 0);
    }
    QCOMPARE(shown, words.isEmpty() ? QStringList{u"untouched"_s} : words.first(tests));
}

// The typed name is a file system name: Cyrillic letters reach the disk as
// the file system spells them, not as Windows-1251.
void Form1Test::loadCyrillicFileName() {
    Rig rig;
    rig.writeFile(u("словарь.txt"), cp("к!от@"));
    rig.prompter.script(u("словарь"));
    rig.run(QStringLiteral("Command1"));
    QCOMPARE(rig.caption(), u"Ready!"_s);
    rig.run(QStringLiteral("Command2"));
    QCOMPARE(rig.text(), u("к!от - к!от"));
}

// A later load sets "Ready!" over "Ready", and the list is the new file's alone.
// A UTF-8 dictionary loads as its Windows-1251 twin would; a line with a
// character Windows-1251 lacks is left out, and one message says so.
void Form1Test::loadUtf8() {
    Rig rig;
    rig.writeFile(QStringLiteral("utf8.txt"), "к!от\r\n中!文\r\n😀\r\nд!ома@\r\n");
    rig.prompter.script(QStringLiteral("utf8"));
    rig.button("Command1")->click();
    QCOMPARE(rig.caption(), QStringLiteral("Ready!"));
    // Of two entries Test always shows the first, here with its only rhyme.
    rig.run(QStringLiteral("Command2"));
    QCOMPARE(rig.text(), u("к!от - к!от"));
    QCOMPARE(rig.notifier.told.size(), 1);
    QVERIFY2(rig.notifier.told[0].contains(u"2 of its lines") &&
                 rig.notifier.told[0].contains(u"U+4E2D"),
             qPrintable(rig.notifier.told[0]));
}

void Form1Test::loadAgainAfterStanza() {
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    rig.run(QStringLiteral("Command4"));
    QCOMPARE(rig.caption(), u"Ready"_s);
    rig.load(QStringLiteral("two"), "к!от\r\nр!от@");
    QCOMPARE(rig.caption(), u"Ready!"_s);
    // Test draws from the new list alone: к!от with either of its rhymes.
    QSet<QString> shown;
    for (int i = 0; i < 40; ++i) {
        rig.run(QStringLiteral("Command2"));
        shown << rig.text();
    }
    QCOMPARE(shown, (QSet<QString>{u("к!от - к!от"), u("к!от - р!от")}));
}

// --------------------------------------------------------------------- Test

void Form1Test::testCommand_data() {
    QTest::addColumn<QByteArray>("dictionary");  // UTF-8
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one entry") << QByteArray("д!ом@") << QList<float>{0.99f, 0.5f}
                               << u("д!ом - д!ом");
    QTest::newRow("two entries, low draws")
        << QByteArray("к!от\r\nр!от@") << QList<float>{0.0f, 0.0f} << u("к!от - к!от");
    QTest::newRow("two entries, high draws")
        << QByteArray("к!от\r\nр!от@") << QList<float>{0.99f, 0.99f} << u("к!от - р!от");
    QTest::newRow("index scales by GlossaryLast") << QByteArray("сл!он\r\nк!от\r\nр!от\r\nм!ак@")
                                                  << QList<float>{0.5f, 0.6f} << u("к!от - р!от");
    QTest::newRow("no rhyme draw past the limit")
        << QByteArray(QByteArray("к!от\r\n").repeated(1002) + "м!ак@") << QList<float>{0.3f}
        << u("к!от - Unexpected error");
}

void Form1Test::testCommand() {
    QFETCH(QByteArray, dictionary);
    QFETCH(QList<float>, draws);
    QFETCH(QString, shown);
    Rig rig(scripted(std::vector<float>(draws.begin(), draws.end())));
    rig.load(QStringLiteral("dict"), dictionary.constData());
    QCOMPARE(rig.caption(), u"Ready!"_s);
    rig.setCaption(verse::Caption::ready());
    rig.text1()->setPlainText(u("было\n\nдве строки"));
    rig.run(QStringLiteral("Command2"));
    QCOMPARE(rig.text(), shown);
    QCOMPARE(rig.text1()->document()->blockCount(), 1);
    QCOMPARE(rig.caption(), u"Ready"_s);
    QCOMPARE(static_cast<testing_support::ScriptedRandom&>(rig.random()).drawsLeft(),
             std::size_t{0});
}

// ----------------------------------------------------------------- Add word

namespace {

QByteArray bytesOf(const char* utf8) { return QByteArray::fromStdString(cp(utf8)); }

// Both prompts, in order, whatever was answered.
void checkAddWordPrompts(const ScriptedPrompter& prompter) {
    QCOMPARE(prompter.asked.size(), std::size_t{2});
    QCOMPARE(prompter.asked[0].prompt, u"Enter dictionary"_s);
    QCOMPARE(prompter.asked[0].defaultAnswer, u"cool"_s);
    QCOMPARE(prompter.asked[1].prompt, u"Enter word:"_s);
    QCOMPARE(prompter.asked[1].defaultAnswer, QString());
    QCOMPARE(prompter.unexpected, 0);
    QCOMPARE(prompter.answersLeft(), std::size_t{0});
}

}  // namespace

void Form1Test::addWord_data() {
    QTest::addColumn<QString>("dictionary");  // the first answer
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("after");

    const QString dict = QStringLiteral("dict");
    const QString txt = QStringLiteral("dict.txt");
    QTest::newRow("marker on the last line") << dict << txt << bytesOf("к!от\r\nд!ом@\r\n")
                                             << u("с!ад") << bytesOf("к!от\r\nд!ом\r\nс!ад@\r\n");
    QTest::newRow("default answer cool")
        << ScriptedPrompter::kAcceptDefault << u"cool.txt"_s << bytesOf("ш!ум@") << u("в!етер")
        << bytesOf("ш!ум\r\nв!етер@\r\n");
    QTest::newRow("lines after the marker kept")
        << dict << txt << bytesOf("к!от@\r\nд!ом\r\n\r\nс!ад@") << u("л!ес")
        << bytesOf("к!от\r\nд!ом\r\n\r\nс!ад\r\nл!ес@\r\n");
    QTest::newRow("leading empty lines and a lone marker lost")
        << dict << txt << QByteArray("\r\n\r\n@\r\n") << u("л!ес") << bytesOf("\r\nл!ес@\r\n");
    QTest::newRow("marker alone after a line")
        << dict << txt << bytesOf("к!от\r\n@") << u("л!ес") << bytesOf("к!от\r\n\r\nл!ес@\r\n");
    QTest::newRow("empty file") << dict << txt << QByteArray() << u("л!ес")
                                << bytesOf("\r\nл!ес@\r\n");
    QTest::newRow("lone CR, lone LF and every byte kept")
        << dict << txt << QByteArray("a\nb\x98\xC0\xFF@\rc") << u("л!ес")
        << QByteArray("a\nb\x98\xC0\xFF\r\nc\r\n") + bytesOf("л!ес@\r\n");
    QTest::newRow("spaces and Windows-1251 signs in the word")
        << dict << txt << bytesOf("к!от@") << u(" «ёж» №1 € ")
        << bytesOf("к!от\r\n «ёж» №1 € @\r\n");
    QTest::newRow("Cyrillic file name") << u("словарь") << u("словарь.txt") << bytesOf("к!от@")
                                        << u("л!ес") << bytesOf("к!от\r\nл!ес@\r\n");
    // A UTF-8 dictionary stays UTF-8, byte for byte in its old lines.
    QTest::newRow("UTF-8 file") << dict << txt << QByteArray("к!от\r\nд!ом@\r\n") << u("с!ад")
                                << QByteArray("к!от\r\nд!ом\r\nс!ад@\r\n");
    QTest::newRow("UTF-8 file with a byte order mark")
        << dict << txt << QByteArray("\xEF\xBB\xBFк!от@") << u("ёж")
        << QByteArray("\xEF\xBB\xBFк!от\r\nёж@\r\n");
    QTest::newRow("plain ASCII file takes Windows-1251")
        << dict << txt << QByteArray("kot@") << u("ёж") << QByteArray("kot\r\n\xB8\xE6@\r\n");
}

// Before any load too: the file gets the word, the window stays as it was.
void Form1Test::addWord() {
    QFETCH(QString, dictionary);
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(QString, word);
    QFETCH(QByteArray, after);
    Rig rig;
    rig.writeFile(file, before.toStdString());
    rig.text1()->setPlainText(QStringLiteral("untouched"));
    // The command finds the file in the program folder, wherever the current folder is.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    rig.prompter.script(dictionary);
    rig.prompter.script(word);
    rig.run(QStringLiteral("Command3"));

    checkAddWordPrompts(rig.prompter);
    QCOMPARE(rig.readFile(file), after);
    QCOMPARE(rig.notifier.told, QStringList());
    QCOMPARE(rig.caption(), kNotLoaded);
    QCOMPARE(rig.text(), u"untouched"_s);
    // Only the file itself: no temporary file is left beside it.
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
}

// Nothing is written: silently when an answer is missing, with one message otherwise.
void Form1Test::addWordRefused_data() {
    QTest::addColumn<std::optional<QString>>("dictionary");
    QTest::addColumn<std::optional<QString>>("word");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QString>("message");    // the start of it; empty: none
    QTest::addColumn<QStringList>("named");  // what else it says

    const auto answer = [](const char* text) { return std::optional<QString>(u(text)); };
    const std::optional<QString> cancel;
    const QString toDict =
        QStringLiteral("Could not add the word to the dictionary \"dict.txt\": ");

    QTest::newRow("first prompt cancelled")
        << cancel << answer("л!ес") << false << "" << QStringList();
    QTest::newRow("second prompt cancelled")
        << answer("dict") << cancel << false << "" << QStringList();
    QTest::newRow("both cancelled") << cancel << cancel << false << "" << QStringList();
    QTest::newRow("empty dictionary name")
        << answer("") << answer("л!ес") << false << "" << QStringList();
    QTest::newRow("empty word") << answer("dict") << answer("") << false << "" << QStringList();
    QTest::newRow("missing dictionary")
        << answer("nothere") << answer("л!ес") << false
        << "Could not add the word: there is no dictionary \"nothere.txt\"." << QStringList();
    QTest::newRow("name with extension")
        << answer("dict.txt") << answer("л!ес") << false
        << "Could not add the word: there is no dictionary \"dict.txt.txt\"." << QStringList();
    QTest::newRow("a folder") << answer("folder") << answer("л!ес") << false
                              << "Could not add the word to the dictionary \"folder.txt\": "
                              << QStringList{u"This is a folder, not a file."_s};
    QTest::newRow("character outside Windows-1251")
        << answer("dict") << answer("л中с") << false << toDict << QStringList{u("\"中\" (U+4E2D)")};
    QTest::newRow("two characters outside Windows-1251")
        << answer("dict") << answer("ä и 😀") << false << toDict
        << QStringList{u("\"ä\" (U+00E4)"), u("2 characters")};
    QTest::newRow("line feed") << answer("dict") << answer("л!ес\nс!ад") << false << toDict
                               << QStringList{u"line break"_s};
    QTest::newRow("CR LF") << answer("dict") << answer("л!ес\r\nс!ад") << false << toDict
                           << QStringList{u"line break"_s};
    QTest::newRow("lone CR at the end")
        << answer("dict") << answer("л!ес\r") << false << toDict << QStringList{u"line break"_s};
    QTest::newRow("write fails") << answer("dict") << answer("л!ес") << true << toDict
                                 << QStringList{u"The file cannot be written."_s, u"as it was"_s};
}

void Form1Test::addWordRefused() {
    QFETCH(std::optional<QString>, dictionary);
    QFETCH(std::optional<QString>, word);
    QFETCH(bool, writeFails);
    QFETCH(QString, message);
    QFETCH(QStringList, named);
    Rig rig;
    const QByteArray dict = bytesOf("к!от\r\nд!ом@\r\n");
    rig.writeFile(QStringLiteral("dict.txt"), dict.toStdString());
    // A dictionary of ".txt" exists: an empty answer must still not touch it.
    rig.writeFile(QStringLiteral(".txt"), cp("т!ут@"));
    QVERIFY(QDir(rig.dir.path()).mkdir(QStringLiteral("folder.txt")));
    if (writeFails) rig.writer.failure = lexicon::FileError::NotWritable;
    rig.prompter.script(dictionary);
    rig.prompter.script(word);
    rig.run(QStringLiteral("Command3"));

    checkAddWordPrompts(rig.prompter);
    QCOMPARE(rig.readFile(QStringLiteral("dict.txt")), dict);
    QCOMPARE(rig.readFile(QStringLiteral(".txt")), bytesOf("т!ут@"));
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u".txt"_s, u"dict.txt"_s}));
    QVERIFY(QFileInfo(rig.path(QStringLiteral("folder.txt"))).isDir());
    ui_testing::expectTold(rig.notifier, message);
    if (QTest::currentTestFailed()) return;
    if (!message.isEmpty()) {
        for (const QString& part : named) {
            QVERIFY2(rig.notifier.told[0].contains(part), qPrintable(rig.notifier.told[0]));
        }
    }
    QCOMPARE(rig.caption(), kNotLoaded);
}

// The word goes into the file only: Test draws from the list of the last
// load, and the caption stays, until the dictionary is loaded again.
void Form1Test::addWordLeavesLoadedList() {
    Rig rig(scripted({0.99f, 0.99f, 0.99f, 0.99f}));
    rig.load(QStringLiteral("one"), "к!от@");
    rig.setCaption(verse::Caption::ready());
    rig.prompter.script(QStringLiteral("one"));
    rig.prompter.script(u("р!от"));
    rig.run(QStringLiteral("Command3"));
    QCOMPARE(rig.readFile(QStringLiteral("one.txt")), bytesOf("к!от\r\nр!от@\r\n"));
    QCOMPARE(rig.notifier.told, QStringList());
    QCOMPARE(rig.caption(), u"Ready"_s);

    // With "р!от" in the list these draws would give "к!от - р!от".
    rig.run(QStringLiteral("Command2"));
    QCOMPARE(rig.text(), u("к!от - к!от"));

    rig.prompter.script(QStringLiteral("one"));
    rig.run(QStringLiteral("Command1"));
    rig.run(QStringLiteral("Command2"));
    QCOMPARE(rig.text(), u("к!от - р!от"));
    QCOMPARE(static_cast<testing_support::ScriptedRandom&>(rig.random()).drawsLeft(),
             std::size_t{0});
}

// ------------------------------------------------------------- Save verses

void Form1Test::save_data() {
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("typed");  // typed at the end of the box
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("bytes");  // of the file `answer` afterwards

    QTest::newRow("empty box") << ""
                               << ""
                               << "stih.txt" << QByteArray("\r\n");
    QTest::newRow("lines get CR LF") << u("\n                   ***\nя!ма тьм!а") << ""
                                     << "stih.txt"
                                     << QByteArray("\r\n                   ***\r\n") +
                                            QByteArray::fromStdString(cp("я!ма тьм!а")) + "\r\n";
    QTest::newRow("empty lines kept")
        << u("а\n\n\nб\n") << ""
        << "verse.txt" << QByteArray::fromStdString(cp("а\r\n\r\n\r\nб\r\n\r\n"));
    QTest::newRow("edits kept") << u("дом") << u(" и сад") << "stih.txt"
                                << QByteArray::fromStdString(cp("дом и сад\r\n"));
    QTest::newRow("no-break space and Windows-1251 signs kept")
        << u("а\u00a0б — «в» №1 €") << ""
        << "stih.txt" << QByteArray::fromStdString(cp("а\u00a0б — «в» №1 €\r\n"));
    QTest::newRow("Cyrillic file name")
        << u("ёж") << "" << u("стихи.txt") << QByteArray::fromStdString(cp("ёж\r\n"));
}

void Form1Test::save() {
    QFETCH(QString, boxText);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QByteArray, bytes);

    Rig rig;
    rig.writeFile(answer, std::string(5000, 'x'));  // replaced without asking
    rig.text1()->setPlainText(boxText);
    if (!typed.isEmpty()) {
        rig.text1()->moveCursor(QTextCursor::End);
        ui_testing::type(rig.text1(), typed);
    }
    rig.prompter.script(answer == u"stih.txt" ? ScriptedPrompter::kAcceptDefault : answer);
    rig.run(QStringLiteral("mnuFilSaveStih"));

    QCOMPARE(rig.prompter.asked.size(), std::size_t{1});
    QCOMPARE(rig.prompter.asked[0].prompt, u("В какой файл?"));
    QCOMPARE(rig.prompter.asked[0].defaultAnswer, u"stih.txt"_s);
    QCOMPARE(rig.readFile(answer), bytes);
    QCOMPARE(rig.notifier.told, QStringList());
    QCOMPARE(rig.caption(), kNotLoaded);
    QCOMPARE(rig.text(), boxText + typed);
    // Only the file itself: no temporary file is left beside it.
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Settings > Save verses in UTF-8: the file holds the box's text as UTF-8,
// no byte order mark, LF line ends; every character is kept, so there is
// nothing to ask. Turned off again, the next save is Windows-1251 once more.
void Form1Test::saveUtf8_data() {
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty box") << "" << QByteArray("\n");
    QTest::newRow("lines get LF") << u("\n                   ***\nя!ма тьм!а\n")
                                  << QByteArray("\n                   ***\nя!ма тьм!а\n\n");
    QTest::newRow("characters Windows-1251 lacks kept")
        << u("кот 中 ä 😀\nдом") << QByteArray("кот 中 ä 😀\nдом\n");
    QTest::newRow("a lone line feed of an entry") << u("к!о\u2424т") << QByteArray("к!о\nт\n");
}

void Form1Test::saveUtf8() {
    QFETCH(QString, boxText);
    QFETCH(QByteArray, bytes);
    Rig rig;
    rig.run(u"mnuSaveVersesUtf8"_s);
    rig.text1()->setPlainText(boxText);
    rig.prompter.script(ScriptedPrompter::kAcceptDefault);
    rig.run(u"mnuFilSaveStih"_s);
    QCOMPARE(rig.readFile(u"stih.txt"_s), bytes);
    QCOMPARE(rig.notifier.asked, QStringList());
    QCOMPARE(rig.notifier.told, QStringList());
    QCOMPARE(rig.text(), boxText);

    rig.run(u"mnuSaveVersesUtf8"_s);
    rig.text1()->setPlainText(u("ёж\nдом"));
    rig.prompter.script(ScriptedPrompter::kAcceptDefault);
    rig.run(u"mnuFilSaveStih"_s);
    QCOMPARE(rig.readFile(u"stih.txt"_s), QByteArray("\xB8\xE6\r\n\xE4\xEE\xEC\r\n"));
}

// Refused saves: nothing written, and a message unless the user cancelled.
void Form1Test::saveRefused_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("message");  // the start of it; empty: none
    QTest::newRow("cancel") << std::optional<QString>() << "";
    QTest::newRow("empty answer") << std::optional<QString>(u""_s)
                                  << "The verses were not saved: no file name was typed.";
    QTest::newRow("missing folder") << std::optional<QString>(u"nowhere/stih.txt"_s)
                                    << "Could not save the verses to \"nowhere/stih.txt\": ";
    QTest::newRow("a folder") << std::optional<QString>(u"folder"_s)
                              << "Could not save the verses to \"folder\": ";
}

void Form1Test::saveRefused() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, message);
    Rig rig;
    QVERIFY(QDir(rig.dir.path()).mkdir(QStringLiteral("folder")));
    rig.text1()->setPlainText(u("стих"));
    rig.prompter.script(answer);
    rig.run(QStringLiteral("mnuFilSaveStih"));

    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(QFileInfo(rig.path(QStringLiteral("folder"))).isDir());
    ui_testing::expectTold(rig.notifier, message);
    QCOMPARE(rig.text(), u("стих"));
}

// Characters that Windows-1251 lacks: the user is told the first and how
// many, and chooses between "?" in their place and not saving.
void Form1Test::saveUnmappable_data() {
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("saveAnyway");
    QTest::addColumn<QStringList>("named");  // what the question mentions
    QTest::addColumn<QByteArray>("bytes");   // the file afterwards
    const QByteArray old("old verse\r\n");
    QTest::newRow("one, save") << u("кот 中") << true << QStringList{u("\"中\" (U+4E2D)")}
                               << QByteArray::fromStdString(cp("кот ?\r\n"));
    QTest::newRow("one, cancel") << u("кот 中") << false << QStringList{u("\"中\" (U+4E2D)")}
                                 << old;
    QTest::newRow("two, save") << u("ä и 😀\nдом") << true
                               << QStringList{u("\"ä\" (U+00E4)"), u("2 characters")}
                               << QByteArray::fromStdString(cp("? и ?\r\nдом\r\n"));
    QTest::newRow("two, cancel") << u("ä и 😀\nдом") << false
                                 << QStringList{u("\"ä\" (U+00E4)"), u("2 characters")} << old;
}

void Form1Test::saveUnmappable() {
    QFETCH(QString, boxText);
    QFETCH(bool, saveAnyway);
    QFETCH(QStringList, named);
    QFETCH(QByteArray, bytes);
    Rig rig;
    rig.writeFile(QStringLiteral("stih.txt"), "old verse\r\n");
    rig.text1()->setPlainText(boxText);
    rig.notifier.saveAnyway = saveAnyway;
    rig.prompter.script(ScriptedPrompter::kAcceptDefault);
    rig.run(QStringLiteral("mnuFilSaveStih"));

    QCOMPARE(rig.notifier.asked.size(), 1);
    for (const QString& part : named) {
        QVERIFY2(rig.notifier.asked[0].contains(part), qPrintable(rig.notifier.asked[0]));
    }
    QCOMPARE(rig.readFile(QStringLiteral("stih.txt")), bytes);
    QCOMPARE(rig.text(), boxText);  // the box keeps the characters either way
    QCOMPARE(rig.notifier.told, QStringList());
}

// The verses go through the window's writer, like the dictionary and schemes.
void Form1Test::saveWriteFails() {
    Rig rig;
    rig.writeFile(QStringLiteral("stih.txt"), "old verse\r\n");
    rig.text1()->setPlainText(u("стих"));
    rig.writer.failure = lexicon::FileError::NotWritable;
    rig.prompter.script(ScriptedPrompter::kAcceptDefault);
    rig.run(QStringLiteral("mnuFilSaveStih"));

    QCOMPARE(rig.writer.writes, 1);
    QCOMPARE(rig.readFile(QStringLiteral("stih.txt")), QByteArray("old verse\r\n"));
    QCOMPARE(rig.notifier.told, QStringList{u"Could not save the verses to \"stih.txt\": The file "
                                            u"cannot be written. The file is as it was."_s});
    QCOMPARE(rig.text(), u("стих"));
}

// The commands read and write regular files only: anything else is
// refused at once with a message that names it and says what it is, and is
// left as it was (a named pipe never holds the window waiting for a writer).
void Form1Test::specialFiles_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("file");
    QTest::addColumn<testing_support::Special>("kind");
    QTest::addColumn<QString>("message");

    struct Command {
        const char* name;
        const char* control;
        QStringList answers;
        QString file;
        QString refused;
    };
    const Command commands[] = {
        {"Load dictionary",
         "Command1",
         {u"dict"_s},
         u"dict.txt"_s,
         u"Could not load the dictionary \"dict.txt\": "_s},
        {"Add word",
         "Command3",
         {u"dict"_s, u("л!ес")},
         u"dict.txt"_s,
         u"Could not add the word to the dictionary \"dict.txt\": "_s},
        {"Save verses",
         "mnuFilSaveStih",
         {u"stih.txt"_s},
         u"stih.txt"_s,
         u"Could not save the verses to \"stih.txt\": "_s},
    };
    const std::pair<testing_support::Special, QString> kinds[] = {
        {testing_support::Special::Pipe, u"This is a named pipe, not a file."_s},
        {testing_support::Special::Device, u"This is a device, not a file."_s},
        {testing_support::Special::Socket, u"This is a socket, not a file."_s},
    };
    for (const Command& command : commands) {
        for (const auto& [kind, sentence] : kinds) {
            QTest::addRow("%s, %s", command.name, testing_support::nameOf(kind))
                << QString::fromLatin1(command.control) << command.answers << command.file << kind
                << command.refused + sentence;
        }
    }
}

void Form1Test::specialFiles() {
    QFETCH(QString, control);
    QFETCH(QStringList, answers);
    QFETCH(QString, file);
    QFETCH(testing_support::Special, kind);
    QFETCH(QString, message);
    Rig rig;
    const std::filesystem::path path = edge::filePath(rig.path(file));
    QVERIFY(testing_support::makeSpecial(kind, path));
    rig.text1()->setPlainText(u("стих"));
    for (const QString& answer : answers) rig.prompter.script(answer);
    rig.run(control);

    QCOMPARE(rig.notifier.told, QStringList{message});
    QVERIFY(testing_support::isSpecial(kind, path));
    QCOMPARE(QDir(rig.dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{file});
    QCOMPARE(rig.caption(), kNotLoaded);
    QCOMPARE(rig.text(), u("стих"));
}

// A LF byte that does not follow a CR, in a file whose lines end in CR LF,
// belongs to its entry: Test shows it inside the line, and Save writes it
// back as it was.
void Form1Test::loneLineFeedRoundTrip_data() {
    QTest::addColumn<QByteArray>("entry");  // Windows-1251
    QTest::addColumn<QString>("shown");     // the entry in the box
    QTest::newRow("inside the word") << bytesOf("к!о\nт") << u("к!о\u2424т");
    QTest::newRow("two together") << bytesOf("к!о\n\nт") << u("к!о\u2424\u2424т");
}

void Form1Test::loneLineFeedRoundTrip() {
    QFETCH(QByteArray, entry);
    QFETCH(QString, shown);
    Rig rig(scripted({0.99f, 0.5f}));
    // A CR LF file: a LF on its own there is no line end.
    rig.writeFile(QStringLiteral("dict.txt"), (entry + "@\r\n").toStdString());
    rig.prompter.script(QStringLiteral("dict"));
    rig.run(QStringLiteral("Command1"));
    QCOMPARE(rig.caption(), u"Ready!"_s);
    rig.run(QStringLiteral("Command2"));
    QCOMPARE(rig.text(), shown + u" - "_s + shown);
    QCOMPARE(rig.text1()->document()->blockCount(), 1);

    rig.prompter.script(ScriptedPrompter::kAcceptDefault);
    rig.run(QStringLiteral("mnuFilSaveStih"));
    QCOMPARE(rig.readFile(QStringLiteral("stih.txt")), entry + " - " + entry + "\r\n");
    QCOMPARE(rig.notifier.asked, QStringList());
    QCOMPARE(rig.notifier.told, QStringList());
}

// ------------------------------------------------------- the stanza commands

void Form1Test::stanza_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("form");
    for (const StanzaTwin& stanza : kStanzaTwins) {
        addForBothTriggers(stanza.triggers, QString(),
                           [&](QTestData& row) { row << QString::fromLatin1(stanza.form); });
    }
}

namespace {

// The position of the first character the box shows.
int firstShown(const QPlainTextEdit& box) { return box.cursorForPosition(QPoint(2, 2)).position(); }

// Whether the box shows the character at `position`.
bool shows(const QPlainTextEdit& box, int position) {
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    return box.viewport()->rect().contains(box.cursorRect(cursor).center());
}

}  // namespace

// A stanza is added without moving the text box: the box shows what it
// showed, at the top or where the user scrolled to. With Settings > Follow
// new stanzas each new stanza comes into view instead.
void Form1Test::followNewStanzas_data() {
    QTest::addColumn<bool>("follow");
    QTest::newRow("by default") << false;
    QTest::newRow("Follow new stanzas") << true;
}

void Form1Test::followNewStanzas() {
    QFETCH(bool, follow);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    if (follow) rig.run(QStringLiteral("mnuFollowNewStanzas"));
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));
    QPlainTextEdit& box = *rig.text1();
    QScrollBar& bar = *box.verticalScrollBar();

    for (int stanza = 1; stanza <= 7; ++stanza) {
        if (stanza == 7) bar.setValue(bar.maximum() / 2);  // the user reads further up
        QTest::qWait(100);
        const int shownBefore = firstShown(box);
        const int barBefore = bar.value();
        const int start = box.document()->characterCount() - 1;
        rig.run(QStringLiteral("Command4"));
        // The stanza's separator line, after its line break.
        if (follow) {
            QTRY_VERIFY2(shows(box, start + 1),
                         qPrintable(QStringLiteral("stanza %1").arg(stanza)));
        } else {
            QTest::qWait(200);  // longer than the box waits before it shows new text
            QCOMPARE(firstShown(box), shownBefore);
            QCOMPARE(bar.value(), barBefore);
        }
    }
    QCOMPARE(stanzasAfter(rig.text()).size(), 7);
    // Seven stanzas are more than the box shows at once.
    QVERIFY(bar.maximum() > 0);
    if (!follow) QVERIFY(!shows(box, box.document()->characterCount() - 1));
}

// A stanza goes below what the user typed, characters outside Windows-1251
// included, without stress marks; the caption ends at "Ready".
void Form1Test::stanza() {
    QFETCH(QString, control);
    QFETCH(QString, form);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    rig.text1()->setPlainText(u("Мой текст"));
    rig.text1()->moveCursor(QTextCursor::End);
    ui_testing::type(rig.text1(), u(" 中 ä"));
    const QString before = u("Мой текст 中 ä");

    rig.run(control);
    QCOMPARE(rig.caption(), u"Ready"_s);
    const QList<QStringList> stanzas = stanzasAfter(rig.text(), before);
    QCOMPARE(stanzas.size(), 1);
    QCOMPARE(syllablesOf(stanzas[0]), formSyllables(form));
    for (const QString& line : stanzas[0]) {
        QVERIFY2(!line.isEmpty() && !line.startsWith(u' ') && !line.endsWith(u' '),
                 qPrintable(line));
    }

    // A second stanza follows the first directly.
    rig.run(control);
    const QList<QStringList> two = stanzasAfter(rig.text(), before);
    QCOMPARE(two.size(), 2);
    QCOMPARE(two[0], stanzas[0]);
    QCOMPARE(syllablesOf(two[1]), formSyllables(form));
}

// Stress-marked words reach the box without their marks.
void Form1Test::stanzaWithoutStressMarks() {
    Rig rig;
    rig.load(QStringLiteral("marked"),
             "дом\r\nкот\r\nсад\r\nвода\r\nгора\r\nмолоко\r\nвод!ой\r\nвес!ёлый\r\nд!ома@");
    const QStringList marked{u("водой"), u("весёлый"), u("дома")};
    bool markedWordSeen = false;
    for (int i = 0; i < 20 && !markedWordSeen; ++i) {
        rig.run(QStringLiteral("Command4"));
        for (const QString& word : marked)
            markedWordSeen = markedWordSeen || rig.text().contains(word);
    }
    QVERIFY(markedWordSeen);
    QVERIFY2(!rig.text().contains(u'!'), qPrintable(rig.text()));
}

// A command started while another composes runs to its end first; the
// interrupted one then appends its own stanza after it.
void Form1Test::nested_data() {
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("textBefore");  // what the inner command leaves above the stanzas
    QTest::addColumn<QStringList>("forms");   // the stanzas in the box, top down
    QTest::newRow("limerick inside a common stanza")
        << "Command6"
        << "typed by the user" << QStringList{"Limerick", "Common"};
    QTest::newRow("rubai menu item inside a common stanza")
        << "mnuSthRubai"
        << "typed by the user" << QStringList{"Rubai", "Common"};
    QTest::newRow("Test inside a common stanza") << "Command2"
                                                 << "*" << QStringList{"Common"};
}

void Form1Test::nested() {
    QFETCH(QString, inner);
    QFETCH(QString, textBefore);
    QFETCH(QStringList, forms);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    rig.text1()->setPlainText(QStringLiteral("typed by the user"));
    QString innerCaption;
    bool innerRan = false;
    // Runs at the composition's first yield.
    QMetaObject::invokeMethod(
        rig.form.get(),
        [&] {
            innerRan = true;
            rig.run(inner);
            innerCaption = rig.caption();
        },
        Qt::QueuedConnection);
    rig.run(QStringLiteral("Command4"));

    QVERIFY(innerRan);
    QCOMPARE(rig.caption(), u"Ready"_s);
    QString before = textBefore;
    if (textBefore == u"*") {
        // Test wrote a word and its rhyme over the whole box.
        before = rig.text().section(u'\n', 0, 0);
        QVERIFY2(before.contains(u" - "), qPrintable(before));
        QVERIFY(innerCaption.startsWith(u"Thinking... 0%"));
    } else {
        QCOMPARE(innerCaption, u"Ready"_s);
    }
    const QList<QStringList> stanzas = stanzasAfter(rig.text(), before);
    QCOMPARE(stanzas.size(), forms.size());
    for (qsizetype i = 0; i < forms.size(); ++i) {
        QCOMPARE(syllablesOf(stanzas[i]), formSyllables(forms[i]));
    }
}

// A load inside a yield: the running composition goes on with the new list.
void Form1Test::loadInsideComposition() {
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    // "ба!" marks no stress: the "!" has no vowel after it.
    rig.writeFile(QStringLiteral("other.txt"), cp("ба!\r\nбаба\r\nбабаба@"));
    QMetaObject::invokeMethod(
        rig.form.get(),
        [&] {
            rig.prompter.script(QStringLiteral("other"));
            rig.run(QStringLiteral("mnuFilLoadGl"));
        },
        Qt::QueuedConnection);
    rig.run(QStringLiteral("Command4"));
    QCOMPARE(rig.caption(), u"Ready"_s);
    const QList<QStringList> stanzas = stanzasAfter(rig.text(), QString());
    QCOMPARE(stanzas.size(), 1);
    // Every word of the stanza comes from the new list.
    const QStringList words = stanzas[0].join(u' ').split(u' ', Qt::SkipEmptyParts);
    QVERIFY(!words.isEmpty());
    for (const QString& word : words) {
        QVERIFY2(QStringList({u("ба"), u("баба"), u("бабаба")}).contains(word), qPrintable(word));
    }
}

// A different dictionary loaded at the yields of the rhymed lines, once the
// first lines' words and the rhyme words came from the old list: the
// stanza is written whole (the sanitized build catches any view of a list
// that is gone).
void Form1Test::otherDictionaryAtARhymedLine() {
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    QStringList reversed =
        u(ui_testing::kPlainWords).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    std::reverse(reversed.begin(), reversed.end());
    for (QString& word : reversed) word.remove(u'@');
    std::string other;
    for (const QString& word : reversed) other += cp(word.toStdString()) + "\r\n";
    rig.writeFile(QStringLiteral("other.txt"), other);
    // Posted again each time it runs, so it runs at every yield.
    int loads = 0;
    bool running = true;
    bool rhymedLines = false;
    std::function<void()> atYield = [&] {
        if (!running) return;
        // From the first rhymed line on; a load sets the caption to "Ready!".
        rhymedLines = rhymedLines || rig.caption() == u"Thinking... 50%"_s;
        if (rhymedLines && loads < 8) {
            ++loads;
            rig.prompter.script(loads % 2 ? QStringLiteral("other") : QStringLiteral("plain"));
            rig.run(QStringLiteral("Command1"));
        }
        QMetaObject::invokeMethod(rig.form.get(), atYield, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(rig.form.get(), atYield, Qt::QueuedConnection);
    rig.run(QStringLiteral("Command4"));
    running = false;
    QCoreApplication::processEvents();
    QVERIFY(loads > 2);
    QCOMPARE(rig.caption(), u"Ready"_s);
    QVERIFY(rig.notifier.told.isEmpty());
    const QList<QStringList> stanzas = stanzasAfter(rig.text(), QString());
    QCOMPARE(stanzas.size(), 1);
    QCOMPARE(syllablesOf(stanzas[0]), (QList<int>{9, 8, 9, 8}));
}

namespace {

// Answers the poem window, once Verse > Poem brings it up, with the common
// stanza and a count of `count`; closes it after a while if it is still up,
// so that a test cannot hang on it.
void answerPoemWindow(const Rig& rig, const QString& count) {
    QTimer::singleShot(0, rig.form.get(), [count] {
        auto* form6 = qobject_cast<ui::Form6*>(QApplication::activeModalWidget());
        if (!form6) return;
        form6->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(count);
        form6->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    QTimer::singleShot(20000, rig.form.get(), [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

}  // namespace

namespace {

// The last words of the free lines of every stanza in the box: lines 1
// and 2 of a common stanza, line 1 of a stanza to the scheme.
QStringList freeLineEndings(const QString& text, int freeLines) {
    QStringList words;
    for (const QStringList& stanza : stanzasAfter(text)) {
        for (int i = 0; i < freeLines && i < stanza.size(); ++i) {
            words << stanza[i].section(u' ', -1);
        }
    }
    return words;
}

}  // namespace

// True endings reaches every stanza command and the poem. In this
// dictionary a free line of 9 syllables in a two-syllable foot ends on
// каша or дорога, stressed on its last beat, or on пуговица, stressed two
// syllables earlier; one of 8 ends on вода or on мельница, likewise.
// Natural lines is off, as it seldom draws a word as long as пуговица.
void Form1Test::trueEndingsReachesTheCommands_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("freeLines");
    addForBothTriggers(kStanzaTwins[0].triggers, QString(), [&](QTestData& row) { row << 2; });
    QTest::newRow("mnuSthCustom") << "mnuSthCustom" << 1;
    QTest::newRow("mnuSthPoem") << "mnuSthPoem" << 2;
}

void Form1Test::trueEndingsReachesTheCommands() {
    QFETCH(QString, control);
    QFETCH(int, freeLines);
    Rig rig;
    rig.load(QStringLiteral("endings"), "дор!ога\r\nк!аша\r\nп!уговица\r\nвод!а\r\nм!ельница@\r\n");
    rig.run(QStringLiteral("mnuNaturalLines"));
    // The user's scheme: one line of nine syllables in a two-syllable foot.
    QVERIFY(ui_testing::configure(rig, [](ui::Form5& form5) {
        ui_testing::addLine(form5, {u"a"_s, u"2"_s, u"0"_s, u"9"_s});
        ui_testing::closeBy(form5, u"Cancel"_s);
    }));
    constexpr int kStanzas = 8;
    const auto write = [&](QStringList& endings) {
        rig.text1()->clear();
        if (control == u"mnuSthPoem") {
            answerPoemWindow(rig, QString::number(kStanzas));
            rig.run(control);
        } else {
            for (int i = 0; i < kStanzas; ++i) rig.run(control);
        }
        QCOMPARE(stanzasAfter(rig.text()).size(), kStanzas);
        QCOMPARE(rig.notifier.told, QStringList());
        endings = freeLineEndings(rig.text(), freeLines);
    };
    const QStringList offTheBeat{u("пуговица"), u("мельница")};

    QStringList on;
    write(on);
    for (const QString& word : on) QVERIFY2(!offTheBeat.contains(word), qPrintable(on.join(u' ')));

    rig.run(QStringLiteral("mnuTrueEndings"));
    QVERIFY(!rig.item("mnuTrueEndings")->isChecked());
    QStringList off;
    write(off);
    QVERIFY2(std::any_of(off.begin(), off.end(),
                         [&](const QString& word) { return offTheBeat.contains(word); }),
             qPrintable(off.join(u' ')));
}

// Fresh rhymes reaches the stanza commands: two lines of one rhyme over кот
// and рот end in two different words while it is on, and now and then in
// the same word once it is off.
void Form1Test::freshRhymesReachesTheCommands() {
    Rig rig;
    rig.load(QStringLiteral("rhymes"), "к!от\r\nр!от@\r\n");
    QVERIFY(ui_testing::configure(rig, [](ui::Form5& form5) {
        ui_testing::addLine(form5, {u"a"_s, u"1"_s, u"0"_s, u"2"_s});
        ui_testing::addLine(form5, {u"a"_s, u"1"_s, u"0"_s, u"2"_s});
        ui_testing::closeBy(form5, u"Start!"_s);
    }));
    const auto repeats = [&] {
        rig.text1()->clear();
        for (int i = 0; i < 16; ++i) rig.run(QStringLiteral("mnuSthCustom"));
        const QList<QStringList> stanzas = stanzasAfter(rig.text());
        int same = 0;
        for (const QStringList& stanza : stanzas) {
            same += stanza.value(0).section(u' ', -1) == stanza.value(1).section(u' ', -1);
        }
        return stanzas.size() == 16 ? same : -1;
    };
    QCOMPARE(repeats(), 0);
    rig.run(QStringLiteral("mnuFreshRhymes"));
    QVERIFY(repeats() > 0);
}

// ------------------------------------------------------------------- Exit

void Form1Test::exitWhileIdle_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit") << "mnuFilExit";
    QTest::newRow("close box") << "close box";
}

void Form1Test::exitWhileIdle() {
    QFETCH(QString, how);
    Rig rig;
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));
    rig.text1()->setPlainText(QStringLiteral("not saved"));
    bool watchdog = false;
    QTimer::singleShot(0, rig.form.get(), [&] {
        if (how == u"mnuFilExit") {
            rig.run(how);
        } else {
            rig.form->windowHandle()->close();
        }
    });
    // Guards against a hang only: ends the loop if closing failed to.
    QTimer::singleShot(20000, rig.form.get(), [&] {
        watchdog = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!watchdog);
    QVERIFY(!rig.form->isVisible());
    QCOMPARE(rig.prompter.unexpected, 0);
    QVERIFY(rig.notifier.told.isEmpty());
}

// Closing the window while stanzas are composed, however deeply nested,
// abandons them all; every command returns and the event loop ends.
void Form1Test::exitDuringComposition_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("depth");
    QTest::newRow("Exit, one composition") << "mnuFilExit" << 1;
    QTest::newRow("close box, one composition") << "close box" << 1;
    QTest::newRow("Exit, three nested") << "mnuFilExit" << 3;
    QTest::newRow("close box, three nested") << "close box" << 3;
}

void Form1Test::exitDuringComposition() {
    QFETCH(QString, how);
    QFETCH(int, depth);
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));

    const char* const commands[] = {"Command4", "Command5", "Command6"};
    int returned = 0;
    // Level i starts a stanza command; the yield inside it starts level i + 1,
    // and the innermost level's yield closes the window.
    std::function<void(int)> level = [&](int i) {
        if (i == depth) {
            QMetaObject::invokeMethod(
                rig.form.get(),
                [&] {
                    if (how == u"mnuFilExit") {
                        rig.run(how);
                    } else {
                        rig.form->windowHandle()->close();
                    }
                },
                Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                rig.form.get(), [&, i] { level(i + 1); }, Qt::QueuedConnection);
        }
        rig.run(QString::fromLatin1(commands[(i - 1) % 3]));
        ++returned;
    };
    bool watchdog = false;
    QTimer::singleShot(0, rig.form.get(), [&] { level(1); });
    // Guards against a hang only: closes the window if the first close failed to end it.
    QTimer::singleShot(20000, rig.form.get(), [&] {
        watchdog = true;
        rig.form->close();
    });
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!watchdog);
    QCOMPARE(returned, depth);
    QVERIFY(!rig.form->isVisible());
    QCOMPARE(rig.text(), QString());  // no stanza was finished
    QVERIFY2(rig.caption().startsWith(u"Thinking... "), qPrintable(rig.caption()));
}

// Without a running event loop too: the command returns at its next yield.
void Form1Test::closedWindowAbandonsCommand() {
    Rig rig;
    rig.load(QStringLiteral("plain"), ui_testing::kPlainWords);
    rig.form->close();
    rig.run(QStringLiteral("Command5"));
    QCOMPARE(rig.text(), QString());
    QCOMPARE(rig.caption(), u"Thinking... 0%"_s);
}

QTEST_MAIN(Form1Test)
