// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words of a line of text as a reader sees them: runs of Cyrillic
// letters (and stress marks a user may have typed), in lower case, with
// where each stands in the line. Punctuation, digits, spaces and hyphens
// separate words. Text is Windows-1251.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scansion {

struct TextWord {
    std::size_t start = 0;   // byte offset in the line
    std::size_t length = 0;  // bytes in the line
    std::string lower;       // the word in lower case, stress marks kept
};

// True for the Windows-1251 bytes of Cyrillic letters (А..я, Ё, ё).
bool isCyrillicLetter(unsigned char c);

// `word` with capitals made small (Ё too); other bytes as they are.
std::string toLower(std::string_view word);

// The key a word is looked up by: lower case, stress marks dropped, ё read
// as е, so that a text written without ё still finds the dictionary's word.
std::string spellingKey(std::string_view word);

std::vector<TextWord> wordsOf(std::string_view line);

}  // namespace scansion
