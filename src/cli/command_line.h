// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Verse from a terminal, with no window: `stihoplet --form rubai --count 10`.
//
// options, read before any application starts (options.h) -> the
// dictionary (and the scheme) read with the window's own readers -> stanzas
// through the same stanza commands, into a window that prints -> standard
// output, UTF-8 or Windows-1251. Failures go to standard error: exit 2 for a
// usage error, 1 for a file that cannot be read or a stanza that cannot be
// written.

namespace cli {

struct Request;

// Runs what `request` asks for other than the window (verse, help, the
// version or a usage error), with main's `argc` and `argv`, and returns the
// program's exit code.
int runCommandLine(const Request& request, int argc, char* argv[]);

}  // namespace cli
