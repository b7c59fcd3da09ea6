// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one line reader for every text file of the program. A line ends at
// CR LF or at a lone CR; a LF that does not follow a CR is an ordinary
// character; the last line may lack its end; nothing is trimmed. A text
// that holds no CR at all but a LF has LF line ends (as most Linux editors
// save a file): lineEndsOf tells, and a reader told so ends a line at LF.

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexicon {

// Where the lines of a text end.
enum class LineEnds {
    Cr,  // at CR LF or a lone CR, a LF being an ordinary character
    Lf,  // at LF
};

// Lf for a text that holds a LF and no CR at all, else Cr.
inline LineEnds lineEndsOf(std::string_view text) {
    return std::memchr(text.data(), '\r', text.size()) == nullptr &&
                   std::memchr(text.data(), '\n', text.size()) != nullptr
               ? LineEnds::Lf
               : LineEnds::Cr;
}

// The line end a file with `ends` is written with.
inline std::string_view lineEndFor(LineEnds ends) {
    return ends == LineEnds::Lf ? std::string_view("\n") : std::string_view("\r\n");
}

class LineReader {
public:
    explicit LineReader(std::string_view text, LineEnds ends = LineEnds::Cr)
        : text_(text), end_(ends == LineEnds::Lf ? '\n' : '\r') {}

    // Puts the next line (without its end) into `line`; false at the end of
    // the text. Inline: loading a dictionary reads a line per entry.
    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const char* start = text_.data() + pos_;
        const std::size_t length = lengthToEnd(start, text_.size() - pos_);
        line = std::string_view(start, length);
        pos_ += length;
        if (pos_ < text_.size()) {
            ++pos_;  // the CR, or the LF
            if (end_ == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        }
        return true;
    }

private:
    // Bytes before the first line end of the `left` bytes at `start`; `left`
    // when there is none. Most lines are short, so the first 16 bytes are
    // looked at in one step before the library's search takes over.
    std::size_t lengthToEnd(const char* start, std::size_t left) const {
        std::size_t from = 0;
#if defined(__SSE2__)
        if (left >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start));
            const auto ends = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(end_))));
            if (ends != 0) return static_cast<std::size_t>(__builtin_ctz(ends));
            from = 16;
        }
#endif
        const void* end = std::memchr(start + from, end_, left - from);
        return end == nullptr ? left
                              : static_cast<std::size_t>(static_cast<const char*>(end) - start);
    }

    std::string_view text_;
    char end_;
    std::size_t pos_ = 0;
};

}  // namespace lexicon
