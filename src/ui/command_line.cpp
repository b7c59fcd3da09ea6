/*
 * Runs the program without a window: it finds out from the raw arguments whether a printing run is
 * asked for, then checks the options, loads the dictionary and writes stanzas to standard output.
 * wantsCommandLine reads argv alone, so it can be asked before an application object exists;
 * runCommandLine then makes its own. The verse code writes through PrintingWindow, which turns its
 * appended text into buffered output and counts its messages. That count stops a run of scheme
 * stanzas and decides the exit status. The form, count, encoding and seed are checked before a
 * file is opened.
 */
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon/cp1251.h"
#include "lexicon/dictionary_file.h"
#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_state.h"
#include "scheme/scheme_file.h"
#include "ui/file_names.h"
#include "ui/windows1251.h"
#include "ui/system_seams.h"
#include "verse/custom_stanza.h"
#include "verse/poem.h"
#include "verse/stanza_window.h"
#include "verse/status.h"

namespace ui {
namespace {

// Exit statuses: 2 for arguments that cannot be used, 1 for a dictionary or scheme that would not
// load or a run that showed a message. A script can tell the two apart.
constexpr int kUsageError = 2;
constexpr int kFailure = 1;

// A window that prints: what a text box would be given goes to standard
// output, CR LF as "\n", in the chosen encoding; messages go to standard
// error. Output is buffered and written in large pieces.
class PrintingWindow final : public verse::StanzaWindow {
public:
    PrintingWindow(bool utf8, bool stressMarks) : utf8_(utf8), stressMarks_(stressMarks) {}
    // Text still below kBuffer goes out even when the window is destroyed without finish().
    ~PrintingWindow() override { flush(); }

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    // Printed text is not kept for reading back, so the verse code sees an empty box of length 0
    // however much has gone out.
    std::string text() const override { return {}; }
    void setText(const std::string&) override {}
    std::size_t textLength() const override { return 0; }
    void appendText(const std::string& text) override {
        std::string lines;
        lines.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Drops a CR only when a LF follows it: "a\r\nb" becomes "a\nb", while a lone CR
            // passes through unchanged.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            lines += text[i];
        }
        // Text arrives as Windows-1251 and is converted here, so out_ holds final output bytes and
        // kBuffer measures those. The size is tested after the append, so out_ can pass 65536
        // bytes by the length of one piece.
        out_ += utf8_ ? lexicon::cp1251::toUtf8(lines) : lines;
        printed_ = true;
        if (out_.size() >= kBuffer) flush();
    }
    void yieldToEvents() override {}
    void showMessage(const std::string& message) override {
        // Verse printed so far goes out first, so that on a terminal showing both streams the
        // message comes after the lines it followed.
        flush();
        std::fputs((utf8_ ? lexicon::cp1251::toUtf8(message) : message).c_str(), stderr);
        std::fputc('\n', stderr);
        ++messages_;
    }
    bool keepsStressMarks() const override { return stressMarks_; }

    int messages() const { return messages_; }
    // Ends the output with a line end once anything was printed.
    void finish() {
        // printed_ is needed because flush() empties out_: an empty buffer does not mean that
        // nothing was printed.
        if (printed_) out_ += '\n';
        flush();
    }

private:
    static constexpr std::size_t kBuffer = 1 << 16;
    void flush() {
        if (!out_.empty()) std::fwrite(out_.data(), 1, out_.size(), stdout);
        out_.clear();
        std::fflush(stdout);
    }

    bool utf8_;
    bool stressMarks_;
    // Starts as the loaded caption because runCommandLine makes this window after the dictionary
    // has loaded.
    std::string caption_{verse::kLoadedCaption};
    std::string out_;
    bool printed_ = false;
    int messages_ = 0;
};

// Returns the exit status so that a caller can report and leave in one statement. The message is
// in the locale's encoding, whatever --encoding says.
int usageError(const QString& message) {
    std::fprintf(stderr, "stihoplet: %s\nTry 'stihoplet --help' for more information.\n",
                 message.toLocal8Bit().constData());
    return kUsageError;
}

int failure(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return kFailure;
}

// The match is exact and case-sensitive: "rubai" is found, "Rubai" gives nullopt, which the caller
// reports as an unknown form.
std::optional<verse::FixedForm> formNamed(const QString& form) {
    if (form == u"common") return verse::FixedForm::Common;
    if (form == u"rubai") return verse::FixedForm::Rubai;
    if (form == u"limerick") return verse::FixedForm::Limerick;
    return std::nullopt;
}

}  // namespace

bool wantsCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        for (const std::string_view option : {"--form", "--scheme", "--help", "--version"}) {
            // Accepts an option alone or with its value joined on: in "--form=rubai" the character
            // at index 6 is "=", while "--formal" has "a" there and does not count. Options such
            // as --count do not start a printing run by themselves.
            if (arg == option || (arg.starts_with(option) && arg.size() > option.size() &&
                                  arg[option.size()] == '=')) {
                return true;
            }
        }
        if (arg == "-h" || arg == "-v") return true;
    }
    return false;
}

