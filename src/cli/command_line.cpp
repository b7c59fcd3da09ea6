#include "cli/command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/options.h"
#include "cli/printing_window.h"
#include "cli/standard_output.h"
#include "edge/file_names.h"
#include "edge/program_name.h"
#include "edge/time_of_day.h"
#include "edge/windows1251.h"
#include "lexicon/dictionary_file.h"
#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_state.h"
#include "verse/custom_stanza.h"
#include "verse/poem.h"

namespace cli {
namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

int usageError(const QString& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", edge::kProgramName,
                 message.toLocal8Bit().constData(), edge::kProgramName);
    return kUsageError;
}

int failure(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return kFailure;
}

// What the verse is made from: the dictionary's words and, for stanzas to a
// scheme, the scheme grouped as Start! groups it.
struct Inputs {
    prosody::Vocabulary vocabulary;
    std::unique_ptr<scheme::Module1> scheme;
};

// Reads the dictionary the request names into `inputs`; the sentence of
// the failure when it cannot be read. Typed paths are relative to the
// current folder, as on any command line.
std::optional<QString> readDictionary(const Request& request, Inputs& inputs) {
    const QString name = request.dictionary.value_or(QCoreApplication::applicationDirPath() +
                                                     QStringLiteral("/cool.txt"));
    lexicon::LoadResult loaded = lexicon::loadDictionary(edge::filePath(name));
    if (!loaded.ok()) {
        return QStringLiteral("Could not load the dictionary \"%1\": %2")
            .arg(name, edge::fromWindows1251(loaded.reason()));
    }
    inputs.vocabulary = prosody::Vocabulary(std::move(loaded.glossary));
    return std::nullopt;
}

// Reads the scheme saved as `name` into `inputs` and groups it; the
// sentence of the failure when it cannot be read.
std::optional<QString> readScheme(const QString& name, Inputs& inputs) {
    inputs.scheme = std::make_unique<scheme::Module1>();
    const scheme::LoadSchemeResult read = scheme::LoadScheme(*inputs.scheme, edge::filePath(name));
    if (!read.ok()) {
        return QStringLiteral("Could not load the scheme \"%1\": %2")
            .arg(name, edge::fromWindows1251(lexicon::describe(read.error)));
    }
    // The window's own sentence for this points to its menu.
    if (inputs.scheme->StrCount == 0) {
        return QStringLiteral("Could not use the scheme \"%1\": it has no lines.").arg(name);
    }
    if (read.recordsLeftOut > 0) {
        std::fprintf(stderr,
                     "Only the first %d lines of the scheme were loaded; %zu more were left out.\n",
                     scheme::kCapacity, read.recordsLeftOut);
    }
    scheme::GroupRifms(*inputs.scheme);
    return std::nullopt;
}

std::optional<QString> readInputs(const Request& request, Inputs& inputs) {
    if (std::optional<QString> fault = readDictionary(request, inputs)) return fault;
    if (request.scheme) return readScheme(*request.scheme, inputs);
    return std::nullopt;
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
    try {
        if (request.form) {
            verse::runPoem(*request.form, static_cast<double>(request.count), inputs.vocabulary,
                           random, window, request.verse);
            return;
        }
        for (std::uint64_t k = 0; k < request.count && window.messages() == 0; ++k) {
            verse::runCustomStanza(*inputs.scheme, inputs.vocabulary, random, window,
                                   request.verse);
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
    return failure(QStringLiteral("Could not write to standard output: %1.")
                       .arg(QString::fromLocal8Bit(out.reason())));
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
    if (request.mode == Request::Mode::UsageError) return usageError(request.error);
    StandardOutput out;
    if (out.lost()) return closeOutput(out, 0);
    QCoreApplication app(argc, argv);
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
        case Request::Mode::UsageError:
        case Request::Mode::Window:
            break;
    }
    return kFailure;
}

}  // namespace cli
