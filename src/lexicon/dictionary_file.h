// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a dictionary file: one entry per line, the first line whose last
// character is "@" is the last entry (stored without that "@"), lines after
// it are not read; a file without such a line is read to its end. Lines end
// at CR LF or a lone CR, or at LF in a file that holds no CR at all.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/files/line_reader.h"
#include "lexicon/files/text_file.h"
#include "lexicon/glossary.h"

namespace lexicon {

// What the reader can hand the entries to as it splits them off, for work on
// each entry while its bytes are at hand: begin(entries) once with the number
// of entries to come, entry(text, readable) for each entry in file order,
// where `readable` bytes from the entry's first may be read (those beyond the
// entry are not the entry's), then end() once after the last. The views stay
// valid until end() returns.
template <typename Sink>
concept EntrySink = requires(Sink& sink, std::string_view text, std::size_t count) {
    sink.begin(count);
    sink.entry(text, count);
    sink.end();
};

// The word list held in `bytes` (the whole file). Never fails; a text with
// no line at all gives an empty list.
Glossary parseDictionary(std::string bytes);

// The same, handing each entry to `sink` as it is split off.
template <EntrySink Sink>
Glossary parseDictionary(std::string bytes, Sink& sink);

struct LoadResult {
    // Never NotWritable; NoLines when the file holds no line at all,
    // NoStressMarks when no entry holds a stress mark.
    FileError error = FileError::None;
    Glossary glossary;  // empty unless ok()
    bool ok() const { return error == FileError::None; }
    // A UTF-8 file is read as UTF-8; its lines that hold characters
    // Windows-1251 lacks are left out, and counted here.
    bool utf8 = false;
    std::size_t entriesDropped = 0;
    char32_t firstDropped = 0;
};

// Reads the dictionary file at `path`, Windows-1251 or UTF-8 (see
// dictionary_encoding.h); only a regular file unless `kinds` allows a pipe
// too. Nothing throws; a failure comes back as `error`, and the caller's
// current word list is never touched.
LoadResult loadDictionary(const std::filesystem::path& path,
                          FileKinds kinds = FileKinds::RegularOnly);

// The same, handing each entry to `sink` as it is split off; the sink hears
// nothing when the file cannot be read.
template <EntrySink Sink>
LoadResult loadDictionary(const std::filesystem::path& path, Sink& sink,
                          FileKinds kinds = FileKinds::RegularOnly);

namespace detail {

// The number of CRs in `bytes`.
std::size_t countCrs(std::string_view bytes);
// The number of LFs in `bytes`.
std::size_t countLfs(std::string_view bytes);

// Reads the file at `path` (of the `kinds` allowed) into `bytes` as
// Windows-1251, a UTF-8 file transcoded, noting in `result` how; false, with
// `result.error` set, when it cannot be read.
bool readDictionaryBytes(const std::filesystem::path& path, FileKinds kinds, LoadResult& result,
                         std::string& bytes);

// Moves `length` bytes from `from` down to `to` (to <= from) within the
// `size` bytes at `text`. A short line far enough down is moved as one
// 16-byte block, which cannot reach bytes still to be read.
inline void moveDown(char* text, std::size_t to, std::size_t from, std::size_t length,
                     std::size_t size) {
    if (length <= 16 && from - to >= 16 && from + 16 <= size) {
        std::memcpy(text + to, text + from, 16);
    } else {
        std::memmove(text + to, text + from, length);
    }
}

}  // namespace detail

template <EntrySink Sink>
Glossary parseDictionary(std::string bytes, Sink& sink) {
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) bytes.clear();

    // One walk over the lines, up to and including the marker line: each
    // line is moved down to follow the entry before it, without its line end,
    // so the entries end up one after another at the front of the bytes. An
    // entry lands at or before the place its line was read from, so the walk
    // never overwrites a line it has yet to read. There is one entry per line
    // end at most, and one more for a last line without it.
    std::vector<std::uint32_t> starts;
    const std::size_t crs = detail::countCrs(bytes);
    const LineEnds ends = crs == 0 ? lineEndsOf(bytes) : LineEnds::Cr;
    const std::size_t most =
        bytes.empty() ? 0 : (ends == LineEnds::Lf ? detail::countLfs(bytes) : crs) + 1;
    starts.reserve(most + 1);
    sink.begin(most);
    char* const text = bytes.data();
    const std::size_t size = bytes.size();
    std::uint32_t end = 0;
    LineReader reader(bytes, ends);
    std::string_view line;
    while (reader.next(line)) {
        const bool marker = !line.empty() && line.back() == '@';
        if (marker) line.remove_suffix(1);
        starts.push_back(end);
        detail::moveDown(text, end, static_cast<std::size_t>(line.data() - text), line.size(),
                         size);
        sink.entry(std::string_view(text + end, line.size()), size - end);
        end += static_cast<std::uint32_t>(line.size());
        if (marker) break;
    }
    sink.end();
    if (starts.empty()) return {};
    starts.push_back(end);
    // A marker line early in a long file leaves most of the room unused.
    if (starts.capacity() > 2 * starts.size()) starts.shrink_to_fit();
    bytes.resize(end);
    return detail::GlossaryMaker::make(std::move(bytes), std::move(starts));
}

template <EntrySink Sink>
LoadResult loadDictionary(const std::filesystem::path& path, Sink& sink, FileKinds kinds) {
    LoadResult result;
    std::string bytes;
    if (!detail::readDictionaryBytes(path, kinds, result, bytes)) return result;
    result.glossary = parseDictionary(std::move(bytes), sink);
    if (result.glossary.empty()) {
        result.error = FileError::NoLines;
    } else if (result.glossary.text().find('!') == std::string_view::npos) {
        // Not a word of it says where its stress falls: not a dictionary.
        result.error = FileError::NoStressMarks;
        result.glossary = Glossary();
    }
    return result;
}

}  // namespace lexicon
