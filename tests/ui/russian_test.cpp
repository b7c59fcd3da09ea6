// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under a Russian locale: the program's and Qt's translations
// installed as the program installs them, then every text a user can see
// (titles, captions, buttons, labels, menus, tooltips, prompts, messages)
// walked for a word of English left in it.

#include "russian_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <vector>

#include "configuration.h"
#include "edge/translations.h"
#include "lexicon/add_word.h"
#include "lexicon/files/file_writer.h"
#include "lexicon/files/text_file.h"
#include "modal.h"
#include "rig.h"
#include "scansion/metre_check.h"
#include "support/scripted_random.h"
#include "ui/metre_marks.h"
#include "ui/poem_window.h"
#include "ui/rhyme_window.h"
#include "ui/scheme_editor.h"
#include "ui/system_seams.h"

using namespace ui_testing;
using namespace Qt::StringLiterals;

namespace {

// The Latin words left in `text`, other than the names that stay as they
// are in a Russian text too (the program's, its files', encodings' and the
// dictionary's sources, and the OK of Qt's own Russian) and what stands in
// «quotes»: the names the user typed.
QStringList englishWords(QString text) {
    static const QRegularExpression kQuoted(u"«[^»]*»"_s);
    text.remove(kQuoted);
    static const QStringList kNames = {
        u"stihoplet"_s, u"Qt"_s,          u"UTF"_s,         u"Windows"_s, u"cool"_s,
        u"txt"_s,       u"README"_s,      u"md"_s,          u"NOTICE"_s,  u"Festival"_s,
        u"Debian"_s,    u"festvox"_s,     u"ru"_s,          u"OK"_s,      u"hunspell"_s,
        u"eyo"_s,       u"kernel"_s,      u"OpenCorpora"_s, u"GNU"_s,     u"grammar"_s,
        u"tsv"_s,       u"opencorpora"_s, u"org"_s,         u"CC"_s,      u"BY"_s,
        u"SA"_s};
    static const QRegularExpression kWord(u"[A-Za-z]{2,}"_s);
    QStringList words;
    for (const QRegularExpressionMatch& match : kWord.globalMatch(text)) {
        if (!kNames.contains(match.captured())) words << match.captured();
    }
    return words;
}

// A text the user sees, and where: the object that shows it and as what.
struct Shown {
    QString where;
    QString text;
};
using Texts = QList<Shown>;

// Every text that `root` and the widgets and actions inside it show. The
// text boxes' contents are the user's, and are left out.
Texts textsOf(const QObject& root) {
    Texts texts;
    // A text as shown: rich text as its plain text, and no access key's "&".
    const auto add = [&texts](const QObject* object, const char* what, QString text) {
        text = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                         : text.remove(u'&');
        if (!text.isEmpty()) {
            texts.append({object->objectName() + u' ' + QLatin1String(what), text});
        }
    };
    QList<const QObject*> objects{&root};
    for (const QObject* child : root.findChildren<QObject*>()) objects << child;
    for (const QObject* object : objects) {
        if (const auto* widget = qobject_cast<const QWidget*>(object)) {
            if (widget->isWindow()) add(widget, "title", widget->windowTitle());
            add(widget, "tooltip", widget->toolTip());
            add(widget, "accessible name", widget->accessibleName());
            add(widget, "status tip", widget->statusTip());
            add(widget, "what's this", widget->whatsThis());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(object))
            add(button, "text", button->text());
        if (const auto* label = qobject_cast<const QLabel*>(object))
            add(label, "text", label->text());
        if (const auto* frame = qobject_cast<const QGroupBox*>(object))
            add(frame, "title", frame->title());
        if (const auto* box = qobject_cast<const QLineEdit*>(object))
            add(box, "placeholder", box->placeholderText());
        if (const auto* menu = qobject_cast<const QMenu*>(object))
            add(menu, "title", menu->title());
        if (const auto* action = qobject_cast<const QAction*>(object)) {
            add(action, "text", action->text());
            add(action, "tooltip", action->toolTip());
        }
        if (const auto* list = qobject_cast<const QListWidget*>(object)) {
            for (int i = 0; i < list->count(); ++i)
                add(list, "item tooltip", list->item(i)->toolTip());
        }
        if (const auto* tree = qobject_cast<const QTreeWidget*>(object)) {
            QList<QTreeWidgetItem*> items{tree->headerItem()};
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                items << tree->topLevelItem(i);
                for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                    items << tree->topLevelItem(i)->child(j);
            }
            for (const QTreeWidgetItem* item : items) {
                for (int column = 0; column < item->columnCount(); ++column)
                    add(tree, "item", item->text(column));
            }
        }
        // The check's report is the program's own text.
        if (const auto* report = qobject_cast<const QPlainTextEdit*>(object);
            report && report->objectName() == u"CheckReport") {
            add(report, "report", report->toPlainText());
        }
    }
    return texts;
}

