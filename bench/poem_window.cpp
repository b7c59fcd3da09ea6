// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window writing poems, for measuring it from outside: under
// a window manager (how often the title changes, how soon a prompt or Exit
// answers during a poem, see poem_under_wm.py) or for the memory a long
// poem takes (poem_memory.py).
//
//   stihoplet_poem_window FOLDER
//
// loads FOLDER/cool.txt, prints "window <id>" once the window is up, then
// takes commands on standard input, one a line:
//   poem N [OptionK]   Verse > Poem, Rubai (or the form of option K),
//            count N: prints "begun" as OK is pressed and "ended
//            <characters in the box>" when the poem returns
//   follow on|off   Settings > Follow new stanzas
//   utf8 on|off     Settings > Save verses in UTF-8
//   save FILE  File > Save verses, answering FILE; prints "saved"
//   quit     File > Exit
// Prompts after the first are the program's own dialogs; messages are
// printed as "message <text>".

#include "ui/poem_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "edge/program_name.h"
#include "lexicon/files/save_file_writer.h"
#include "prosody/random_source.h"
#include "ui/main_window.h"
#include "ui/system_seams.h"

namespace {

// Answers a prompt with the answer given to it beforehand, if any (the first
// is Load dictionary's "cool"), else asks the user.
class ScriptedPrompter final : public ui::Prompter {
public:
    std::optional<QString> ask(QWidget* parent, const QString& prompt, const QString& defaultAnswer,
                               const QString& title) override {
        if (next_) return std::exchange(next_, std::nullopt);
        return dialogs_.ask(parent, prompt, defaultAnswer, title);
    }
    void answerNext(const QString& answer) { next_ = answer; }

private:
    std::optional<QString> next_ = QStringLiteral("cool");
    ui::DialogPrompter dialogs_;
};

void say(const std::string& line) { std::cout << line << std::endl; }

// Says the program's messages on standard output instead of showing them,
// so that a message (the poem's at the text limit) stops nothing.
class SayingNotifier final : public ui::Notifier {
public:
    void tell(QWidget*, const QString& message) override {
        say("message " + message.toStdString());
    }
    bool confirmSave(QWidget*, const QString& message) override {
        say("message " + message.toStdString());
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: stihoplet_poem_window FOLDER (which holds cool.txt)\n";
        return 2;
    }
    QApplication::setApplicationName(QString::fromLatin1(edge::kProgramName));

    prosody::SystemRandom random;
    ui::SystemClock clock;
    ScriptedPrompter prompter;
    SayingNotifier notifier;
    lexicon::SaveFileWriter writer;
    ui::Form1 form({random, clock, prompter, notifier, writer, QString::fromLocal8Bit(argv[1])});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // A load that fails leaves the caption of no dictionary.
    if (form.windowTitle() != QStringLiteral("Ready!")) {
        std::cerr << "could not load " << argv[1] << "/cool.txt\n";
        return 1;
    }
    say("window " + std::to_string(form.winId()));

    // Checks or unchecks an item of the Settings menu.
    const auto setItem = [&form](const char* name, bool on) {
        form.findChild<QAction*>(QString::fromLatin1(name))->setChecked(on);
    };

    // Read a byte at a time, so that a line not yet taken stays in the pipe
    // and wakes the notifier again.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &form, [&] {
        std::string command;
        if (!std::getline(std::cin, command) || command == "quit") {
            input.setEnabled(false);
            form.findChild<QAction*>(QStringLiteral("mnuFilExit"))->trigger();
            return;
        }
        if (command == "follow on" || command == "follow off") {
            setItem("mnuFollowNewStanzas", command == "follow on");
            return;
        }
        if (command == "utf8 on" || command == "utf8 off") {
            setItem("mnuSaveVersesUtf8", command == "utf8 on");
            return;
        }
        if (command.rfind("save ", 0) == 0) {
            prompter.answerNext(QString::fromStdString(command.substr(5)));
            form.findChild<QAction*>(QStringLiteral("mnuFilSaveStih"))->trigger();
            say("saved");
            return;
        }
        if (command.rfind("poem ", 0) != 0) return;
        // "poem N" writes rubais; "poem N Option1" (or Option3) another form.
        const QStringList words = QString::fromStdString(command).split(u' ');
        const QString count = words.value(1);
        const QString option = words.value(2, QStringLiteral("Option2"));
        QTimer::singleShot(0, &form, [count, option] {
            auto* form6 = qobject_cast<ui::Form6*>(QApplication::activeModalWidget());
            if (!form6) return;
            form6->findChild<QRadioButton*>(option)->click();
            form6->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(count);
            say("begun");
            form6->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        form.findChild<QAction*>(QStringLiteral("mnuSthPoem"))->trigger();
        const auto* box = form.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        say("ended " + std::to_string(box->document()->characterCount() - 1));
    });
    return QApplication::exec();
}
