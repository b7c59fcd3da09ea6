#pragma once
// The one line reader for every text file of the program. A line ends at
// CR LF or at a lone CR; a LF that does not follow a CR is an ordinary
// character; the last line may lack its end; nothing is trimmed.

#include <cstddef>
#include <string_view>

namespace lexicon {

class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // Puts the next line (without its end) into `line`; false at the end of the text.
    bool next(std::string_view& line);

    // Offset of the first byte not yet read.
    std::size_t position() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace lexicon
