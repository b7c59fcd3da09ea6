#include "prosody/syllables.h"

namespace prosody {

std::int16_t Slogs(std::string_view word) {
    int count = 0;
    for (char c : word) count += detail::kVowelTable[static_cast<unsigned char>(c)];
    return detail::saturated(count);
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

}  // namespace prosody
