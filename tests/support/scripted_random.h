// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A random source that plays back a given list of draws, for tests that
// replay a composition draw by draw.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "prosody/random_source.h"

namespace testing_support {

// Thrown by ScriptedRandom when a test's list of draws runs out.
class ScriptExhausted : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Values outside [0, 1) are refused at construction.
class ScriptedRandom final : public prosody::RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {
        for (std::size_t i = 0; i < draws_.size(); ++i) {
            if (!(draws_[i] >= 0.0f && draws_[i] < 1.0f)) {
                throw std::invalid_argument("scripted draw " + std::to_string(i) +
                                            " lies outside [0, 1): " + std::to_string(draws_[i]));
            }
        }
    }
    void seed(std::uint64_t) override {}
    float draw() override {
        if (next_ >= draws_.size()) {
            throw ScriptExhausted("scripted random source ran out after " +
                                  std::to_string(draws_.size()) + " draws");
        }
        return draws_[next_++];
    }

    std::size_t drawsMade() const { return next_; }
    std::size_t drawsLeft() const { return draws_.size() - next_; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

}  // namespace testing_support
