// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/dictionary_file.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lexicon/dictionary_encoding.h"

namespace lexicon {
namespace {

// A sink that does nothing with the entries.
struct NoSink {
    // The empty members satisfy EntrySink, so loading without a sink runs the same templates as
    // loading with one.
    void begin(std::size_t) {}
    void entry(std::string_view, std::size_t) {}
    void end() {}
};

}  // namespace

namespace detail {

std::size_t countCrs(std::string_view bytes) {
    std::size_t count = 0;
    std::size_t k = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step, each lane counting its CRs down from zero, the
    // lanes summed before any of them can wrap.
    const __m128i cr = _mm_set1_epi8('\r');
    while (k + 16 <= bytes.size()) {
        __m128i lanes = _mm_setzero_si128();
        // A lane is one byte and gains at most one a step, so 255 steps are the most it can hold;
        // a 256th could wrap it to 0.
        for (int step = 0; step < 255 && k + 16 <= bytes.size(); ++step, k += 16) {
            const __m128i chunk =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + k));
            // An equal byte compares to 0xFF, which is -1, so subtracting it adds one to the lane.
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(chunk, cr));
        }
        // Summing against zero gives one total for each half of the register, at most 8 * 255 =
        // 2040, so the low 32 bits of each hold it.
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
#endif
    // Counts the last bytes, fewer than 16, or the whole text where SSE2 is not compiled in.
    return count + static_cast<std::size_t>(std::count(
                       bytes.begin() + static_cast<std::ptrdiff_t>(k), bytes.end(), '\r'));
}

std::size_t countLfs(std::string_view bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

bool readDictionaryBytes(const std::filesystem::path& path, FileKinds kinds, LoadResult& result,
                         std::string& bytes) {
    result.error = readWholeFile(path, bytes, kinds);
    if (result.error != FileError::None) return false;
    // For a file that is not UTF-8 the bytes stay as read and the fields below keep their
    // defaults.
    if (isUtf8Dictionary(bytes)) {
        Transcoded transcoded = transcodeUtf8Dictionary(bytes);
        result.utf8 = true;
        result.entriesDropped = transcoded.linesDropped;
        result.firstDropped = transcoded.firstDropped;
        bytes = std::move(transcoded.bytes);
    }
    return true;
}

}  // namespace detail

Glossary parseDictionary(std::string bytes) {
    NoSink none;
    // The second argument selects the template overload, so this is no call to itself.
    return parseDictionary(std::move(bytes), none);
}

LoadResult loadDictionary(const std::filesystem::path& path, FileKinds kinds) {
    NoSink none;
    return loadDictionary(path, none, kinds);
}

}  // namespace lexicon
