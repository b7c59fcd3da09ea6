#include "lexicon/dictionary_file.h"

#include <cstdint>
#include <limits>

#include "lexicon/dictionary_encoding.h"
#include "lexicon/line_reader.h"
#include "lexicon/text_file.h"

namespace lexicon {

Glossary parseDictionary(std::string bytes) {
    Glossary list;
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) return list;

    // Counting pass: lines up to and including the marker line.
    std::size_t count = 0;
    {
        LineReader reader(bytes);
        std::string_view line;
        while (reader.next(line)) {
            ++count;
            if (!line.empty() && line.back() == '@') break;
        }
    }

    // The list is sized once, then filled by the storing pass.
    list.spans_.reserve(count);
    LineReader reader(bytes);
    std::string_view line;
    for (std::size_t i = 0; i < count && reader.next(line); ++i) {
        const auto offset = static_cast<std::uint32_t>(line.data() - bytes.data());
        list.spans_.push_back({offset, static_cast<std::uint32_t>(line.size())});
    }
    if (!list.spans_.empty()) {
        auto& last = list.spans_.back();
        if (last.length > 0 && bytes[last.offset + last.length - 1] == '@') --last.length;
    }
    list.bytes_ = std::move(bytes);  // spans are offsets, so they survive the move
    return list;
}

std::string LoadResult::reason() const {
    return ok() ? "The dictionary was loaded." : describe(error);
}

LoadResult loadDictionary(const std::filesystem::path& path, FileKinds kinds) {
    LoadResult result;
    std::string bytes;
    result.error = readWholeFile(path, bytes, kinds);
    if (result.error != FileError::None) return result;
    if (isUtf8Dictionary(bytes)) {
        Transcoded transcoded = transcodeUtf8Dictionary(bytes);
        result.utf8 = true;
        result.entriesDropped = transcoded.linesDropped;
        result.firstDropped = transcoded.firstDropped;
        bytes = std::move(transcoded.bytes);
    }
    result.glossary = parseDictionary(std::move(bytes));
    if (result.glossary.empty()) result.error = FileError::NoLines;
    return result;
}

}  // namespace lexicon
