// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/add_word.h"

#include "lexicon/dictionary_encoding.h"
#include "lexicon/files/line_reader.h"

namespace lexicon {

namespace {

constexpr char kMarker = '@';

}  // namespace

std::optional<WordRefusal> refuseWord(std::string_view word) {
    // One entry is one line: a line break would split the word in two.
    if (word.find_first_of("\r\n") != std::string_view::npos) return WordRefusal::LineBreak;
    return std::nullopt;
}

std::string addWordTo(std::string_view oldFile, std::string_view word) {
    // A file with LF line ends keeps them.
    const LineEnds ends = lineEndsOf(oldFile);
    const std::string_view lineEnd = lineEndFor(ends);
    std::string text;
    text.reserve(oldFile.size() + word.size() + 2 * lineEnd.size() + 1);

    // Every line goes over, the marker line and the lines after it too; each
    // loses its final "@" so that the new word's line is the only marker.
    // While nothing is kept yet an empty line is not kept either.
    LineReader reader(oldFile, ends);
    std::string_view line;
    while (reader.next(line)) {
        if (!line.empty() && line.back() == kMarker) line.remove_suffix(1);
        if (!text.empty()) text += lineEnd;
        text += line;
    }

    text += lineEnd;
    text += word;
    text += kMarker;
    text += lineEnd;
    return text;
}

AddWordResult addWordToFile(const std::filesystem::path& path, const cp1251::Encoded& word,
                            FileWriter& writer) {
    AddWordResult result;
    std::string oldFile;
    result.readError = readWholeFile(path, oldFile);
    if (result.readError != FileError::None) return result;
    result.unmappable = !word.complete();
    if (result.unmappable) return result;
    result.refusal = refuseWord(word.bytes);
    if (result.refusal) return result;
    const std::string asWritten =
        isUtf8Dictionary(oldFile) ? cp1251::toUtf8(word.bytes) : word.bytes;
    result.written = writer.write(path, addWordTo(oldFile, asWritten));
    return result;
}

}  // namespace lexicon
