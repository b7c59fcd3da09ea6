// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Natural lines: a division of a line's syllables into word slots of the
// number and sizes verse has, in place of a word count drawn from 1 to the
// budget and a random deal of the syllables.
//
// budget -> from the line's end back, the positions from which the rest of
// it can be made (each slot a syllable count some word of which fits the
// metre where the slot stands; the last slot's word stressed on the true
// ending's beat, when there is one) -> slot by slot from the start, one draw
// among the counts that fit there and leave a rest that can be made, each
// weighted by how many of its words fit there, toward the short ones and
// the unstressed ones.
//
// Each step looks at the word patterns alone, so a line costs time linear
// in its syllables.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"

namespace verse {

class NaturalDivision {
public:
    // Lines in feet of `Ritm` (not 0) syllables, stressed where the position
    // leaves the remainder `Sdvig`; `beat`, when not 0, is the position the
    // last word's stress must stand on.
    NaturalDivision(int Ritm, int Sdvig, int beat) : Ritm_(Ritm), Sdvig_(Sdvig), beat_(beat) {}

    // Readies a division of `budget` syllables (1 or more), reading the
    // vocabulary's word patterns as they are now: false when its words make
    // no such division.
    bool start(int budget, const prosody::Vocabulary& vocabulary);

    // The syllable count of the slot that begins after syllable `at`, one
    // draw: the first slot at 0, each next one where the last one ended.
    // Drawn again at the same place, for a slot that no word filled, it
    // gives another count or the same; the slots before stay as they are.
    // Only after a start() that said yes, with `at` below the budget.
    std::int16_t next(int at, prosody::RandomSource& random);

private:
    bool fitsAt(int at, const prosody::StressPattern& pattern) const;

    int Ritm_;
    int Sdvig_;
    int beat_;
    int budget_ = 0;
    std::vector<prosody::StressPattern> patterns_;  // of the last start(), by syllables
    std::vector<double> patternWeights_;            // each pattern's entries, shorter ones first
    std::vector<char> reach_;      // reach_[p]: the line can be made from syllable p to the budget
    std::vector<double> weights_;  // of each syllable count at the slot being drawn
};

}  // namespace verse
