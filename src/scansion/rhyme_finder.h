#pragma once
// The rhymes a dictionary offers for a word the user types, best first.
//
// typed word -> its stressings (the typed stress mark, or the dictionary's
// entries of that spelling, or the mark a monosyllable or a ё implies) ->
// every entry with the same rhyme tail -> ranked: close rhymes, then loose
// ones, then those sharing a root with the word; nearer syllable counts
// first within each.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "prosody/vocabulary.h"
#include "scansion/spelling_index.h"

namespace scansion {

// How well a rhyme sounds, best first.
enum class RhymeKind : std::uint8_t {
    // Neither word ends with the other, and where the tail is the stressed
    // vowel alone (кос!а) the letter before it is the same (полос!а).
    Close,
    // An open tail whose letter before the stressed vowel differs (кос!а / вин!а).
    Loose,
    // One word ends with the other (пользовалась / использовалась), or both
    // end in one stem (старшеклассников / первоклассников).
    SameRoot,
};

// Whether `rhyme` (an entry with a stress mark) rhymes closely, loosely or by
// a shared root with `word`; both must have the same rhyme tail.
RhymeKind rhymeKindOf(std::string_view word, std::string_view rhyme);

struct Rhyme {
    std::string entry;  // as the dictionary writes it, stress marks included
    std::int16_t syllables = 0;
    RhymeKind kind = RhymeKind::Close;
};

struct RhymeLookup {
    enum class Status : std::uint8_t {
        Found,            // `stressings` holds the word's stressed forms (rhymes may still be none)
        NoWord,           // nothing that could be a word was typed
        NeedsStressMark,  // the dictionary lacks the word: the user must mark its stress
    };
    Status status = Status::NoWord;
    std::vector<std::string> stressings;  // the forms looked up, with their marks
    std::vector<Rhyme> rhymes;            // best first
};

// The rhymes for `typed` (Windows-1251): a word with or without a stress
// mark. The word itself and its other stressings are left out.
RhymeLookup findRhymes(std::string_view typed, const prosody::Vocabulary& vocabulary,
                       const SpellingIndex& spellings);

}  // namespace scansion
