/*
 * Cuts a text into lines by searching for the next CR on each call; the lines are views into the
 * text, which must outlive them.
 */
#include "lexicon/line_reader.h"

#include <cstring>

namespace lexicon {

bool LineReader::next(std::string_view& line) {
    // A final line end adds no empty line after it.
    if (pos_ >= text_.size()) return false;
    const char* start = text_.data() + pos_;
    const std::size_t left = text_.size() - pos_;
    const void* cr = std::memchr(start, '\r', left);
    if (cr == nullptr) {
        line = std::string_view(start, left);
        pos_ = text_.size();
        return true;
    }
    const std::size_t len = static_cast<const char*>(cr) - start;
    line = std::string_view(start, len);
    pos_ += len + 1;
    // "a\r\r\nb" gives "a", an empty line and "b".
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
}

}  // namespace lexicon
