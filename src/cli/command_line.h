#pragma once
// Verse from a terminal, with no window: `stihoplet --form rubai --count 10`.
//
// options (options.h) -> the dictionary (and the scheme) read with the
// window's own readers -> stanzas through the same stanza commands, into a
// window that prints -> standard output, UTF-8 or Windows-1251.
// Failures go to standard error: exit 2 for a usage error, 1 for a file that
// cannot be read or a stanza that cannot be written.

namespace cli {

// Whether the arguments ask for the command-line mode (a form, a scheme,
// help or the version); otherwise the program opens its window.
bool wantsCommandLine(int argc, char* argv[]);

// Runs the command-line mode and returns the program's exit code.
int runCommandLine(int argc, char* argv[]);

}  // namespace cli
