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
// weighted by how many of its words fit there and toward the short ones.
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

    // Divides `budget` syllables into `slots`, reading the vocabulary's word
    // patterns as they are now: one draw a slot. False, without a draw, when
    // its words make no such division.
    bool divide(int budget, const prosody::Vocabulary& vocabulary, prosody::RandomSource& random,
                std::vector<std::int16_t>& slots);

    // Divides anew the slots from `first` on, which begin after syllable
    // `from`, for the budget and the patterns of the last divide(): after a
    // slot whose word draws ran out, the words before it stay.
    void divideRest(std::size_t first, int from, prosody::RandomSource& random,
                    std::vector<std::int16_t>& slots);

private:
    bool fitsAt(int at, const prosody::StressPattern& pattern) const;
    void divideFrom(int at, prosody::RandomSource& random, std::vector<std::int16_t>& slots);

    int Ritm_;
    int Sdvig_;
    int beat_;
    int budget_ = 0;
    std::vector<prosody::StressPattern> patterns_;  // of the last divide(), by syllables
    std::vector<double> patternWeights_;            // each pattern's entries, shorter ones first
    std::vector<char> reach_;      // reach_[p]: the line can be made from syllable p to the budget
    std::vector<double> weights_;  // of each syllable count at the slot being drawn
};

}  // namespace verse
