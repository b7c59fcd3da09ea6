// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rows of a parameterised test table that carry a `name`: the name is the
// case's name in the test's full name, and what a failure prints for it.
//
// INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, ::testing::ValuesIn(rows), testing_support::rowName);
// with `using testing_support::PrintTo;` in the namespace of the row type.

#include <ostream>
#include <string>

namespace testing_support {

template <typename Row>
concept NamedRow = requires(const Row& row) {
    row.name;
};

// The case name of a row: its `name`.
inline constexpr auto rowName = [](const auto& info) { return std::string(info.param.name); };

// A row prints as its name.
template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

}  // namespace testing_support
