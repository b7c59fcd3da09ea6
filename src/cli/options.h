// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line's options, read with QCommandLineParser into a Request:
// which mode the program runs in and, for verse, what to print and how.
//
// arguments -> QCommandLineParser over the option table (options.cpp) ->
// each option's row reads its value into the Request -> a Request, or a
// usage error naming the argument at fault.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "verse/fixed_stanza.h"
#include "verse/verse_options.h"

namespace cli {

// What the arguments ask for.
struct Request {
    enum class Mode { Window, Verse, Rhymes, Check, Help, Version, UsageError };
    Mode mode = Mode::Window;
    // For UsageError: one line naming the argument at fault.
    QString error;

    // Verse: stanzas of a fixed form, or to the scheme in a file.
    std::optional<verse::FixedForm> form;
    std::optional<QString> scheme;
    // Rhymes: the word typed; Check: the verse file (with --scheme, its
    // rhyme order is another the stanzas may follow).
    std::optional<QString> rhymesOf;
    std::optional<QString> checkFile;
    // Stanzas to write; rhymes to print (all unless --count is given).
    std::uint64_t count = 1;
    // The dictionary as typed; none: cool.txt beside the program.
    std::optional<QString> dictionary;
    // None: seeded from the time of day.
    std::optional<std::uint64_t> seed;
    bool stressMarks = false;
    bool utf8 = true;
    verse::VerseOptions verse;
};

// Reads `arguments` (the program's name first, as QCoreApplication gives
// them). Needs no application object, so that it can decide whether the
// window's application is started at all. Qt's own options for the window
// (-platform, -style, ...) are taken and left for Qt; every other option
// must be one of the table's, and the options of the verse need --form or
// --scheme.
Request readArguments(const QStringList& arguments);

// main's arguments as the list readArguments takes.
QStringList argumentList(int argc, char* argv[]);

// What --help prints: usage, description and every option. Needs the
// QCoreApplication (for the program's path in the usage line).
QString helpText();

}  // namespace cli
