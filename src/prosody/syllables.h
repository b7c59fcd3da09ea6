#pragma once
// Syllables, stress and rhyme tails of Windows-1251 words. A syllable is one
// of the ten lowercase vowels а е и о у ы э ю я ё; the stress mark "!" stands
// before the stressed vowel, and only a word's last "!" counts.

#include <cstdint>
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

// Slogs, NumOfUd and rhymeTail of one word, from a single walk over it.
struct WordShape {
    std::int16_t syllables;
    std::int16_t stressed;
    std::string_view tail;
};
WordShape shapeOf(std::string_view word);

}  // namespace prosody
