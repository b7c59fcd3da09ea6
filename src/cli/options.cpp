// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <limits>

#include "cli/texts.h"
#include "edge/program_name.h"

namespace cli {
namespace {

// One option of the command line: its name, the name of its value (none for
// a switch), its line in --help, whether it only makes sense with --form or
// --scheme, and how it reads its value into the request. `read` returns
// what the option wants when it refuses the value ("a whole number from 1
// to ..."), and an empty text when it takes it. The value's name and the
// help line are translated when --help is made.
//
// A new option is one row here and, when it sets a verse option, one field
// of verse::VerseOptions; a switch that turns a setting off takes
// `turnOff<&verse::VerseOptions::field>` as its reader.
struct OptionRow {
    // Written without dashes, the form in which the parser reports names and rowNamed compares
    // them.
    const char* name;
    // Null makes the row a switch: addOptions then registers it without a value, and `read` is
    // handed an empty text.
    const char* valueName;
    // Only marked for translation here, under the context "cli" that Texts uses too; under another
    // context Texts::tr would not find the translation.
    const char* help;
    // Looked at only when none of --form, --scheme, --rhymes and --check is given, so --count
    // beside --rhymes passes.
    bool verseOnly;
    QString (*read)(const QString& value, Request& request);
};

// 18446744073709551615: the top of the range named in the messages, and also the count that stands
// for "all" when rhymes are asked for.
constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();

// `text` as a whole number from `low` up, decimal digits only.
std::optional<std::uint64_t> wholeNumber(const QString& text, std::uint64_t low) {
    if (text.isEmpty()) return std::nullopt;
    for (const QChar c : text) {
        // toULongLong alone would also take a plus sign or spaces around the number, so "+5" and "
        // 5" are refused here.
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    bool ok = false;
    const std::uint64_t value = text.toULongLong(&ok, 10);
    // `ok` is false on overflow: 18446744073709551616, one more than kLargest, is refused and not
    // wrapped round to 0.
    if (!ok || value < low) return std::nullopt;
    return value;
}

// The wording for a refused number, to be set into "--%1 wants %2, not '%3'"; `low` must be the
// same bound that the reader gave to wholeNumber.
QString wholeNumberFrom(std::uint64_t low) {
    return Texts::tr("a whole number from %1 to %2").arg(low).arg(kLargest);
}

// The match is exact and minds the case, so "Rubai" is refused. A new form needs a branch here and
// its name both in the refusal and in the help line of the table.
QString readForm(const QString& value, Request& request) {
    if (value == u"common") {
        request.form = verse::FixedForm::Common;
    } else if (value == u"rubai") {
        request.form = verse::FixedForm::Rubai;
    } else if (value == u"limerick") {
        request.form = verse::FixedForm::Limerick;
    } else {
        return Texts::tr("common, rubai or limerick");
    }
    return {};
}

// Only keeps the name. Nothing is opened while the arguments are read, so a missing file is no
// usage error.
QString readScheme(const QString& value, Request& request) {
    if (value.isEmpty()) return Texts::tr("a file name");
    request.scheme = value;
    return {};
}

// Trimming serves the test alone: a value of nothing but spaces is refused, and any other is kept
// as typed. Whether it is one Russian word is settled later, in printRhymes.
QString readRhymes(const QString& value, Request& request) {
    if (value.trimmed().isEmpty()) return Texts::tr("a word");
    request.rhymesOf = value;
    return {};
}

// "-" passes as a name here, and readVerse takes it for standard input.
QString readCheck(const QString& value, Request& request) {
    if (value.isEmpty()) return Texts::tr("a file name");
    request.checkFile = value;
    return {};
}

// Zero is refused, so whoever uses the count can rely on at least 1. For --rhymes this replaces
// the kLargest that readArguments put there beforehand.
QString readCount(const QString& value, Request& request) {
    const std::optional<std::uint64_t> count = wholeNumber(value, 1);
    if (!count) return wholeNumberFrom(1);
    request.count = *count;
    return {};
}

QString readDictionary(const QString& value, Request& request) {
    if (value.isEmpty()) return Texts::tr("a file name");
    request.dictionary = value;
    return {};
}

// 0 is a valid seed, so the test is whether the optional holds a number, not what the number is.
// An empty one here means a refused value, since readArguments then returns a usage error.
QString readSeed(const QString& value, Request& request) {
    request.seed = wholeNumber(value, 0);
    return request.seed ? QString() : wholeNumberFrom(0);
}

QString readStress(const QString&, Request& request) {
    request.stressMarks = true;
    return {};
}

// Unlike the form names, these are compared in lower case, so "UTF-8" and "Windows-1251" are taken
// too.
QString readEncoding(const QString& value, Request& request) {
    const QString name = value.toLower();
    if (name == u"utf-8" || name == u"utf8") {
        request.utf8 = true;
    } else if (name == u"cp1251" || name == u"windows-1251") {
        request.utf8 = false;
    } else {
        return Texts::tr("utf-8 or cp1251");
    }
    return {};
}

// The field is a template argument, not a captured value, so each use is a plain function whose
// address fits OptionRow::read. It can only clear a setting, which therefore has to be true by
// default for the switch to have an effect.
template <bool verse::VerseOptions::*setting>
QString turnOff(const QString&, Request& request) {
    request.verse.*setting = false;
    return {};
}

// clang-format off
const OptionRow kOptions[] = {
    {"form", QT_TRANSLATE_NOOP("cli", "form"),
     QT_TRANSLATE_NOOP("cli", "Stanzas of a fixed form: common, rubai or limerick."),
     false, readForm},
    {"scheme", QT_TRANSLATE_NOOP("cli", "file"),
     QT_TRANSLATE_NOOP("cli", "Stanzas to the scheme saved in <file> (a ready-made scheme, such "
                              "as onegin, is found in the program's folder)."),
     false, readScheme},
    {"rhymes", QT_TRANSLATE_NOOP("cli", "word"),
     QT_TRANSLATE_NOOP("cli", "Print the dictionary's rhymes for <word> (its stress marked with "
                              "\"!\" or taken from the dictionary), one a line, best first."),
     false, readRhymes},
    {"check", QT_TRANSLATE_NOOP("cli", "file"),
     QT_TRANSLATE_NOOP("cli", "Check the metre and rhymes of the verse in <file> (Windows-1251 "
                              "or UTF-8): one line for each verse line; exit 1 when a line does "
                              "not scan or rhyme."),
     false, readCheck},
    {"count", "n",
     QT_TRANSLATE_NOOP("cli", "How many stanzas (default 1), or rhymes (default all)."),
     true, readCount},
    {"dictionary", QT_TRANSLATE_NOOP("cli", "file"),
     QT_TRANSLATE_NOOP("cli", "The dictionary file, or - for standard input (default: cool.txt "
                              "in the program's folder)."),
     true, readDictionary},
    {"seed", "n",
     QT_TRANSLATE_NOOP("cli", "A whole number: the same seed, the same verse."),
     true, readSeed},
    {"stress", nullptr,
     QT_TRANSLATE_NOOP("cli", "Keep the stress marks (\"!\") in the verse."),
     true, readStress},
    {"encoding", QT_TRANSLATE_NOOP("cli", "name"),
     QT_TRANSLATE_NOOP("cli", "Output encoding: utf-8 (default) or cp1251."),
     true, readEncoding},
    {"repeat-rhymes", nullptr,
     QT_TRANSLATE_NOOP("cli", "Let a word rhyme with itself or with a word that ends with it."),
     true, turnOff<&verse::VerseOptions::freshRhymes>},
    {"loose-endings", nullptr,
     QT_TRANSLATE_NOOP("cli", "Do not hold the last stress of a rhyme-setting line on its last "
                              "beat."),
     true, turnOff<&verse::VerseOptions::trueEndings>},
    {"plain-lines", nullptr,
     QT_TRANSLATE_NOOP("cli", "Divide the lines into words as the plain composer does, not into "
                              "the words verse has."),
     true, turnOff<&verse::VerseOptions::naturalLines>},
    {"loose-rhymes", nullptr,
     QT_TRANSLATE_NOOP("cli", "Let an open rhyme differ in the consonant before its vowel, and "
                              "take unstressed words as rhymes."),
     true, turnOff<&verse::VerseOptions::closeRhymes>},
    {"ungrammatical", nullptr,
     QT_TRANSLATE_NOOP("cli", "Draw the words of a line as they come, not as words that agree "
                              "in a phrase."),
     true, turnOff<&verse::VerseOptions::grammaticalLines>},
    {"rare-words", nullptr,
     QT_TRANSLATE_NOOP("cli", "Draw rare and technical words as often as everyday ones."),
     true, turnOff<&verse::VerseOptions::commonWords>},
};
// clang-format on

// Qt's own options for the window (QGuiApplication's and QApplication's),
// with whether each takes a value: accepted here and left in the arguments
// for Qt to take, never listed in --help.
struct QtOption {
    const char* name;
    // Must be right for each row: with false for "platform", the "xcb" of `-platform xcb` would
    // count as a positional argument and be refused as unexpected.
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},
};

const QString kHelp = QStringLiteral("help");
// Has to match the name that addVersionOption registers, because readArguments asks the parser for
// it by this text.
const QString kVersion = QStringLiteral("version");

// Shared by readArguments and helpText, so that what is accepted and what is listed come from the
// same tables.
void addOptions(QCommandLineParser& parser) {
    // Single-dash words are options, as Qt's own (-platform, -style) are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Texts::tr("Writes random Russian verse from a stress-marked dictionary.\n"
                  "Without --form or --scheme it opens its window."));
    // Added by hand: Qt's addHelpOption would register --help-all as well.
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), kHelp}, Texts::tr("Shows this help.")));
    parser.addVersionOption();
    for (const OptionRow& row : kOptions) {
        const QString name = QString::fromLatin1(row.name);
        const QString help = Texts::tr(row.help);
        parser.addOption(row.valueName ? QCommandLineOption(name, help, Texts::tr(row.valueName))
                                       : QCommandLineOption(name, help));
    }
    // These must be registered even though nothing here reads them, or parse would refuse them as
    // unknown options.
    for (const QtOption& qt : kQtOptions) {
        const QString name = QString::fromLatin1(qt.name);
        QCommandLineOption option =
            qt.takesValue ? QCommandLineOption(name, QString(), QStringLiteral("value"))
                          : QCommandLineOption(name, QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Starts from a fresh Request, so nothing that earlier rows had already read travels along with
// the error.
Request usageError(const QString& message) {
    Request request;
    request.mode = Request::Mode::UsageError;
    request.error = message;
    return request;
}

// The argument that gave the unknown option `name`, as typed.
QString typedOption(const QStringList& arguments, const QString& name) {
    // The program's name comes first and is skipped, as it is no option.
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument;
        while (bare.startsWith(u'-')) bare.remove(0, 1);
        // The parser reports names without dashes or value. For `-colour=red` it gives "colour";
        // the argument stripped to "colour" matches, and "-colour" is returned, with the single
        // dash the user typed.
        if (bare.section(u'=', 0, 0) == name) return argument.section(u'=', 0, 0);
    }
    return QStringLiteral("--") + name;
}

// Why QCommandLineParser refused the arguments, as one line.
QString parseFault(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    // Unknown options go first, and only the first of them is named, to keep the message to one
    // line.
    if (!unknown.isEmpty()) {
        return Texts::tr("unknown option '%1'").arg(typedOption(arguments, unknown.front()));
    }
    QString text = parser.errorText();
    // Qt's sentence is fitted to the style of the other messages: "Missing value after '--seed'."
    // becomes "missing value after '--seed'". The emptiness test below guards the access to the
    // first character.
    if (text.endsWith(u'.')) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

// Null for the options that have no row: help, version and Qt's own. The pointer leads into the
// static table and stays valid.
const OptionRow* rowNamed(const QString& name) {
    for (const OptionRow& row : kOptions) {
        if (name == QLatin1String(row.name)) return &row;
    }
    return nullptr;
}

// The first option of the verse given without --form or --scheme, if any.
const OptionRow* verseOptionWithoutVerse(const QCommandLineParser& parser) {
    // optionNames keeps the order of the command line, so the option named in the message is the
    // first one typed, not the first in the table.
    for (const QString& name : parser.optionNames()) {
        const OptionRow* row = rowNamed(name);
        if (row && row->verseOnly) return row;
    }
    return nullptr;
}

}  // namespace

// The checks run from the general to the particular: parsing, help and version, stray arguments,
// clashes between the modes, and only then the values. The mode is set last, once every value has
// been taken.
Request readArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    addOptions(parser);
    // parse only reports a fault, where process would print it and end the program, and would need
    // the application object. As it comes first, an unknown option is an error even beside --help.
    if (!parser.parse(arguments)) return usageError(parseFault(parser, arguments));
    Request request;
    if (parser.isSet(kHelp)) request.mode = Request::Mode::Help;
    if (parser.isSet(kVersion)) request.mode = Request::Mode::Version;
    // Help and version leave before the later checks, so `--help --count x` still shows the help.
    // With both given, version wins, being assigned second.
    if (request.mode != Request::Mode::Window) return request;
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(
            Texts::tr("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    }
    // How the sum below counts: --scheme with --check gives 0 + 0 + 1 and passes; --form with
    // --check gives 1 + 0 + 1 and is refused, as is --scheme with --rhymes.
    const bool form = parser.isSet(QStringLiteral("form"));
    const bool scheme = parser.isSet(QStringLiteral("scheme"));
    const bool rhymes = parser.isSet(QStringLiteral("rhymes"));
    const bool check = parser.isSet(QStringLiteral("check"));
    // Needs its own test, because the sum below counts --form and --scheme together as one.
    if (form && scheme) return usageError(Texts::tr("give either --form or --scheme, not both"));
    // --scheme beside --check gives the rhyme order of the user's stanzas.
    if (int(form || (scheme && !check)) + int(rhymes) + int(check) > 1)
        return usageError(Texts::tr("give only one of --form, --scheme, --rhymes and --check"));
    // With no mode asked for, the window opens. Options of the verse would have no effect there,
    // so they are refused; Qt's options have no row in the table and pass.
    if (!form && !scheme && !rhymes && !check) {
        if (const OptionRow* row = verseOptionWithoutVerse(parser)) {
            return usageError(
                Texts::tr("--%1 needs --form or --scheme").arg(QLatin1String(row->name)));
        }
        return request;
    }
    // Set before the rows are read, so that --count, when given, overrides it.
    if (rhymes) request.count = kLargest;
    // Goes in the table's order, not the typed one: `--encoding x --count 0` complains of --count.
    for (const OptionRow& row : kOptions) {
        const QString name = QString::fromLatin1(row.name);
        if (!parser.isSet(name)) continue;
        // For an option given more than once, value returns the last: `--seed 1 --seed 2` reads 2.
        const QString value = row.valueName ? parser.value(name) : QString();
        const QString wanted = row.read(value, request);
        if (!wanted.isEmpty()) {
            // All three texts go in with one call, so a "%1" inside the user's value is shown as
            // it is and not filled in.
            return usageError(Texts::tr("--%1 wants %2, not '%3'").arg(name, wanted, value));
        }
    }
    request.mode = rhymes  ? Request::Mode::Rhymes
                   : check ? Request::Mode::Check
                           : Request::Mode::Verse;
    return request;
}

// Keeps the program's name at the front, where the parser and typedOption expect to skip it.
QStringList argumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString helpText() {
    QCommandLineParser parser;
    addOptions(parser);
    QString text = parser.helpText();
    // Qt's first line names the program as it was started (build/stihoplet,
    // /usr/bin/stihoplet): Usage: shows its name.
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype lineEnd = text.indexOf(u'\n');
    // An empty name must not reach replace below: QString matches an empty text between all
    // characters and would put the program's name at every one of those places.
    if (!started.isEmpty() && lineEnd > 0) {
        QString first = text.left(lineEnd);
        // Works on a copy of the first line, so that the same text further down, in a description,
        // stays untouched.
        first.replace(started, QLatin1String(edge::kProgramName));
        text.replace(0, lineEnd, first);
    }
    return text;
}

}  // namespace cli
