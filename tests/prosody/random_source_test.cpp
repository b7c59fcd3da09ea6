// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prosody/random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "support/scripted_random.h"

namespace {

TEST(SystemRandomTest, DrawsStayBelowOneAndVary) {
    prosody::SystemRandom random;
    random.seed(45296);
    std::set<float> seen;
    for (int i = 0; i < 200000; ++i) {
        const float r = random.draw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        seen.insert(r);
    }
    EXPECT_GT(seen.size(), 190000u);
}

// The source is std::mt19937's sequence, byte for byte: its first draws from
// a known seed, the standard's check of the engine's 10,000th output, and a
// long run against the standard engine seeded the same way.
TEST(SystemRandomTest, DrawsAreTheTopBitsOfTheStandardTwister) {
    prosody::SystemRandom::Engine engine;
    engine.discard(9999);
    EXPECT_EQ(engine(), 4123659995u);

    prosody::SystemRandom random;
    random.seed(1);
    for (const std::uint32_t output : {0xa9cc312au, 0xaa698f39u, 0x63fb1243u, 0x97cc494cu}) {
        EXPECT_EQ(random.draw(), static_cast<float>(output >> 8) / 16777216.0f);
    }

    constexpr std::uint64_t kSeed = 0x0000'0002'3b9a'ca00;
    random.seed(kSeed);
    std::seed_seq seq{static_cast<std::uint32_t>(kSeed), static_cast<std::uint32_t>(kSeed >> 32)};
    std::mt19937 standard(seq);
    for (int i = 0; i < 100000; ++i) {
        const float expected = static_cast<float>(standard() >> 8) / 16777216.0f;
        ASSERT_EQ(random.draw(), expected) << "draw " << i;
    }
}

TEST(ScaledIndexTest, LargestDrawStaysBelowCount) {
    // The draw nearest one is where a rounded product could reach count, an index past the end.
    // For 1000 the answer must be 999.
    const float largest = std::nextafter(1.0f, 0.0f);
    for (std::size_t count : {1u, 2u, 3u, 1000u, 1001u, 65535u, 1000000u}) {
        EXPECT_EQ(prosody::scaledIndex(largest, count), count - 1) << count;
        EXPECT_EQ(prosody::scaledIndex(0.0f, count), 0u);
    }
}

TEST(ScriptedRandomTest, PlaysBackThenFailsLoudly) {
    testing_support::ScriptedRandom random({0.5f, 0.0f});
    EXPECT_EQ(random.draw(), 0.5f);
    EXPECT_EQ(random.draw(), 0.0f);
    EXPECT_EQ(random.drawsMade(), 2u);
    EXPECT_THROW(random.draw(), testing_support::ScriptExhausted);
}

TEST(ScriptedRandomTest, RefusesDrawsOutsideTheUnitInterval) {
    EXPECT_THROW(testing_support::ScriptedRandom({1.0f}), std::invalid_argument);
    EXPECT_THROW(testing_support::ScriptedRandom({-0.1f}), std::invalid_argument);
    // Each ordered comparison with NaN is false, so a test for "below 0 or at least 1" alone would
    // let it in.
    EXPECT_THROW(testing_support::ScriptedRandom({std::numeric_limits<float>::quiet_NaN()}),
                 std::invalid_argument);
}

// The same number draws the same; numbers a nanosecond apart, or apart only
// in their high half, draw differently.
TEST(SystemRandomTest, EveryBitOfTheSeedCounts) {
    const auto firstDraws = [](std::uint64_t seed) {
        prosody::SystemRandom random;
        random.seed(seed);
        std::vector<float> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(random.draw());
        return draws;
    };
    constexpr std::uint64_t kNoon = 43'200'000'000'000;
    EXPECT_EQ(firstDraws(kNoon), firstDraws(kNoon));
    EXPECT_NE(firstDraws(kNoon), firstDraws(kNoon + 1));
    EXPECT_NE(firstDraws(7), firstDraws(7 + (std::uint64_t{1} << 32)));
}

}  // namespace
