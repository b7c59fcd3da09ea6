// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings of the line composer beyond its plain search, each on unless
// turned off. With every one off every draw is exactly the plain algorithm's.

#include <cstddef>

namespace verse {

class WordClasses;

// How many lines Grammatical lines made, and how many it left to the other
// composer because no template of it could be filled.
struct GrammarCounts {
    std::size_t grammatical = 0;
    std::size_t fellBack = 0;
};

struct VerseOptions {
    // A rhymed line's rhyme word is none of the words already ending lines of
    // its group in the stanza, and neither ends with the other (compared
    // without stress marks); a refused rhyme draw starts the line over. When
    // the group offers no such word that fits the line, any rhyme will do.
    // A free line that rhymed lines follow prefers a last word with that many
    // such rhymes, and takes one without them when its slot's draws run out.
    bool freshRhymes = true;
    // A free line's last word is stressed on the line's last beat (the last
    // position p <= Slog with p % Ritm == Sdvig), so that lines of one length
    // keep one ending; a word without a usable stress mark never ends it.
    bool trueEndings = true;
    // The division gives a line the number and sizes of words verse has:
    // slot by slot, a syllable count whose words fit the metre where the slot
    // stands, drawn by how many of them fit there and toward the short and
    // the unstressed ones, among the counts after which the rest of the line
    // can still be made. A slot whose draws run out has the rest of the line
    // divided anew, so a line costs time linear in its syllables.
    bool naturalLines = true;
    // A rhyme is a word with a usable stress mark; when the rhyme tail is the
    // stressed vowel alone, it also shares the letter before that vowel
    // (кос!а, полос!а; not кос!а, вин!а). When the dictionary offers no such
    // rhyme that fits the line, any rhyme will do.
    bool closeRhymes = true;
    // A line's words read as a Russian phrase: drawn to a template of word
    // classes that agree (grammatical_line.h) from the entries the grammar
    // data covers (`wordClasses`), the rhyme word drawn first as ever. A
    // line no template can be filled for is composed as without it, and
    // counted in `grammarCounts` when set.
    bool grammaticalLines = true;
    const WordClasses* wordClasses = nullptr;
    GrammarCounts* grammarCounts = nullptr;
    // Words of everyday use are drawn more often than rare and technical
    // ones (хорд, кнель), by how common the program's list of common words
    // says each is (prosody/common_words.h); rare words still come, never
    // refused a line.
    bool commonWords = true;
};
// A setting changes which of the possible lines is written, never whether one
// is: a line that a setting leaves no words, or whose search under the
// settings runs out, is composed by the plain rule.

// Every setting off: the plain algorithm, draw for draw.
inline constexpr VerseOptions kPlainVerse{.freshRhymes = false,
                                          .trueEndings = false,
                                          .naturalLines = false,
                                          .closeRhymes = false,
                                          .grammaticalLines = false,
                                          .commonWords = false};

}  // namespace verse
