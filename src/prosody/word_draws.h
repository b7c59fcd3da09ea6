// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two random word draws a line is composed from: a word of a given
// syllable count, and a rhyme of a given word. The vocabulary's index makes
// them; anything else that answers them the same way (a plain scan of the
// list, a counting wrapper) can stand in for it.

#include <cstdint>
#include <string_view>

#include "prosody/random_source.h"
#include "prosody/syllables.h"

namespace prosody {

class WordDraws {
public:
    virtual ~WordDraws() = default;

    // A random entry with exactly `Slog` syllables; empty when there is none.
    // One draw.
    virtual std::string_view FindSlLen(std::int16_t Slog, RandomSource& random) const = 0;

    // A word drawn by syllable count with its stressed syllable (NumOfUd).
    struct Drawn {
        std::string_view word;
        std::int16_t stressed;
    };
    // FindSlLen, and the drawn word's stressed syllable: the same single draw.
    // An index that knows its words' stress answers without walking the word.
    virtual Drawn drawBySyllables(std::int16_t Slog, RandomSource& random) const {
        const std::string_view word = FindSlLen(Slog, random);
        return {word, NumOfUd(word)};
    }

    // A random entry whose rhyme tail equals that of `word` (the word itself
    // included); empty when there is none, with one draw; "Unexpected error"
    // and no draw when there are more than 1001 candidates or no list.
    virtual std::string_view FindRifm(std::string_view word, RandomSource& random) const = 0;

protected:
    WordDraws() = default;
    WordDraws(const WordDraws&) = default;
    WordDraws(WordDraws&&) noexcept = default;
    WordDraws& operator=(const WordDraws&) = default;
    WordDraws& operator=(WordDraws&&) noexcept = default;
};

}  // namespace prosody
