#include "prosody/syllables.h"

#include <array>
#include <limits>

namespace prosody {
namespace {

// 1 for the bytes of the vowels, 0 for every other byte: counting by table
// lookup keeps the loop free of branches.
constexpr std::array<std::uint8_t, 256> kVowelTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = isVowel(static_cast<unsigned char>(c)) ? 1 : 0;
    return table;
}();

// A single word or line never holds 32767 vowels; saturate rather than wrap.
std::int16_t saturated(int count) {
    return static_cast<std::int16_t>(std::min(count, int{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

std::int16_t Slogs(std::string_view word) {
    int count = 0;
    for (char c : word) count += kVowelTable[static_cast<unsigned char>(c)];
    return saturated(count);
}

std::string_view Aftersign(std::string_view Strng, char Sign) {
    const auto pos = Strng.rfind(Sign);
    if (pos == std::string_view::npos) return {};
    return Strng.substr(pos + 1);
}

std::int16_t NumOfUd(std::string_view word) { return shapeOf(word).stressed; }

std::string Unsign(std::string_view Express) {
    std::string out;
    out.reserve(Express.size());
    for (char c : Express) {
        if (c != kStressMark) out += c;
    }
    return out;
}

std::string_view rhymeTail(std::string_view word) {
    const std::string_view tail = Aftersign(word, kStressMark);
    return tail.empty() ? word : tail;
}

WordShape shapeOf(std::string_view word) {
    // The vowels of the whole word, and how many of them stand before its
    // last stress mark; the rest are the vowels of the tail after the mark.
    int vowels = 0;
    int beforeMark = 0;
    std::size_t afterMark = std::string_view::npos;
    for (std::size_t k = 0; k < word.size(); ++k) {
        const auto c = static_cast<unsigned char>(word[k]);
        if (c == static_cast<unsigned char>(kStressMark)) {
            beforeMark = vowels;
            afterMark = k + 1;
        }
        vowels += kVowelTable[c];
    }
    const bool marked = afterMark != std::string_view::npos;
    const std::int16_t syllables = saturated(vowels);
    const std::int16_t tailSyllables = saturated(marked ? vowels - beforeMark : 0);
    const bool emptyTail = !marked || afterMark == word.size();
    return {syllables, static_cast<std::int16_t>(syllables - tailSyllables + 1),
            emptyTail ? word : word.substr(afterMark)};
}

}  // namespace prosody
