// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How common a word is, from the program's list of common words
// (data/common_words.txt, which the build puts into the program): its level,
// 0 for a rare word or one the list does not know, up to kMostCommon for a
// word of everyday prose; and how often it is used, a count in everyday
// texts (0 when never). A word's stress marks do not matter, and ё reads as
// е.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace prosody {

inline constexpr std::uint8_t kMostCommon = 3;

// What the list says of a word.
struct WordUse {
    std::uint8_t level = 0;  // 0 (rare) to kMostCommon
    std::uint32_t uses = 0;  // how often it is used; 0: never met
};

class CommonWords {
public:
    // The list's text in UTF-8: "#" lines are notes; every other line is a
    // level from 0 to kMostCommon, a space, a word and, optionally, a space
    // and how often the word is used (decimal digits). A line that is not so
    // is passed over; a word listed twice keeps its higher level and count.
    explicit CommonWords(std::string_view utf8Text);

    // The level of `entry` (Windows-1251, stress marks allowed) and how
    // often it is used, in one look-up.
    WordUse use(std::string_view entry) const;

    // The words listed.
    std::size_t size() const { return size_; }

private:
    struct Slot {
        std::uint32_t offset = 0;
        std::uint32_t uses = 0;
        std::uint16_t length = 0;  // 0: an empty slot
        std::uint8_t level = 0;
        std::uint8_t tag = 0;  // the top byte of the word's hash, checked first
    };
    const Slot* find(std::string_view key) const;
    // The slot of `entry` read as a key, or none.
    const Slot* slotOf(std::string_view entry) const;
    Slot* insert(std::string_view key);

    std::string words_;        // the listed words, ё written as е
    std::vector<Slot> slots_;  // open addressing, a power of two
    std::size_t size_ = 0;
};

// The list built into the program, read on its first use.
const CommonWords& programCommonWords();

// programCommonWords().use(entry).
WordUse useOf(std::string_view entry);

// Met this often in the texts the list counts, a word is an everyday one
// whatever its level (кошка, колесо).
inline constexpr std::uint32_t kOftenUsed = 10;

// How common a word of `use` is when verse draws its words: kMostCommon for
// one often used, a level lower than the list's for one the texts never use
// (стакнётся, бирюков), and otherwise the list's level.
std::uint8_t drawingLevel(WordUse use);

}  // namespace prosody
