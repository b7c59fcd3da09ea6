// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/tools.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "cli/inputs.h"
#include "cli/texts.h"
#include "edge/check_texts.h"
#include "edge/file_names.h"
#include "edge/file_texts.h"
#include "edge/program_name.h"
#include "edge/windows1251.h"
#include "lexicon/cp1251.h"
#include "lexicon/dictionary_encoding.h"
#include "lexicon/files/text_file.h"
#include "prosody/syllables.h"
#include "scansion/metre_check.h"
#include "scansion/rhyme_finder.h"
#include "scansion/spelling_index.h"

namespace cli {
namespace {

// Carries out two jobs of the command line, listing the rhymes of a word and checking a verse
// file, each from a Request to an exit code. Both load their data through readInputs first and
// leave through fail, with one line on standard error, when something cannot be read or there is
// nothing to show. The text is handled in Windows-1251 and converted to UTF-8 only on its way out,
// if the request asks for that. Once output has begun, finish must end the run, since it closes
// standard output and reports a write that was lost earlier.
constexpr int kFailure = 1;

// Uses the locale's encoding, not the one chosen with --encoding, which governs standard output
// only. Returns the code so that a caller can report and leave in one statement.
int fail(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", edge::kProgramName, message.toLocal8Bit().constData());
    return kFailure;
}

// Windows-1251 text in the encoding the request asks for.
std::string encoded(const std::string& text, const Request& request) {
    return request.utf8 ? lexicon::cp1251::toUtf8(text) : text;
}

// Closes standard output: `code`, or 1 with one line when the output was lost.
int finish(StandardOutput& out, int code) {
    // close is also false for a loss in an earlier write, so callers need not check theirs. A
    // reader that left early, as in `| head -1`, keeps `code`.
    if (out.close() || out.readerGone()) return code;
    return fail(Texts::tr("Could not write to standard output: %1.").arg(out.reason()));
}

// UTF-16 text after its byte-order mark as Windows-1251, "?" for what
// Windows-1251 lacks; an odd last byte is dropped.
std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size() / 2));
    // Stops when no full pair is left: of 5 bytes, the pairs at 0 and 2 are read and byte 4 is
    // dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // The bytes 04 16 in big-endian order, or 16 04 in little-endian, both give U+0416, the
        // letter Ж.
        text += QChar(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    return edge::toWindows1251(text);
}

// The verse file's lines as Windows-1251, however its lines end; a UTF-8
// file (as Load dictionary tells it) or a UTF-16 one with its byte-order
// mark converted, "?" for what Windows-1251 lacks. A file that is empty, or
// holds zero bytes without a UTF-16 mark (UTF-16 without one, or no text at
// all), is refused.
std::optional<QString> readVerse(const QString& name, std::vector<std::string>& lines) {
    std::string bytes;
    // A file really named "-" can still be reached as "./-".
    const bool standardInput = name == u"-";
    lexicon::FileError error = lexicon::readWholeFile(
        standardInput ? std::filesystem::path("/dev/stdin") : edge::filePath(name), bytes,
        lexicon::FileKinds::StreamsToo);
    // An empty file reads without error, so it is turned into one here and shares the message
    // below.
    if (error == lexicon::FileError::None && bytes.empty()) error = lexicon::FileError::NoLines;
    if (error != lexicon::FileError::None) {
        return Texts::tr("Could not read the verse \"%1\": %2")
            .arg(name, edge::fileErrorText(error));
    }
    // Has to come before the search for zero bytes: UTF-16 text is full of them, as each line feed
    // is 0A 00 or 00 0A.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        bytes = fromUtf16(std::string_view(bytes).substr(2), bytes[0] == '\xFE');
    } else if (bytes.find('\0') != std::string::npos) {
        return Texts::tr(
                   "Could not read the verse \"%1\": it holds zero bytes, so it is no text "
                   "in UTF-8 or Windows-1251 (UTF-16 is read when it starts with its "
                   "byte-order mark).")
            .arg(name);
    } else if (lexicon::isUtf8Dictionary(bytes)) {
        // The mark is no part of the verse, and Windows-1251 has no character for it, so it goes
        // before the conversion. Bytes that reach no branch are kept as Windows-1251.
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
        bytes = lexicon::cp1251::fromUtf8(bytes).bytes;
    }
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            line += bytes[i];
            continue;
        }
        // CR LF counts as one line end, and a lone CR or LF as one each: "a\r\n\r\nb" gives "a",
        // an empty line and "b". Empty lines are kept, so places in `lines` match those in the
        // file.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        // A moved-from string has no specified content, so it is emptied before the next line is
        // gathered.
        line.clear();
    }
    // Takes a last line without a line end; a file that ends with one gets no extra empty line.
    if (!line.empty()) lines.push_back(std::move(line));
    return std::nullopt;
}

}  // namespace

