// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// stihoplet: reads the command line first; given a form or a scheme (or
// --help, or a usage error) it prints without a window, otherwise it starts
// the application with its main window.

#include <QApplication>
#include <csignal>
#include <memory>

#include "cli/command_line.h"
#include "cli/options.h"
#include "edge/file_names.h"
#include "edge/program_folder.h"
#include "edge/program_name.h"
#include "lexicon/files/save_file_writer.h"
#include "prosody/random_source.h"
#include "ui/main_window.h"
#include "ui/system_seams.h"
#include "ui/window_start.h"

int main(int argc, char* argv[]) {
    // A write past a file-size limit fails with its error, which the writer
    // reports and survives, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const cli::Request request = cli::readArguments(cli::argumentList(argc, argv));
    if (request.mode != cli::Request::Mode::Window) {
        return cli::runCommandLine(request, argc, argv);
    }

    const std::unique_ptr<QApplication> app = ui::startWindowApplication(argc, argv);
    // The Settings menu is remembered under these names.
    QApplication::setOrganizationName(QString::fromLatin1(edge::kProgramName));
    QApplication::setApplicationName(QString::fromLatin1(edge::kProgramName));
    // The installed desktop entry's name, by which the desktop ties the
    // window to its launcher.
    QApplication::setDesktopFileName(QStringLiteral(STIHOPLET_APP_ID));

    prosody::SystemRandom random;
    ui::SystemClock clock;
    ui::DialogPrompter prompter;
    ui::MessageBoxNotifier notifier;
    lexicon::SaveFileWriter writer;
    ui::Form1 form({random, clock, prompter, notifier, writer, edge::programFolder().path,
                    edge::programFolder().shipped + u'/' + QLatin1String(edge::kGrammarFile)});
    form.show();
    return app->exec();
}