// Fails with each text of `texts` that holds English, naming the words.
void expectRussian(const Texts& texts) {
    QStringList english;
    for (const Shown& shown : texts) {
        if (const QStringList words = englishWords(shown.text); !words.isEmpty()) {
            english << shown.where + u": "_s + shown.text + u"  <- "_s + words.join(u' ');
        }
    }
    QVERIFY2(english.isEmpty(), qPrintable(u"\n"_s + english.join(u'\n')));
}

// Iambic words, as the tools' tests use them.
const char* const kIambs =
    "к!от\r\nв!от\r\nкр!от\r\nэшаф!от\r\nдор!ога\r\nнем!ного\r\nсто!ит\r\nгор!ит\r\nзим!а\r\n"
    "вод!а\r\nбед!а\r\nсуд!а\r\nм!ама\r\nр!ама\r\nкот!ёнок\r\nреб!ёнок\r\nи\r\nна\r\nв!ечер@\r\n";

// Words of two syllables only: no line of an odd count can be made of them.
const char* const kTwoSyllables = "вода\r\nгора\r\nокно\r\nрека@\r\n";

// Everything the prompts asked and the messages said, with their titles.
Texts promptsAndMessages(const Rig& rig) {
    Texts texts;
    for (const ScriptedPrompter::Asked& asked : rig.prompter.asked) {
        texts.append({u"prompt"_s, asked.prompt});
        texts.append({u"prompt's title"_s, asked.title});
    }
    for (const QString& told : rig.notifier.told) texts.append({u"message"_s, told});
    for (const QString& asked : rig.notifier.asked) texts.append({u"question"_s, asked});
    return texts;
}

// A way to make the program ask or tell the user something.
struct Scenario {
    const char* name;
    void (*run)(Rig& rig);
};

