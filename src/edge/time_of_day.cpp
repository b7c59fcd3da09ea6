// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edge/time_of_day.h"

#include <QDateTime>
#include <chrono>

namespace edge {

std::uint64_t nanosecondsSinceMidnight() {
    using namespace std::chrono;
    constexpr std::int64_t kDay = 86'400'000'000'000;
    const std::int64_t utc =
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // offsetFromUtc gives seconds, scaled here to nanoseconds.
    const std::int64_t offset =
        static_cast<std::int64_t>(QDateTime::currentDateTime().offsetFromUtc()) * 1'000'000'000;
    // The remainder in C++ takes the sign of the dividend; adding a day and reducing again keeps
    // the result from 0 to kDay - 1, so -1 becomes 86'399'999'999'999.
    return static_cast<std::uint64_t>((((utc + offset) % kDay) + kDay) % kDay);
}

}  // namespace edge
