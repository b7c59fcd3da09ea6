// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real random source, recording the seeds it is given and counting its
// draws. A copy carries on the same sequence, so a composition can be run
// twice from the same point.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "prosody/random_source.h"

namespace testing_support {

class CountingRandom final : public prosody::RandomSource {
public:
    // Unseeded, as the program's source is before its first seed.
    CountingRandom() = default;
    // Seeded at once; that seed is not among `seeds`, which records only the
    // seeds given afterwards.
    explicit CountingRandom(std::uint64_t seed) { real_.seed(seed); }

    void seed(std::uint64_t seed) override {
        seeds.push_back(seed);
        real_.seed(seed);
    }
    float draw() override {
        ++draws;
        return real_.draw();
    }

    std::vector<std::uint64_t> seeds;
    std::size_t draws = 0;

private:
    prosody::SystemRandom real_;
};

}  // namespace testing_support