const Scenario kScenarios[] = {
    {"Load dictionary: no such file",
     [](Rig& rig) {
         rig.prompter.script(u"nothing"_s);
         rig.run(u"Command1"_s);
     }},
    {"Load dictionary: no name",
     [](Rig& rig) {
         rig.prompter.script(QString());
         rig.run(u"Command1"_s);
     }},
    {"Load dictionary: a folder",
     [](Rig& rig) {
         QDir(rig.dir.path()).mkdir(u"folder.txt"_s);
         rig.prompter.script(u"folder"_s);
         rig.run(u"Command1"_s);
     }},
    {"Load dictionary: UTF-8 with lines left out",
     [](Rig& rig) {
         rig.writeFile(u"utf8.txt"_s, "к!от\r\n中!文\r\nд!ома@\r\n");
         rig.prompter.script(u"utf8"_s);
         rig.run(u"Command1"_s);
     }},
    {"Add word: no such dictionary",
     [](Rig& rig) {
         rig.prompter.script(u"nothing"_s);
         rig.prompter.script(u"кот"_s);
         rig.run(u"Command3"_s);
     }},
    {"Add word: a character Windows-1251 lacks",
     [](Rig& rig) {
         rig.writeFile(u"words.txt"_s, cp("к!от@\r\n"));
         rig.prompter.script(u"words"_s);
         rig.prompter.script(u"中文"_s);
         rig.run(u"Command3"_s);
     }},
    {"Add word: the disk is full",
     [](Rig& rig) {
         rig.writeFile(u"words.txt"_s, cp("к!от@\r\n"));
         rig.writer.failure = lexicon::FileError::NoRoom;
         rig.prompter.script(u"words"_s);
         rig.prompter.script(u"дом"_s);
         rig.run(u"Command3"_s);
     }},
    {"Save verses: characters Windows-1251 lacks",
     [](Rig& rig) {
         rig.text1()->setPlainText(u"中 и 文"_s);
         rig.prompter.script(u"stih.txt"_s);
         rig.run(u"mnuFilSaveStih"_s);
     }},
    {"Save verses: no name",
     [](Rig& rig) {
         rig.prompter.script(QString());
         rig.run(u"mnuFilSaveStih"_s);
     }},
    {"Save verses: the disk is read-only",
     [](Rig& rig) {
         rig.writer.failure = lexicon::FileError::ReadOnlyDisk;
         rig.prompter.script(u"stih.txt"_s);
         rig.run(u"mnuFilSaveStih"_s);
     }},
    {"User stanza: a scheme without lines",
     [](Rig& rig) {
         rig.load(u"words"_s, kIambs);
         rig.run(u"mnuSthCustom"_s);
     }},
    {"Common verse: no line of 9 syllables",
     [](Rig& rig) {
         rig.load(u"even"_s, kTwoSyllables);
         rig.run(u"Command4"_s);
     }},
    {"Limerick: no line of 11 syllables",
     [](Rig& rig) {
         rig.load(u"even"_s, kTwoSyllables);
         rig.run(u"mnuSthLimerick"_s);
     }},
    {"Check metre: no dictionary", [](Rig& rig) { rig.run(u"mnuToolCheck"_s); }},
    {"Configuration: a number out of range, a rhyme Windows-1251 lacks",
     [](Rig& rig) {
         QVERIFY(configure(rig, [](ui::Form5& form5) {
             addLine(form5, {u"A"_s, u"99999"_s, u"0"_s, u"8"_s});
             addLine(form5, {u"中"_s, u"2"_s, u"0"_s, u"8"_s});
             closeBy(form5, u"Cancel"_s);
         }));
     }},
    {"Configuration: Load and Save that fail",
     [](Rig& rig) {
         QDir(rig.dir.path()).mkdir(u"folder"_s);
         rig.writer.failure = lexicon::FileError::NoRoom;
         QVERIFY(configure(rig, [&rig](ui::Form5& form5) {
             rig.prompter.script(u"folder"_s);
             form5.findChild<QPushButton*>(u"Command2"_s)->click();
             rig.prompter.script(u"scheme"_s);
             form5.findChild<QPushButton*>(u"Command1"_s)->click();
             closeBy(form5, u"Cancel"_s);
         }));
     }},
    {"User stanza: a line of no syllables",
     [](Rig& rig) {
         rig.load(u"words"_s, kIambs);
         QVERIFY(configure(rig, [](ui::Form5& form5) {
             addLine(form5, {u"A"_s, u"2"_s, u"1"_s, u"8"_s});
             addLine(form5, {u"b"_s, u"2"_s, u"1"_s, u"0"_s});
             closeBy(form5, u"Start!"_s);
         }));
     }},
};

}  // namespace

void RussianTest::initTestCase() {
    useTestSettings();
    // In any other language nothing is installed: every text stays English.
    QVERIFY(!edge::installTranslations(*QCoreApplication::instance(), QLocale::c()));
    QVERIFY(!edge::installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English)));
    QVERIFY(!edge::translationInstalled());
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QVERIFY(edge::installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Russian)));
}

void RussianTest::mainWindowSpeaksRussian() {
    Rig rig;
    QCOMPARE(rig.caption(), u"Словарь не загружен"_s);
    QCOMPARE(rig.button("Command1")->text(), u"Загрузить словарь"_s);
    QCOMPARE(rig.item("mnuFilLoadGl")->text(), u"&Загрузить словарь"_s);
    const Texts texts = textsOf(*rig.form);
    QVERIFY(texts.size() > 30);
    expectRussian(texts);
}

