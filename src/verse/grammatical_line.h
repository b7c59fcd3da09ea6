// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Grammatical lines: a line's words drawn so that they read as a Russian
// phrase, with its syllables and stresses exactly as the plain search makes
// them.
//
// a template of word classes with agreement variables (adjective and noun in
// one gender, number and case; a preposition and the case it governs; a
// nominative subject and its verb) -> its variables bound, the last word's
// by the rhyme word when there is one -> each slot a class of words ->
// which syllable counts each slot can reach with its stresses on the metre
// (dynamic programming over slot and syllables) -> words drawn from the last
// slot back to the first, each shape among those that still reach the line's
// start, a preposition only where its sound fits the next word.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/glossary.h"
#include "prosody/random_source.h"
#include "verse/word_classes.h"

namespace verse {

// How many templates and bindings one line searches the syllables of before
// it gives up, and how many it draws in all (a binding some slot of which
// has no words is not searched).
inline constexpr int kGrammaticalTries = 24;
inline constexpr int kGrammaticalDraws = 96;
// The longest line (in syllables before its rhyme word) a template is tried
// for; longer ones are left to the other composer.
inline constexpr int kGrammaticalMostSyllables = 48;

// What the grammatical composer is asked for one line.
struct GrammaticalRequest {
    int budget = 0;  // the syllables its drawn words take
    int Ritm = 1;
    int Sdvig = 0;
    // A rhymed line: the rhyme word's entry, which ends the line after the
    // drawn words and binds the template's last slot; -1 for a free line.
    std::int32_t rhymeEntry = -1;
    // A free line with an ending rule: the position its last word's stress
    // must stand on (0: the metre test as for any word).
    int beat = 0;
    // A free line's last word, preferred when it says yes (empty: any).
    std::function<bool(std::string_view)> preferredLast;
    // Whether a drawn word (not a preposition) is taken after `refused`
    // refusals, or drawn again (empty: every word is taken); it must say
    // yes after some number of refusals. Common words ask it.
    std::function<bool(std::string_view, int refused)> welcomes;
};

struct GrammaticalLine {
    std::vector<std::int32_t> entries;  // the drawn words' entries, in line order
    std::string text;                   // the drawn words joined by single spaces
};

// Draws the line's words, or none when no template it tries can be filled.
std::optional<GrammaticalLine> composeGrammatical(const GrammaticalRequest& request,
                                                  const lexicon::Glossary& glossary,
                                                  const WordClasses& classes,
                                                  prosody::RandomSource& random);

// The preposition as it is written before `next`: о becomes об before a
// vowel; none when Russian asks for a form of another syllable count there
// (во, со, ко, обо), which the line would not scan with.
std::optional<std::string> euphonic(std::string_view preposition, std::string_view next);

// How many neighbouring pairs of `line`'s words (entries, in order; -1 for
// a word the list lacks) agree by the composer's own rule (verse::agree); a
// particle (не) between two words leaves them neighbours.
int agreeingPairs(std::span<const std::int32_t> line, const WordClasses& classes);

}  // namespace verse
