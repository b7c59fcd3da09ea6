// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's name: the title of every window and prompt that has no title
// of its own, and what the command line calls itself.

namespace edge {

inline constexpr char kProgramName[] = "stihoplet";

}  // namespace edge
