// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Adding a word on any file bytes: the input is the file, a zero byte, and
// the word (its line breaks taken out, as the window refuses those).
// Every old line, less one final "@", comes over in order, and the new file
// ends with the word as its marker line, in the old file's line ends.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "lexicon/add_word.h"
#include "lexicon/files/line_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::string_view oldFile = input.until('\0');
    std::string word;
    for (const char c : input.rest()) {
        if (c != '\r' && c != '\n') word.push_back(c);
    }
    FUZZ_CHECK(!lexicon::refuseWord(word), "a word without line breaks is taken");

    const std::string out = lexicon::addWordTo(oldFile, word);
    // A file without a CR but with a LF keeps its LF line ends.
    const lexicon::LineEnds ends = lexicon::lineEndsOf(oldFile);
    const std::string end = word + "@" + std::string(lexicon::lineEndFor(ends));
    FUZZ_CHECK(
        out.size() >= end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0,
        "the file ends with the word as its marker line");

    // The old lines, each the next line of the new file; empty lines before
    // the first line kept are not kept.
    lexicon::LineReader oldLines(oldFile, ends);
    lexicon::LineReader newLines(out, ends);
    std::string_view oldLine;
    std::string_view newLine;
    bool keptAny = false;
    while (oldLines.next(oldLine)) {
        if (!oldLine.empty() && oldLine.back() == '@') oldLine.remove_suffix(1);
        if (!keptAny && oldLine.empty()) continue;
        keptAny = true;
        FUZZ_CHECK(newLines.next(newLine) && newLine == oldLine,
                   "an old line comes over in its place");
    }
    // A file with no line kept still gets the line end before the word.
    if (!keptAny) FUZZ_CHECK(newLines.next(newLine) && newLine.empty(), "one empty line first");
    FUZZ_CHECK(newLines.next(newLine) && newLine == word + "@",
               "the word line follows the old lines");
    FUZZ_CHECK(!newLines.next(newLine), "nothing after the word line");
    return 0;
}
