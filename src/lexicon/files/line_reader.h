#pragma once
// The one line reader for every text file of the program. A line ends at
// CR LF or at a lone CR; a LF that does not follow a CR is an ordinary
// character; the last line may lack its end; nothing is trimmed.

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexicon {

class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // Puts the next line (without its end) into `line`; false at the end of
    // the text. Inline: loading a dictionary reads a line per entry.
    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const char* start = text_.data() + pos_;
        const std::size_t length = lengthToCr(start, text_.size() - pos_);
        line = std::string_view(start, length);
        pos_ += length;
        if (pos_ < text_.size()) {
            ++pos_;  // the CR
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        }
        return true;
    }

private:
    // Bytes before the first CR of the `left` bytes at `start`; `left` when
    // there is none. Most lines are short, so the first 16 bytes are looked
    // at in one step before the library's search takes over.
    static std::size_t lengthToCr(const char* start, std::size_t left) {
        std::size_t from = 0;
#if defined(__SSE2__)
        if (left >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start));
            const auto crs = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
            if (crs != 0) return static_cast<std::size_t>(__builtin_ctz(crs));
            from = 16;
        }
#endif
        const void* cr = std::memchr(start + from, '\r', left - from);
        return cr == nullptr ? left
                             : static_cast<std::size_t>(static_cast<const char*>(cr) - start);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace lexicon