// The Russian titles are longer: the fixed-width window still shows every
// menu, none of them behind the menu bar's extension button.
void RussianTest::menuBarShowsEveryMenu() {
    Rig rig;
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));
    const auto* extension =
        rig.form->menuBar()->findChild<QToolButton*>(u"qt_menubar_ext_button"_s);
    QVERIFY(extension);
    QVERIFY(!extension->isVisible());
}

// Each window the user can open, in the states that change what it says.
void RussianTest::windowsSpeakRussian_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("configuration with lines") << u"configuration"_s;
    QTest::newRow("poem") << u"poem"_s;
    QTest::newRow("find rhymes without a dictionary") << u"rhymes, none"_s;
    QTest::newRow("find rhymes of a word") << u"rhymes, кот"_s;
    QTest::newRow("find rhymes of a word the dictionary lacks") << u"rhymes, абырвалг"_s;
    QTest::newRow("find rhymes of nothing") << u"rhymes, "_s;
    QTest::newRow("check metre and its marks") << u"check"_s;
    QTest::newRow("check metre after the text changed") << u"check, changed"_s;
    QTest::newRow("about") << u"about"_s;
    // The program's prompt and message boxes are Qt's dialogs, their
    // buttons Qt's own.
    QTest::newRow("prompt") << u"prompt"_s;
    QTest::newRow("message") << u"message"_s;
    QTest::newRow("save question") << u"save question"_s;
}

void RussianTest::windowsSpeakRussian() {
    QFETCH(QString, window);
    Rig rig;
    Texts texts;
    if (window == u"configuration") {
        QVERIFY(configure(rig, [&texts](ui::Form5& form5) {
            addLine(form5, {u"A"_s, u"2"_s, u"1"_s, u"8"_s});
            texts = textsOf(form5);
            QCOMPARE(form5.windowTitle(), u"Схема строфы"_s);
            closeBy(form5, u"Cancel"_s);
        }));
    } else if (window == u"poem") {
        QVERIFY(whileModal<ui::Form6>(rig, u"mnuSthPoem"_s, [&texts](ui::Form6& form6) {
            texts = textsOf(form6);
            QCOMPARE(form6.windowTitle(), u"Поэма"_s);
            form6.reject();
        }));
    } else if (window.startsWith(u"rhymes")) {
        if (window != u"rhymes, none") rig.load(u"words"_s, kIambs);
        rig.run(u"mnuToolRhymes"_s);
        auto* rhymes = rig.form->findChild<ui::RhymeWindow*>();
        rhymes->findChild<QLineEdit*>(u"txtWord"_s)->setText(window.section(u", "_s, 1));
        texts = textsOf(*rhymes);
    } else if (window.startsWith(u"check")) {
        rig.load(u"words"_s, kIambs);
        rig.text1()->setPlainText(
            u"Дорога, мама, и вода\nКотёнок, вечер, кот\nИ мама, и мама, беда\n"
            u"Дорога, мама, абырвалг"_s);
        rig.run(u"mnuToolCheck"_s);
        auto* marks = rig.form->findChild<ui::MetreMarks*>();
        QVERIFY(marks);
        for (int line = 0; line < 4; ++line) texts.append({u"note"_s, marks->noteOf(line)});
        if (window.endsWith(u"changed")) rig.text1()->appendPlainText(u"кот"_s);
        texts << textsOf(*rig.form->findChild<QPlainTextEdit*>(u"CheckReport"_s));
    } else if (window == u"about") {
        QVERIFY(whileModal<QMessageBox>(rig, u"mnuHelpAbout"_s, [&texts](QMessageBox& about) {
            texts = textsOf(about);
            about.accept();
        }));
    } else {
        // The dialog is walked once it is up, then closed.
        QTimer::singleShot(0, [&texts] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            texts = textsOf(*dialog);
            dialog->close();
        });
        const QString sentence = u"Введите слово:"_s;
        if (window == u"prompt") ui::DialogPrompter().ask(rig.form.get(), sentence, QString());
        if (window == u"message") ui::MessageBoxNotifier().tell(rig.form.get(), sentence);
        if (window == u"save question")
            ui::MessageBoxNotifier().confirmSave(rig.form.get(), sentence);
    }
    QVERIFY(texts.size() > 2);
    expectRussian(texts);
}

