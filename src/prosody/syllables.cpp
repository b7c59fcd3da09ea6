// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prosody/syllables.h"

namespace prosody {

std::int16_t Slogs(std::string_view word) {
    int count = 0;
    // The byte goes through unsigned char first: where char is signed, each Windows-1251 vowel
    // (0xB8 and up) would otherwise be a negative index.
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

// A word that ends in its mark, such as "ab!", has nothing after it, so the whole word comes back,
// mark included.
std::string_view rhymeTail(std::string_view word) {
    const std::string_view tail = Aftersign(word, kStressMark);
    return tail.empty() ? word : tail;
}

RhymeLead rhymeLeadOf(std::string_view word) {
    const std::string_view before = word.substr(0, word.size() - rhymeTail(word).size());
    RhymeLead lead;
    lead.marked = !before.empty();
    for (std::size_t k = before.size(); k > 0 && lead.count < RhymeLead::kLeadLetters; --k) {
        const auto c = static_cast<unsigned char>(before[k - 1]);
        if (c == static_cast<unsigned char>(kStressMark)) continue;
        // "ab!cd" gives b at bits 0 to 7 and a at bits 8 to 15, count 2; the mark takes no place.
        // Five letters fill 40 of the 64 bits.
        lead.letters |= std::uint64_t{c} << (8 * lead.count);
        ++lead.count;
    }
    return lead;
}

}  // namespace prosody
