// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Syllables, stress and rhyme tails of Windows-1251 words. A syllable is one
// of the ten lowercase vowels а е и о у ы э ю я ё; the stress mark "!" stands
// before the stressed vowel, and only a word's last "!" counts.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace prosody {

constexpr char kStressMark = '!';

// True for the bytes of а е и о у ы э ю я ё (capitals, й and commas are not vowels).
constexpr bool isVowel(unsigned char c) {
    return c == 0xE0 || c == 0xE5 || c == 0xE8 || c == 0xEE || c == 0xF3 || c == 0xFB ||
           c == 0xFD || c == 0xFE || c == 0xFF || c == 0xB8;
}

// The number of vowels in `word` (a word or a whole line).
std::int16_t Slogs(std::string_view word);

// The part of `Strng` after the last occurrence of `Sign`; empty when there is none.
std::string_view Aftersign(std::string_view Strng, char Sign);

// The 1-based index of the stressed syllable; Slogs(word) + 1 when the word
// has no usable stress mark (no "!", or no vowel after its last "!").
std::int16_t NumOfUd(std::string_view word);

// `Express` with every "!" removed.
std::string Unsign(std::string_view Express);

// The rhyme tail: the text after the last "!", or the whole word when that is empty.
std::string_view rhymeTail(std::string_view word);

// The letters that lead into a word's rhyme tail, read back from the tail
// with stress marks passed over: the nearest first, at most kLeadLetters of
// them. Two words of one rhyme tail end alike up to where their leads part.
struct RhymeLead {
    static constexpr int kLeadLetters = 5;
    std::uint64_t letters = 0;  // the k-th letter back from the tail at bits 8k to 8k + 7
    std::uint8_t count = 0;     // how many letters, at most kLeadLetters
    bool marked = false;        // whether any byte (a stress mark even) stands before the tail
};

RhymeLead rhymeLeadOf(std::string_view word);

// Slogs, NumOfUd and rhymeTail of one word, from a single walk over it
// (inline: building the index walks every entry of the list with it).
struct WordShape {
    std::int16_t syllables;
    std::int16_t stressed;
    std::string_view tail;
};

namespace detail {

// 1 for the bytes of the vowels, 0 for every other byte: counting by table
// lookup keeps the loop free of branches.
inline constexpr std::array<std::uint8_t, 256> kVowelTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = isVowel(static_cast<unsigned char>(c)) ? 1 : 0;
    return table;
}();

// A single word or line never holds 32767 vowels; saturate rather than wrap.
inline std::int16_t saturated(int count) {
    return static_cast<std::int16_t>(
        std::min(count, int{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace detail

inline WordShape shapeOf(std::string_view word) {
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
        vowels += detail::kVowelTable[c];
    }
    const bool marked = afterMark != std::string_view::npos;
    const std::int16_t syllables = detail::saturated(vowels);
    const std::int16_t tailSyllables = detail::saturated(marked ? vowels - beforeMark : 0);
    const bool emptyTail = !marked || afterMark == word.size();
    return {syllables, static_cast<std::int16_t>(syllables - tailSyllables + 1),
            emptyTail ? word : word.substr(afterMark)};
}

}  // namespace prosody
