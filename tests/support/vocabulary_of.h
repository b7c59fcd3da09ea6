// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A vocabulary from dictionary lines written as UTF-8 literals.

#include <string>
#include <vector>

#include "cp1251_literal.h"
#include "lexicon/dictionary_file.h"
#include "prosody/vocabulary.h"

namespace testing_support {

// A vocabulary whose entries are `words` (UTF-8), in this order.
inline prosody::Vocabulary vocabularyOf(const std::vector<std::string>& words) {
    std::string bytes;
    for (const auto& word : words) bytes += cp(word) + "\r\n";
    return prosody::Vocabulary(lexicon::parseDictionary(bytes));
}

}  // namespace testing_support
