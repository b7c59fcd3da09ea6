// The real main window writing poems, for measuring it from outside: under
// a window manager (how often the title changes, how soon a prompt or Exit
// answers during a poem, see poem_under_wm.py) or under /usr/bin/time (the
// memory a long poem takes).
//
//   stihoplet_poem_window FOLDER
//
// loads FOLDER/cool.txt, prints "window <id>" once the window is up, then
// takes commands on standard input, one a line:
//   poem N   Verse > Poem, Rubai, count N: prints "begun" as OK is pressed
//            and "ended <characters in the box>" when the poem returns
//   quit     File > Exit
// Prompts and messages after the first are the program's own dialogs.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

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

#include "edge/program_name.h"
#include "prosody/random_source.h"
#include "ui/main_window.h"
#include "ui/poem_window.h"
#include "ui/save_file_writer.h"
#include "ui/system_seams.h"

namespace {

// Answers the first prompt (Load dictionary's) with "cool", then asks the user.
class FirstAnswerPrompter final : public ui::Prompter {
public:
    std::optional<QString> ask(QWidget* parent, const QString& prompt,
                               const QString& defaultAnswer, const QString& title) override {
        if (!answered_) {
            answered_ = true;
            return QStringLiteral("cool");
        }
        return dialogs_.ask(parent, prompt, defaultAnswer, title);
    }

private:
    bool answered_ = false;
    ui::DialogPrompter dialogs_;
};

void say(const std::string& line) {
    std::cout << line << std::endl;
}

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
    FirstAnswerPrompter prompter;
    ui::MessageBoxNotifier notifier;
    ui::SaveFileWriter writer;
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

    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &form, [&] {
        std::string command;
        if (!std::getline(std::cin, command) || command == "quit") {
            input.setEnabled(false);
            form.findChild<QAction*>(QStringLiteral("mnuFilExit"))->trigger();
            return;
        }
        if (command.rfind("poem ", 0) != 0) return;
        const QString count = QString::fromStdString(command.substr(5));
        QTimer::singleShot(0, &form, [count] {
            auto* form6 = qobject_cast<ui::Form6*>(QApplication::activeModalWidget());
            if (!form6) return;
            form6->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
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
