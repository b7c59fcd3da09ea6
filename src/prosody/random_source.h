#pragma once
// The program's single random source: seeded once from the time of day,
// each draw a single-precision r with 0 <= r < 1.

#include <cstddef>
#include <cstdint>
#include <random>

namespace prosody {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(float secondsSinceMidnight) = 0;
    // Seeds from the time of day at the clock's full resolution; a source
    // that can take no more than a float takes the seconds.
    virtual void seedFromTime(std::uint64_t nanosecondsSinceMidnight) {
        seed(static_cast<float>(static_cast<double>(nanosecondsSinceMidnight) / 1e9));
    }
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
    using Engine = std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11,
                                                0xffffffffu, 7, 0x9d2c5680u, 15, 0xefc60000u, 18,
                                                1812433253u>;

    SystemRandom() = default;
    void seed(float secondsSinceMidnight) override;
    // Seeds from a whole number, every bit of it: the same number gives the
    // same draws on every run.
    void seedWith(std::uint64_t seed);
    // Every nanosecond counts, so two starts in the same second differ.
    void seedFromTime(std::uint64_t nanosecondsSinceMidnight) override {
        seedWith(nanosecondsSinceMidnight);
    }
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
