// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared by the fuzz targets: reading an input piece by piece, a random
// source that plays back the input's bytes, and a check that stops the run
// with a report when an invariant fails.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "prosody/random_source.h"

namespace fuzzing {

// Reports `what` and ends the run, so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #condition, \
                         what);                                                                    \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (0)

// The input, taken from the front.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : text_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t byte() {
        if (text_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(text_.front());
        text_.remove_prefix(1);
        return b;
    }
    std::int16_t int16() {
        const std::uint16_t low = byte();
        const std::uint16_t high = byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    // The bytes up to the next `separator` (which is taken, not returned),
    // or all that is left.
    std::string_view until(char separator) {
        const auto at = text_.find(separator);
        const std::string_view piece = text_.substr(0, at);
        text_.remove_prefix(at == std::string_view::npos ? text_.size() : at + 1);
        return piece;
    }
    std::string_view rest() {
        const std::string_view piece = text_;
        text_ = {};
        return piece;
    }

private:
    std::string_view text_;
};

// Draws made of the given bytes, three to a draw, over and over; zero when
// there are none. Every draw lies in [0, 1), as the real source's.
class BytesRandom final : public prosody::RandomSource {
public:
    explicit BytesRandom(std::string_view bytes) : bytes_(bytes) {}
    void seed(std::uint64_t) override {}
    float draw() override {
        ++draws_;
        if (bytes_.empty()) return 0.0f;
        std::uint32_t bits = 0;
        for (int i = 0; i < 3; ++i) {
            bits = (bits << 8) | static_cast<std::uint8_t>(bytes_[next_]);
            next_ = (next_ + 1) % bytes_.size();
        }
        return static_cast<float>(bits) / 16777216.0f;  // 24 bits below 1
    }
    std::uint64_t draws() const { return draws_; }

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
    std::uint64_t draws_ = 0;
};

}  // namespace fuzzing
