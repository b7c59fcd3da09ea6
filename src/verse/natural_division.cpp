// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/natural_division.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace verse {
namespace {

// How much less often a word of one more syllable is drawn than the
// dictionary holds it: real verse leans on its short words.
constexpr double kShorter = 0.25;
// How much more often a word without a stress mark is drawn than the
// dictionary holds it: the prepositions, conjunctions and particles that
// fill the unstressed syllables of verse are few in a dictionary and many in
// a poem.
constexpr double kUnmarked = 15.0;

// kShorter to the power k, the weight of a word of k + 1 syllables against
// one of a syllable, exactly as std::pow gives it: read from a table of its
// values, since each start weighs every pattern. Longer words (no
// dictionary of words has them) ask std::pow itself.
constexpr int kLongest = 540;
const std::array<double, kLongest> kShorterPowers = [] {
    std::array<double, kLongest> powers{};
    for (int k = 0; k < kLongest; ++k) powers[static_cast<std::size_t>(k)] = std::pow(kShorter, k);
    return powers;
}();

double shorterPower(int k) {
    return k < kLongest ? kShorterPowers[static_cast<std::size_t>(k)] : std::pow(kShorter, k);
}

}  // namespace

bool NaturalDivision::fitsAt(int at, const prosody::StressPattern& pattern) const {
    const bool last = at + pattern.syllables == budget_;
    const bool marked = pattern.stressed <= pattern.syllables;
    if (last && beat_ != 0) return marked && at + pattern.stressed == beat_;
    return !marked || (at + pattern.stressed) % Ritm_ == Sdvig_;
}

bool NaturalDivision::start(int budget, const prosody::Vocabulary& vocabulary) {
    budget_ = budget;
    patterns_.clear();
    patternWeights_.clear();
    for (const prosody::StressPattern pattern : vocabulary.stressPatterns()) {
        if (pattern.syllables < 1 || pattern.syllables > budget) continue;
        patterns_.push_back(pattern);
        // Never 0, however long the word: a count that alone can end the
        // line must be drawable.
        patternWeights_.push_back(
            std::max(pattern.entries * shorterPower(pattern.syllables - 1) *
                         (pattern.stressed > pattern.syllables ? kUnmarked : 1.0),
                     std::numeric_limits<double>::min()));
    }
    reach_.assign(static_cast<std::size_t>(budget) + 1, 0);
    reach_[static_cast<std::size_t>(budget)] = 1;
    for (int at = budget - 1; at >= 0; --at) {
        for (const prosody::StressPattern& pattern : patterns_) {
            const int end = at + pattern.syllables;
            if (end > budget) break;
            if (reach_[static_cast<std::size_t>(end)] && fitsAt(at, pattern)) {
                reach_[static_cast<std::size_t>(at)] = 1;
                break;
            }
        }
    }
    return reach_[0] != 0;
}

std::int16_t NaturalDivision::next(int at, prosody::RandomSource& random) {
    const int longest = patterns_.back().syllables;
    // The weight of each syllable count s at this slot, in weights_[s].
    weights_.assign(static_cast<std::size_t>(std::min(budget_ - at, longest)) + 1, 0.0);
    double total = 0.0;
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
        const prosody::StressPattern& pattern = patterns_[i];
        const int end = at + pattern.syllables;
        if (end > budget_) break;
        if (!reach_[static_cast<std::size_t>(end)] || !fitsAt(at, pattern)) continue;
        weights_[static_cast<std::size_t>(pattern.syllables)] += patternWeights_[i];
        total += patternWeights_[i];
    }
    // The rest can be made from `at`, so some count has weight: the draw
    // lands on one.
    double left = static_cast<double>(random.draw()) * total;
    std::size_t count = 0;
    for (std::size_t s = 1; s < weights_.size(); ++s) {
        if (weights_[s] == 0.0) continue;
        count = s;
        if (left < weights_[s]) break;
        left -= weights_[s];
    }
    return static_cast<std::int16_t>(count);
}

}  // namespace verse
