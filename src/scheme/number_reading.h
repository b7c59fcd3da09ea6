// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The number at the start of a text the user typed, as the scheme editor's
// boxes and the poem window's count box read it: blanks, tabs and line feeds
// are ignored wherever they stand; then an optional sign, digits, at most one
// decimal point and an optional exponent ("e" or "E", an optional sign,
// digits). Reading stops at the first character that cannot continue the
// number; a text with no number at its start reads as 0.

#include <cstdint>
#include <optional>
#include <string_view>

namespace scheme {

// The value, unrounded ("2.5" gives 2.5, "1 2" gives 12, "abc" gives 0).
// A value too large for a double gives plus or minus infinity.
double readNumber(std::string_view text);

// The value rounded to the nearest integer, a half going to the even
// neighbour ("2.5" gives 2, "3.5" gives 4); nothing when that lies outside
// -32768..32767.
std::optional<std::int16_t> readInteger16(std::string_view text);

}  // namespace scheme
