// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/inputs.h"
#include "cli/options.h"
#include "cli/printing_window.h"
#include "cli/standard_output.h"
#include "cli/texts.h"
#include "cli/tools.h"
#include "edge/program_name.h"
#include "edge/time_of_day.h"
#include "edge/translations.h"
#include "prosody/random_source.h"
#include "verse/custom_stanza.h"
#include "verse/poem.h"

namespace cli {
namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

int usageError(const QString& message) {
    const QString tryHelp =
        Texts::tr("Try '%1 --help' for more information.").arg(QLatin1String(edge::kProgramName));
    std::fprintf(stderr, "%s: %s\n%s\n", edge::kProgramName, message.toLocal8Bit().constData(),
                 tryHelp.toLocal8Bit().constData());
    return kUsageError;
}

int failure(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", edge::kProgramName, message.toLocal8Bit().constData());
    return kFailure;
}

// Writes the stanzas the request asks for into `window`, stopping at the
// first that cannot be written, or when the output is lost.
void writeVerse(const Request& request, Inputs& inputs, PrintingWindow& window) {
    prosody::SystemRandom random;
    if (request.seed) {
        random.seed(*request.seed);
    } else {
        random.seed(edge::nanosecondsSinceMidnight());
    }
    verse::VerseOptions options = request.verse;
    options.wordClasses = &inputs.wordClasses;
    try {
        if (request.form) {
            verse::runPoem(*request.form, static_cast<double>(request.count), inputs.vocabulary,
                           random, window, options);
            return;
        }
        for (std::uint64_t k = 0; k < request.count && window.messages() == 0; ++k) {
            verse::runCustomStanza(*inputs.scheme, inputs.vocabulary, random, window, options);
        }
    } catch (const verse::Abandoned&) {
        // The output is lost; the exit code says so.
    }
}

// Closes standard output and gives the exit code: `code`, unless the output
// was lost, which is one line on standard error and exit code 1. A reader
// that has gone ends the output without a message.
int closeOutput(StandardOutput& out, int code) {
    if (out.close() || out.readerGone()) return code;
    return failure(Texts::tr("Could not write to standard output: %1.").arg(out.reason()));
}

int printVerse(const Request& request, StandardOutput& out) {
    Inputs inputs;
    if (const std::optional<QString> fault = readInputs(request, inputs)) return failure(*fault);
    PrintingWindow window(out, request.utf8, request.stressMarks);
    writeVerse(request, inputs, window);
    window.finish();
    return closeOutput(out, window.messages() == 0 ? 0 : kFailure);
}

int printText(const QString& text, StandardOutput& out) {
    out.write(text.toLocal8Bit().toStdString());
    return closeOutput(out, 0);
}

}  // namespace

int runCommandLine(const Request& request, int argc, char* argv[]) {
    if (request.mode == Request::Mode::UsageError) {
        // Read again once the translation is installed, for the sentence in
        // the user's language.
        QCoreApplication app(argc, argv);
        edge::installTranslations(app, QLocale::system());
        return usageError(readArguments(argumentList(argc, argv)).error);
    }
    StandardOutput out;
    if (out.lost()) return closeOutput(out, 0);
    if (const std::optional<QString> fault = closedStandardInput(request)) return failure(*fault);
    QCoreApplication app(argc, argv);
    edge::installTranslations(app, QLocale::system());
    QCoreApplication::setApplicationName(QString::fromLatin1(edge::kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(STIHOPLET_VERSION));
    switch (request.mode) {
        case Request::Mode::Help:
            return printText(helpText(), out);
        case Request::Mode::Version:
            return printText(QStringLiteral("%1 %2\n").arg(QLatin1String(edge::kProgramName),
                                                           QStringLiteral(STIHOPLET_VERSION)),
                             out);
        case Request::Mode::Verse:
            return printVerse(request, out);
        case Request::Mode::Rhymes:
            return printRhymes(request, out);
        case Request::Mode::Check:
            return printCheck(request, out);
        case Request::Mode::UsageError:
        case Request::Mode::Window:
            break;
    }
    return kFailure;
}

}  // namespace cli
