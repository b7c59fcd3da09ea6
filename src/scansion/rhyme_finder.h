// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rhymes a dictionary offers for a word the user types, best first.
//
// typed word -> its stressings (the typed stress mark, or the dictionary's
// entries of that spelling, those with a typed ё only, or the mark a
// monosyllable or a ё implies) -> every entry with the same rhyme tail, then
// those whose tails sound alike or nearly -> ranked: close rhymes, loose
// ones, those sharing a root with the word, rhymes by sound, inexact ones;
// within each, the words most used first, then the commoner, then nearer
// syllable counts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "prosody/vocabulary.h"
#include "scansion/spelling_index.h"
#include "verse/word_classes.h"

namespace scansion {

// How well a rhyme sounds, best first.
enum class RhymeKind : std::uint8_t {
    // Neither word ends with the other, and where the tail is the stressed
    // vowel alone (кос!а) the letter before it is the same (полос!а).
    Close,
    // An open tail whose letter before the stressed vowel differs (кос!а / вин!а).
    Loose,
    // One word ends with the other (пользовалась / использовалась), or both
    // end in one stem (старшеклассников / первоклассников), unless the
    // grammar makes them different parts of speech (друг / вдруг).
    SameRoot,
    // Spelled otherwise, but the tails sound alike (кот / год, сердце /
    // дверце, полёт / кот): scansion/rhyme_sound.h.
    BySound,
    // The tails sound nearly alike: the same but for soft signs, or a
    // consonant closing the last unstressed syllable (тучи / летучий).
    Inexact,
};

// Whether `rhyme` (an entry with a stress mark) rhymes closely, loosely or by
// a shared root with `word`, grammar aside; both must have the same rhyme
// tail (so never BySound or Inexact).
RhymeKind rhymeKindOf(std::string_view word, std::string_view rhyme);

struct Rhyme {
    std::string entry;  // as the dictionary writes it, stress marks included
    std::int16_t syllables = 0;
    RhymeKind kind = RhymeKind::Close;
    std::uint8_t commonness = 0;  // its level of commonness (Vocabulary::use)
    std::uint32_t uses = 0;       // how often it is used (Vocabulary::use)
};

struct RhymeLookup {
    enum class Status : std::uint8_t {
        Found,            // `stressings` holds the word's stressed forms (rhymes may still be none)
        NoWord,           // nothing was typed but spaces and punctuation
        NotRussian,       // what was typed holds no Russian letter (xyz)
        SeveralWords,     // more than one word was typed
        NoVowel,          // the word has no vowel to rhyme on (вк)
        NeedsStressMark,  // the dictionary lacks the word: the user must mark its stress
    };
    Status status = Status::NoWord;
    std::vector<std::string> stressings;  // the forms looked up, with their marks
    std::vector<Rhyme> rhymes;            // best first
};

// Which rhymes a lookup gives, and in what order.
struct RhymeChoice {
    bool closeOnly = false;   // leave the loose rhymes out (the verse setting Close rhymes)
    bool commonFirst = true;  // the words most used first within each kind of rhyme
    // The grammar of the dictionary's entries, which tells a word that ends
    // with another apart from it when the two share no part of speech
    // (вдруг, an adverb, rhymes closely with друг, a noun); none: such
    // words share a root.
    const verse::WordClasses* wordClasses = nullptr;
};

// The rhymes for `typed` (Windows-1251): a word with or without a stress
// mark. The word itself and its other stressings are left out.
RhymeLookup findRhymes(std::string_view typed, const prosody::Vocabulary& vocabulary,
                       const SpellingIndex& spellings, const RhymeChoice& choice = {});

}  // namespace scansion
