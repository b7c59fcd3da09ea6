#include "prosody/random_source.h"

#include <cmath>
#include <cstring>

namespace prosody {

void SystemRandom::seed(float secondsSinceMidnight) {
    // Every bit of the float, fractions of a second included, goes into the seed.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &secondsSinceMidnight, sizeof bits);
    std::seed_seq seq{bits, static_cast<std::uint32_t>(std::lround(secondsSinceMidnight))};
    engine_.seed(seq);
}

void SystemRandom::seedWith(std::uint64_t seed) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(seq);
}

}  // namespace prosody
