// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number reading of the scheme editor's boxes and the poem's count box,
// on any text: readNumber never fails, and readInteger16 gives a value in
// range that is readNumber's rounded, or nothing.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "fuzz_input.h"
#include "scheme/number_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = scheme::readNumber(text);
    FUZZ_CHECK(!std::isnan(value), "a number, never NaN");

    const auto integer = scheme::readInteger16(text);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(!integer, "no integer for an infinite value");
        return 0;
    }
    // The nearest integer, a half to the even one (the default rounding of
    // the floating-point environment, which the fuzzer leaves alone).
    const double nearest = std::nearbyint(value);
    const bool inRange = nearest >= std::numeric_limits<std::int16_t>::min() &&
                         nearest <= std::numeric_limits<std::int16_t>::max();
    FUZZ_CHECK(integer.has_value() == inRange, "an integer exactly when it lies in range");
    if (integer) FUZZ_CHECK(*integer == nearest, "the nearest integer, a half to the even one");
    return 0;
}