int printRhymes(const Request& request, StandardOutput& out) {
    Inputs inputs;
    if (const std::optional<QString> fault = readInputs(request, inputs)) return fail(*fault);
    const scansion::SpellingIndex spellings(inputs.vocabulary.glossary());
    // The reader of --loose-rhymes clears closeRhymes, which lifts closeOnly here.
    const scansion::RhymeLookup lookup = scansion::findRhymes(
        edge::toWindows1251(*request.rhymesOf), inputs.vocabulary, spellings,
        {.closeOnly = request.verse.closeRhymes, .wordClasses = &inputs.wordClasses});
    using Status = scansion::RhymeLookup::Status;
    if (lookup.status == Status::NoWord)
        return fail(Texts::tr("--rhymes wants a Russian word, and '%1' holds none.")
                        .arg(*request.rhymesOf));
    if (lookup.status == Status::NotRussian) {
        return fail(Texts::tr("--rhymes wants a Russian word: '%1' has no Russian letter.")
                        .arg(*request.rhymesOf));
    }
    if (lookup.status == Status::SeveralWords)
        return fail(Texts::tr("--rhymes wants one word, not '%1'.").arg(*request.rhymesOf));
    if (lookup.status == Status::NoVowel) {
        return fail(Texts::tr("--rhymes wants a word with a vowel to rhyme on, not '%1'.")
                        .arg(*request.rhymesOf));
    }
    if (lookup.status == scansion::RhymeLookup::Status::NeedsStressMark) {
        return fail(Texts::tr("The dictionary lacks \"%1\": mark its stress with \"!\" before the "
                              "vowel, as in кот!ёнок.")
                        .arg(*request.rhymesOf));
    }
    if (lookup.rhymes.empty()) {
        return fail(Texts::tr("The dictionary holds no rhyme for \"%1\", exact, by sound or "
                              "inexact.")
                        .arg(*request.rhymesOf));
    }
    // Inexact rhymes come last, each marked. Without its stress marks a
    // word of two stressings that both rhyme (с!уша, суш!а for the two
    // readings of душа) is printed once.
    const std::string inexact = edge::toWindows1251(QStringLiteral("\t") + Texts::tr("(inexact)"));
    // Holds words as they will be printed: with --stress the two stressings differ and both
    // appear, without it they are one.
    std::unordered_set<std::string> shown;
    std::uint64_t printed = 0;
    for (const scansion::Rhyme& rhyme : lookup.rhymes) {
        std::string word = request.stressMarks ? rhyme.entry : prosody::Unsign(rhyme.entry);
        if (!shown.insert(word).second) continue;
        // Comes after the test for repeats, so these do not use up the count. With a count of 2,
        // the third new word finds `printed` at 2 and ends the loop unprinted.
        if (printed++ == request.count) break;
        // Added after the word went into `shown`, so a word already printed as a better rhyme does
        // not come back marked inexact.
        if (rhyme.kind == scansion::RhymeKind::Inexact) word += inexact;
        // A failed write only ends the loop; finish decides whether it is worth a message.
        if (!out.write(encoded(word + "\n", request))) break;
    }
    return finish(out, 0);
}

int printCheck(const Request& request, StandardOutput& out) {
    Inputs inputs;
    if (const std::optional<QString> fault = readInputs(request, inputs)) return fail(*fault);
    std::vector<std::string> lines;
    if (const std::optional<QString> fault = readVerse(*request.checkFile, lines))
        return fail(*fault);
    std::vector<std::string> labels;
    if (inputs.scheme) {
        for (std::int16_t i = 1; i <= inputs.scheme->StrCount; ++i)
            labels.push_back(inputs.scheme->StrParams[i].Rifma);
    }
    const scansion::SpellingIndex spellings(inputs.vocabulary.glossary());
    const scansion::VerseCheck check =
        scansion::checkVerse(lines, inputs.vocabulary, spellings, labels);
    if (check.stanzas.empty()) {
        return fail(Texts::tr("Could not check the verse \"%1\": it holds no Russian word.")
                        .arg(*request.checkFile));
    }
    const QString report = edge::checkReport(check);
    // The result can be ignored, as finish reports a lost output. A verse with faults gives exit
    // code 1 without a message, the report itself being the answer.
    out.write(request.utf8 ? report.toStdString() : edge::toWindows1251(report));
    return finish(out, check.allScan() ? 0 : kFailure);
}

}  // namespace cli