void RussianTest::promptsAndMessagesSpeakRussian_data() {
    QTest::addColumn<int>("scenario");
    for (int i = 0; i < static_cast<int>(std::size(kScenarios)); ++i) {
        QTest::newRow(kScenarios[i].name) << i;
    }
}

void RussianTest::promptsAndMessagesSpeakRussian() {
    QFETCH(int, scenario);
    Rig rig;
    kScenarios[scenario].run(rig);
    if (QTest::currentTestFailed()) return;
    // Each scenario ends in a message or a question that says what went wrong.
    QVERIFY(!rig.notifier.told.isEmpty() || !rig.notifier.asked.isEmpty());
    expectRussian(promptsAndMessages(rig));
}

void RussianTest::captionsAreShownInRussian() {
    Rig rig;
    QStringList seen;
    QObject::connect(rig.form.get(), &QWidget::windowTitleChanged,
                     [&seen](const QString& title) { seen << title; });
    rig.load(u"words"_s, kIambs);
    QCOMPARE(rig.caption(), u"Готово!"_s);
    rig.run(u"Command5"_s);
    QCOMPARE(rig.caption(), u"Готово"_s);
    QVERIFY2(seen.contains(u"Думаю... 0%"_s) && seen.contains(u"Думаю... 75%"_s),
             qPrintable(seen.join(u", "_s)));
    QVERIFY(!rig.text().isEmpty());
}

// Test shows the core's "Unexpected error" after a word with too many
// rhymes to draw from, in the language shown.
// The hint in Find rhymes' empty word box is read whole, not cut at the
// box's edge, at the window's first size.
void RussianTest::rhymeWordHintFitsItsBox() {
    Rig rig;
    rig.load(u"words"_s, kIambs);
    rig.run(u"mnuToolRhymes"_s);
    auto* rhymes = rig.form->findChild<ui::RhymeWindow*>();
    QVERIFY(rhymes);
    rhymes->show();
    rhymes->layout()->activate();
    auto* word = rhymes->findChild<QLineEdit*>(u"txtWord"_s);
    QVERIFY(word);
    QCOMPARE(word->text(), QString());
    const QString hint = word->placeholderText();
    QVERIFY(hint.contains(u"кот!ёнок"_s));
    // The box's text area: inside its frame and the line edit's own margin of
    // two pixels a side.
    const int frame = word->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, word);
    const int room = word->contentsRect().width() - 2 * frame - 4;
    QVERIFY2(word->fontMetrics().horizontalAdvance(hint) <= room,
             qPrintable(u"%1 px of hint in %2 px"_s.arg(word->fontMetrics().horizontalAdvance(hint))
                            .arg(room)));
}

void RussianTest::testWithoutARhymeSaysSoInRussian() {
    Rig rig(std::make_unique<testing_support::ScriptedRandom>(std::vector<float>{0.3f}));
    rig.load(u"many"_s, (QByteArray("к!от\r\n").repeated(1002) + "м!ак@").constData());
    rig.run(u"Command2"_s);
    QCOMPARE(rig.text(), u"к!от - Непредвиденная ошибка"_s);
}

// The commands that need a dictionary wait for one, whatever language the
// caption is shown in.
void RussianTest::gateHoldsUntilALoad() {
    Rig rig;
    rig.run(u"Command4"_s);
    rig.run(u"Command2"_s);
    QCOMPARE(rig.caption(), u"Словарь не загружен"_s);
    QVERIFY(rig.text().isEmpty());
    rig.load(u"words"_s, kIambs);
    rig.run(u"Command4"_s);
    QVERIFY(!rig.text().isEmpty());
}

// Every text of the translation is translated.
void RussianTest::everyTextIsTranslated() {
    QFile ts(QStringLiteral(STIHOPLET_SOURCE_DIR) + u"/translations/stihoplet_ru.ts"_s);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QStringList untranslated;
    QString source;
    int texts = 0;
    for (QXmlStreamReader xml(&ts); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") {
            ++texts;
            if (!xml.attributes().value(u"type"_s).isEmpty()) untranslated << source;
        }
    }
    QVERIFY(texts > 100);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

QTEST_MAIN(RussianTest)
