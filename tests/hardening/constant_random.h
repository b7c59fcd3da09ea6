// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A random source for the hardening tests: each draw the same fixed value,
// every draw counted, and none at all allowed when so asked.

#include <cstddef>
#include <stdexcept>

#include "prosody/random_source.h"

namespace hardening {

class ConstantRandom final : public prosody::RandomSource {
public:
    // `allowed` false: any draw throws, for a search that must not start.
    explicit ConstantRandom(float value = 0.5f, bool allowed = true)
        : value_(value), allowed_(allowed) {}
    void seed(std::uint64_t) override {}
    float draw() override {
        ++draws_;
        if (!allowed_) throw std::logic_error("a draw where none may be made");
        return value_;
    }
    std::size_t drawsMade() const { return draws_; }

private:
    float value_;
    bool allowed_;
    std::size_t draws_ = 0;
};

}  // namespace hardening
