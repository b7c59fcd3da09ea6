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
    SystemRandom() = default;
    void seed(float secondsSinceMidnight) override;
    // Seeds from a whole number, every bit of it: the same number gives the
    // same draws on every run.
    void seedWith(std::uint64_t seed);
    // Every nanosecond counts, so two starts in the same second differ.
    void seedFromTime(std::uint64_t nanosecondsSinceMidnight) override {
        seedWith(nanosecondsSinceMidnight);
    }
    float draw() override;

private:
    std::mt19937 engine_;
};

// The index floor(r * count) for 0 <= r < 1, computed in double precision so
// that it always lies below `count` (a float product can round up to count).
inline std::size_t scaledIndex(float r, std::size_t count) {
    return static_cast<std::size_t>(static_cast<double>(r) * static_cast<double>(count));
}

}  // namespace prosody
