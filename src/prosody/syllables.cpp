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

}  // namespace

std::int16_t Slogs(std::string_view word) {
    int count = 0;
    for (char c : word) count += kVowelTable[static_cast<unsigned char>(c)];
    // A single word or line never holds 32767 vowels; saturate rather than wrap.
    return static_cast<std::int16_t>(std::min(count, int{std::numeric_limits<std::int16_t>::max()}));
}

std::string_view Aftersign(std::string_view Strng, char Sign) {
    const auto pos = Strng.rfind(Sign);
    if (pos == std::string_view::npos) return {};
    return Strng.substr(pos + 1);
}

std::int16_t NumOfUd(std::string_view word) {
    return static_cast<std::int16_t>(Slogs(word) - Slogs(Aftersign(word, kStressMark)) + 1);
}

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

}  // namespace prosody
