// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's single random source: seeded once, at start-up, from the
// time of day; each draw a single-precision r with 0 <= r < 1.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <random>

namespace prosody {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Starts the sequence that `seed` picks, every bit of it counting: the
    // same number gives the same draws on every run. The program passes the
    // time of day in nanoseconds since midnight, so two starts within the
    // same second draw differently.
    virtual void seed(std::uint64_t seed) = 0;
    // A seed is a whole number; a fraction would be cut off without a word.
    template <std::floating_point Fraction>
    void seed(Fraction) = delete;
    virtual float draw() = 0;
};

// The real source: a Mersenne twister whose 24 top bits make the fraction, so
// a draw is a multiple of 2^-24 below 1 and can never be 1.0.
class SystemRandom final : public RandomSource {
public:
    // std::mt19937's twister on 32-bit words, which gives std::mt19937's
    // sequence: the standard engine is built on std::uint_fast32_t, 64 bits
    // wide on common platforms, and its draws and refills cost several times
    // as much for the same numbers.
    using Engine =
        std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu,
                                     7, 0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

    SystemRandom() = default;
    using RandomSource::seed;
    void seed(std::uint64_t seed) override;
    float draw() override {
        const std::uint32_t top24 = engine_() >> 8;
        return static_cast<float>(top24) * (1.0f / 16777216.0f);
    }

private:
    Engine engine_;
};

// The index floor(r * count) for 0 <= r < 1, computed in double precision so
// that it always lies below `count` (a float product can round up to count).
inline std::size_t scaledIndex(float r, std::size_t count) {
    return static_cast<std::size_t>(static_cast<double>(r) * static_cast<double>(count));
}

}  // namespace prosody
