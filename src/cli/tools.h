// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The poet's tools on the command line: the rhymes for a word, one a line,
// best first; and the metre check of a verse file, one line for each of its
// verse lines.

#include "cli/options.h"
#include "cli/standard_output.h"

namespace cli {

// Prints the rhymes that `request` asks for; the exit code (1 when the
// dictionary cannot be read or lacks the word unmarked). Needs the
// QCoreApplication.
int printRhymes(const Request& request, StandardOutput& out);

// Prints the check of the file that `request` names; the exit code: 0 when
// every line scans and rhymes, 1 otherwise or when a file cannot be read.
int printCheck(const Request& request, StandardOutput& out);

}  // namespace cli
