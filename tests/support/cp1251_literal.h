// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tests write Russian words as UTF-8 literals; the core works on Windows-1251.

#include <string>
#include <string_view>

#include "lexicon/cp1251.h"

namespace testing_support {

inline std::string cp(std::string_view utf8) { return lexicon::cp1251::fromUtf8(utf8).bytes; }
inline std::string utf8(std::string_view cp1251) { return lexicon::cp1251::toUtf8(cp1251); }

}  // namespace testing_support