int runCommandLine(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(STIHOPLET_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes random Russian verse from a stress-marked dictionary.\n"
                       "Without --form or --scheme it opens its window."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption form(
        QStringLiteral("form"),
        QStringLiteral("Stanzas of a fixed form: common, rubai or limerick."),
        QStringLiteral("form"));
    const QCommandLineOption schemeFile(QStringLiteral("scheme"),
                                        QStringLiteral("Stanzas to the scheme saved in <file>."),
                                        QStringLiteral("file"));
    const QCommandLineOption count(QStringLiteral("count"),
                                   QStringLiteral("How many stanzas (default 1)."),
                                   QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption dictionary(
        QStringLiteral("dictionary"),
        QStringLiteral("The dictionary file (default: cool.txt beside the program)."),
        QStringLiteral("file"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("A whole number: the same seed, the same verse."),
                                  QStringLiteral("s"));
    const QCommandLineOption stress(QStringLiteral("stress"),
                                    QStringLiteral("Keep the stress marks (\"!\") in the verse."));
    const QCommandLineOption encoding(QStringLiteral("encoding"),
                                      QStringLiteral("Output encoding: utf-8 (default) or cp1251."),
                                      QStringLiteral("name"), QStringLiteral("utf-8"));
    const QCommandLineOption repeatRhymes(
        QStringLiteral("repeat-rhymes"),
        QStringLiteral("Let a word rhyme with itself or with a word that ends with it."));
    const QCommandLineOption looseEndings(
        QStringLiteral("loose-endings"),
        QStringLiteral("Do not hold the last stress of a rhyme-setting line on its last beat."));
    parser.addOptions(
        {form, schemeFile, count, dictionary, seed, stress, encoding, repeatRhymes, looseEndings});

    // parse() only records what it finds, where process() would print and exit by itself. Errors
    // thus get usageError's wording and status, and help and version are answered here, ahead of
    // the checks that would refuse "--help" for lacking a form.
    if (!parser.parse(QCoreApplication::arguments())) return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", kProgramName, STIHOPLET_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    }
    // The two are equal when both options are given or neither is, so exactly one gets through.
    // From here an empty kind means a scheme run.
    if (parser.isSet(form) == parser.isSet(schemeFile)) {
        return usageError(QStringLiteral("give either --form or --scheme"));
    }
    std::optional<verse::FixedForm> kind;
    if (parser.isSet(form)) {
        kind = formNamed(parser.value(form));
        if (!kind) {
            return usageError(QStringLiteral("unknown form '%1': use common, rubai or limerick")
                                  .arg(parser.value(form)));
        }
    }
    bool countOk = false;
    const qlonglong stanzas = parser.value(count).toLongLong(&countOk);
    // Text that is no whole number, or one too large for 64 bits, clears countOk; 0 and negative
    // numbers convert and are caught by the second test.
    if (!countOk || stanzas < 1) {
        return usageError(QStringLiteral("--count wants a positive whole number, not '%1'")
                              .arg(parser.value(count)));
    }
    const QString encodingName = parser.value(encoding).toLower();
    if (encodingName != u"utf-8" && encodingName != u"utf8" && encodingName != u"cp1251" &&
        encodingName != u"windows-1251") {
        return usageError(QStringLiteral("unknown encoding '%1': use utf-8 or cp1251")
                              .arg(parser.value(encoding)));
    }
    prosody::SystemRandom random;
    if (parser.isSet(seed)) {
        bool seedOk = false;
        const qulonglong value = parser.value(seed).toULongLong(&seedOk);
        if (!seedOk) {
            return usageError(
                QStringLiteral("--seed wants a whole number, not '%1'").arg(parser.value(seed)));
        }
        // The seed is set before the first draw, and the generator is then handed on by reference,
        // so one sequence runs through the whole output.
        random.seedWith(value);
    } else {
        random.seedFromTime(SystemClock().nanosecondsSinceMidnight());
    }

    // Typed paths are relative to the current folder, as on any command line.
    const QString dictionaryName =
        parser.isSet(dictionary)
            ? parser.value(dictionary)
            : QCoreApplication::applicationDirPath() + QStringLiteral("/cool.txt");
    lexicon::LoadResult loaded = lexicon::loadDictionary(filePath(dictionaryName));
    if (!loaded.ok()) {
        return failure(QStringLiteral("Could not load the dictionary \"%1\": %2")
                           .arg(dictionaryName, fromWindows1251(loaded.reason())));
    }
    // Takes the word list out of loaded, which is not read again after this.
    const prosody::Vocabulary vocabulary(std::move(loaded.glossary));

    verse::VerseOptions options;
    // These two switches turn a rule off while the fields turn it on, hence the negation. Fields
    // not set here keep the defaults of VerseOptions.
    options.freshRhymes = !parser.isSet(repeatRhymes);
    options.trueEndings = !parser.isSet(looseEndings);
    // The check above let four names through, and the two that begin with "utf" both mean UTF-8.
    const bool utf8 = encodingName.startsWith(u"utf");
    PrintingWindow window(utf8, parser.isSet(stress));
    if (kind) {
        verse::runPoem(*kind, static_cast<double>(stanzas), vocabulary, random, window, options);
    } else {
        auto module = std::make_unique<scheme::Module1>();
        const QString name = parser.value(schemeFile);
        const scheme::LoadSchemeResult read = scheme::LoadScheme(*module, filePath(name));
        if (!read.read) {
            return failure(QStringLiteral("Could not load the scheme \"%1\": %2")
                               .arg(name, fromWindows1251(lexicon::describe(read.error))));
        }
        // Lines left out are not a failure: the note goes straight to stderr, past the window's
        // message count, and the run goes on with what was read.
        if (read.recordsLeftOut > 0) {
            std::fprintf(
                stderr,
                "Only the first %d lines of the scheme were loaded; %zu more were left out.\n",
                scheme::kCapacity, read.recordsLeftOut);
        }
        // Grouped as Start! groups the scheme before its stanza.
        scheme::GroupRifms(*module);
        // Stops after the first stanza that showed a message, so with --count 3 a failure in the
        // first is reported once, not three times.
        for (qlonglong k = 0; k < stanzas && window.messages() == 0; ++k) {
            verse::runCustomStanza(*module, vocabulary, random, window, options);
        }
    }
    window.finish();
    return window.messages() == 0 ? 0 : kFailure;
}

}  // namespace ui
