// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The time of day from the system's local clock, which seeds the random
// source in the windows and on the command line alike.

#include <cstdint>

namespace edge {

// Nanoseconds since midnight, local time.
std::uint64_t nanosecondsSinceMidnight();

}  // namespace edge
