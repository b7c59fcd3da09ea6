// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fresh main window with fakes around it, its program folder a temporary
// folder, and short ways to reach its controls.

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <memory>
#include <string>
#include <string_view>

#include "edge/file_names.h"
#include "edge/windows1251.h"
#include "fakes.h"
#include "prosody/random_source.h"
#include "prosody/syllables.h"
#include "support/cp1251_literal.h"
#include "support/special_files.h"
#include "ui/main_window.h"

// The kind of special file a table row stands for, as Qt Test columns take it.
Q_DECLARE_METATYPE(testing_support::Special)

namespace ui_testing {

// The caption while no dictionary is loaded.
inline const QString kNotLoaded = QStringLiteral("Dictionary isn't loaded");

using testing_support::cp;
inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The syllables of a line as the window shows it.
inline int vowels(const QString& line) { return prosody::Slogs(edge::toWindows1251(line)); }

// Types `text` into `widget` key by key (QTest::keyClicks takes ASCII only).
inline void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// Words without stress marks, of 1 to 4 syllables: every word fits any
// metre and rhymes only with itself, so any stanza can be composed quickly.
// The "!" after дом, with no vowel after it, marks no stress; a file with
// no "!" at all is no dictionary.
inline const char* const kPlainWords =
    "дом!\r\nкот\r\nсад\r\nлес\r\nвода\r\nгора\r\nокно\r\nмолоко\r\nдорога\r\n"
    "собака\r\nогороды\r\nчерепаха@\r\n";

// The separator line above every stanza.
inline const QString kSeparator = QStringLiteral("                   ***");

// The stanzas that follow `before` in a box's text: each is the lines after a
// separator line, up to the next separator line. Empty when the text does not
// start with `before`, a line break and a separator line.
inline QList<QStringList> stanzasAfter(const QString& text, const QString& before = QString()) {
    if (!text.startsWith(before + u'\n' + kSeparator + u'\n')) return {};
    QList<QStringList> stanzas;
    const QStringList lines = text.mid(before.size() + 1).split(u'\n');
    for (const QString& line : lines) {
        if (line == kSeparator) {
            stanzas.append(QStringList());
        } else {
            stanzas.last().append(line);
        }
    }
    return stanzas;
}

// The syllables of each line of a stanza.
inline QList<int> syllablesOf(const QStringList& stanza) {
    QList<int> counts;
    for (const QString& line : stanza) counts.append(vowels(line));
    return counts;
}

// Keeps the user's own settings away from the tests: Qt's test mode moves
// every writable location, and the program's settings live in a folder of
// this test process alone, so that test programs running side by side (the
// plain and the sanitized build) never share them. Idempotent.
inline void useTestSettings() {
    static QTemporaryDir folder;
    static const bool done = [] {
        QStandardPaths::setTestModeEnabled(true);
        // Without an organisation's name QSettings writes nothing at all.
        if (QCoreApplication::organizationName().isEmpty())
            QCoreApplication::setOrganizationName(QStringLiteral("stihoplet-tests"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    (void)done;
}

// The syllables of each line of a stanza of the fixed form "Common", "Rubai"
// or "Limerick".
inline QList<int> formSyllables(const QString& form) {
    if (form == u"Common") return {9, 8, 9, 8};
    if (form == u"Rubai") return {12, 12, 13, 12};
    return {11, 11, 6, 6, 11};
}

class Rig {
    std::unique_ptr<prosody::RandomSource> random_;

public:
    // The real generator (seeded by the window from the clock), or a script.
    // Every rig starts from the settings' defaults.
    explicit Rig(std::unique_ptr<prosody::RandomSource> random = nullptr)
        : random_(random ? std::move(random) : std::make_unique<CountingRandom>()) {
        useTestSettings();
        QSettings().clear();
        reopen();
    }

    // The next run of the program: a new main window over the same folder
    // and fakes, with the settings the last one left.
    void reopen() {
        form.reset();
        form = std::make_unique<ui::Form1>(
            ui::Form1::Services{*random_, clock, prompter, notifier, writer, dir.path()});
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes `bytes` (Windows-1251 already) as file `name` in the program folder.
    void writeFile(const QString& name, const std::string& bytes) const {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly)) return QByteArray("<no file>");
        return file.readAll();
    }

    // Writes `utf8` as a Windows-1251 dictionary and loads it through the prompt.
    void load(const QString& name, const char* utf8) {
        writeFile(name + QStringLiteral(".txt"), cp(utf8));
        prompter.script(name);
        button("Command1")->click();
    }

    QPushButton* button(const char* name) const {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QAction* item(const char* name) const {
        return form->findChild<QAction*>(QString::fromLatin1(name));
    }
    QPlainTextEdit* text1() const {
        return form->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    }

    // Clicks the button or triggers the menu item of that name.
    void run(const QString& control) const {
        if (auto* b = form->findChild<QPushButton*>(control)) {
            b->click();
        } else if (auto* a = form->findChild<QAction*>(control)) {
            a->trigger();
        } else {
            QFAIL(qPrintable(QStringLiteral("no control ") + control));
        }
    }

    QString caption() const { return form->windowTitle(); }
    // Sets the caption as a command would (a stanza leaves "Ready").
    void setCaption(verse::Caption caption) const { form->stanzaWindow().setCaption(caption); }
    // The box's text exactly, lines separated by "\n" (no-break spaces kept).
    QString text() const {
        return text1()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }
    prosody::RandomSource& random() const { return *random_; }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RecordingNotifier notifier;
    SwitchableWriter writer;
    FixedClock clock{45296.5f};
    std::unique_ptr<ui::Form1> form;
};

}  // namespace ui_testing
