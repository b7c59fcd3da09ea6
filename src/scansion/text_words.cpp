// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scansion/text_words.h"

#include "prosody/syllables.h"

namespace scansion {

namespace {

// Cuts Windows-1251 text into lower-case words and folds a word to its lookup key, working byte by
// byte with no state kept between calls. wordsOf finds runs through isCyrillicLetter and lowers
// each with toLower; spellingKey starts from toLower as well, so both treat capitals alike.
constexpr unsigned char kCapitalYo = 0xA8;
constexpr unsigned char kSmallYo = 0xB8;
constexpr unsigned char kSmallYe = 0xE5;

}  // namespace

bool isCyrillicLetter(unsigned char c) { return c >= 0xC0 || c == kCapitalYo || c == kSmallYo; }

std::string toLower(std::string_view word) {
    std::string lower(word);
    for (char& ch : lower) {
        const auto c = static_cast<unsigned char>(ch);
        // Capitals stand 0x20 below their small letters (0xC0 becomes 0xE0); Ё lies outside that
        // block, hence its own test.
        if (c >= 0xC0 && c <= 0xDF) ch = static_cast<char>(c + 0x20);
        if (c == kCapitalYo) ch = static_cast<char>(kSmallYo);
    }
    return lower;
}

// Each byte must fold independently to at most one byte: SpellingIndex tabulates this function one
// byte at a time.
std::string spellingKey(std::string_view word) {
    std::string key;
    key.reserve(word.size());
    for (const char ch : toLower(word)) {
        if (ch == prosody::kStressMark) continue;
        key += static_cast<unsigned char>(ch) == kSmallYo ? static_cast<char>(kSmallYe) : ch;
    }
    return key;
}

std::vector<TextWord> wordsOf(std::string_view line) {
    std::vector<TextWord> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const auto inWord = [&](std::size_t at) {
            const auto c = static_cast<unsigned char>(line[at]);
            return isCyrillicLetter(c) || c == static_cast<unsigned char>(prosody::kStressMark);
        };
        if (!inWord(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && inWord(end)) ++end;
        const std::string_view word = line.substr(i, end - i);
        // A run of stress marks alone is no word.
        if (word.find_first_not_of(prosody::kStressMark) != std::string_view::npos)
            words.push_back({i, end - i, toLower(word)});
        // The run holds at least the byte at i, so the scan always advances.
        i = end;
    }
    return words;
}

}  // namespace scansion
