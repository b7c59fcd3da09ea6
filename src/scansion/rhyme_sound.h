// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rhyme tails as a reader hears them, for the poet's tools (the composer
// rhymes by letters). From the stressed vowel on:
//
//   letters -> clusters with a silent letter simplified (сердце: рдц -> рц,
//   чудесный: стн -> сн, -тся -> ца), doubled consonants made single ->
//   the stressed vowel by its sound (ё as о, я as а, ю as у, е as э, и/ы
//   alike), the unstressed ones reduced (о, а, ы alike; е, и, я, э alike) ->
//   obstruents devoiced at the end and before voiceless ones (кот / год).
//
// An open tail (the stressed vowel ends the word) keeps the consonant sound
// before it. An inexact rhyme keeps less: no soft signs, and after an
// unstressed last vowel no closing consonants (тучи / летучий).

#include <string>
#include <string_view>
#include <vector>

namespace scansion {

struct RhymeSound {
    std::string exact;    // what a rhyme by sound shares
    std::string inexact;  // what an inexact rhyme shares
};

// The sound of `form`'s rhyme tail: `form` is a word in lower case with a
// usable stress mark ("!" before a vowel), Windows-1251.
RhymeSound rhymeSoundOf(std::string_view form);

// Letter tails (from the stressed vowel on, as prosody::rhymeTail gives
// them) whose words may sound like `form`'s tail, its own tail first: where
// to look for rhymes by sound, and, when `inexact`, for inexact ones too.
// A tail found here still has to be heard to match.
std::vector<std::string> tailsSoundingLike(std::string_view form, bool inexact);

}  // namespace scansion
