// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace scheme {

namespace {

bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of a text with the ignored characters already
// taken out, split into its parts.
struct NumberText {
    bool negative = false;
    std::string whole;     // digits before the point
    std::string fraction;  // digits after it
    bool exponentNegative = false;
    std::string exponent;  // the exponent's digits; empty when there is none
};

NumberText scan(const std::string& s) {
    NumberText number;
    std::size_t i = 0;
    auto digitsFrom = [&](std::string& into) {
        while (i < s.size() && isDigit(s[i])) into.push_back(s[i++]);
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.negative = s[i++] == '-';
    digitsFrom(number.whole);
    if (i < s.size() && s[i] == '.') {
        ++i;
        digitsFrom(number.fraction);
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent belongs to the number only when it has a digit.
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        if (j < s.size() && isDigit(s[j])) {
            i = j;
            number.exponentNegative = negative;
            digitsFrom(number.exponent);
        }
    }
    return number;
}

// Whether a number too large or too small for a double is the large kind:
// its first significant digit stands at or above the units place.
bool magnitudeAtLeastOne(const NumberText& number) {
    const std::string digits = number.whole + number.fraction;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return false;
    // The place of the first significant digit: 0 for units, -1 for tenths.
    long long place =
        static_cast<long long>(number.whole.size()) - 1 - static_cast<long long>(first);
    // Exponents beyond this already put any digit far outside a double's range.
    constexpr long long kFar = 1'000'000'000;
    long long exponent = 0;
    for (char c : number.exponent) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > kFar) break;
    }
    place += number.exponentNegative ? -exponent : exponent;
    return place >= 0;
}

}  // namespace

double readNumber(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (!isIgnored(c)) kept.push_back(c);
    }
    const NumberText number = scan(kept);
    if (number.whole.empty() && number.fraction.empty()) return 0.0;

    // Rebuilt in the one form std::from_chars reads the same everywhere; it
    // never looks at the locale, so a decimal comma locale changes nothing.
    std::string canonical = number.whole.empty() ? "0" : number.whole;
    if (!number.fraction.empty()) canonical += "." + number.fraction;
    if (!number.exponent.empty()) {
        canonical += number.exponentNegative ? "e-" : "e";
        canonical += number.exponent;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(),
                                           value, std::chars_format::general);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        value = magnitudeAtLeastOne(number) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    return number.negative ? -value : value;
}

std::optional<std::int16_t> readInteger16(std::string_view text) {
    const double value = readNumber(text);
    if (!std::isfinite(value)) return std::nullopt;
    // Nearest integer, a half to the even neighbour, whatever rounding mode
    // the floating-point environment happens to be in.
    const double below = std::floor(value);
    const double rest = value - below;
    double rounded = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace scheme
