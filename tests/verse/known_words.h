// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A dictionary whose syllables, stresses and rhyme tails are written out by
// hand, and a check of printed stanzas against a shape (syllables of each
// line, foot, shift, rhyme letters) that uses only what is known of the
// words, not the program's own counting.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "verse/verse_fixtures.h"

namespace verse_testing {

struct KnownWord {
    std::string word;  // as the dictionary writes it
    int syllables;
    int stressed;  // 0: no usable stress mark, fits anywhere
    std::string tail;
};

// clang-format off
inline const std::vector<KnownWord> kKnownWords = {
    {"к!от", 1, 1, "от"},         {"в!от", 1, 1, "от"},          {"д!ом", 1, 1, "ом"},
    {"с!ад", 1, 1, "ад"},         {"и", 1, 0, "и"},              {"вод!а", 2, 2, "а"},
    {"рук!а", 2, 2, "а"},         {"д!ома", 2, 1, "ома"},        {"м!ама", 2, 1, "ама"},
    {"окн!о", 2, 2, "о"},         {"л!ето", 2, 1, "ето"},        {"вес!ёлый", 3, 2, "ёлый"},
    {"г!олову", 3, 1, "олову"},   {"гул!яет", 3, 2, "яет"},      {"ист!ома", 3, 2, "ома"},
    {"молок!о", 3, 3, "о"},       {"голов!а", 3, 3, "а"},        {"дорог!а", 3, 3, "а"},
    {"кол!ено", 3, 2, "ено"},     {"хромос!ома", 4, 3, "ома"},   {"черепах!а", 4, 4, "а"},
    {"красав!ица", 4, 3, "ица"},
};
// clang-format on

inline std::vector<std::string> knownDictionary() {
    std::vector<std::string> words;
    for (const auto& known : kKnownWords) words.push_back(known.word);
    return words;
}

// The known words by their printed form (stress marks removed), in Windows-1251.
inline const std::map<std::string, KnownWord>& knownByPrint() {
    static const std::map<std::string, KnownWord> byPrint = [] {
        std::map<std::string, KnownWord> m;
        for (const auto& known : kKnownWords) {
            std::string print = known.word;
            std::erase(print, '!');
            m.emplace(cp(print), known);
        }
        return m;
    }();
    return byPrint;
}

// What a stanza must look like: the syllables of each line, the foot and
// shift of its stresses, and a rhyme letter per line (the first line of a
// letter is free, each later one ends in a rhyme of its last word).
struct StanzaShape {
    std::vector<int> syllables;
    int foot;
    int shift;
    std::string rhymes;
};

// Checks one printed stanza against its shape: every word known, the line's
// syllables, single spaces, every stress of a drawn word on the metre, and
// each rhymed line ending in a rhyme of its letter's free line.
inline void expectStanzaOfShape(const std::vector<std::string>& lines, const StanzaShape& shape) {
    ASSERT_EQ(lines.size(), shape.syllables.size());
    std::map<char, std::string> rhymeTails;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + utf8(lines[i]));
        const bool freeLine = !rhymeTails.contains(shape.rhymes[i]);
        const std::vector<std::string> words = split(lines[i], " ");
        int position = 0;
        for (std::size_t w = 0; w < words.size(); ++w) {
            const auto known = knownByPrint().find(words[w]);
            ASSERT_NE(known, knownByPrint().end())
                << "not a dictionary word: \"" << utf8(words[w]) << "\"";
            const bool rhymeWord = !freeLine && w + 1 == words.size();
            if (known->second.stressed != 0 && !rhymeWord) {
                EXPECT_EQ((position + known->second.stressed) % shape.foot, shape.shift)
                    << utf8(words[w]) << " stressed off the metre";
            }
            position += known->second.syllables;
            if (w + 1 == words.size()) {
                if (freeLine) {
                    rhymeTails[shape.rhymes[i]] = known->second.tail;
                } else {
                    EXPECT_EQ(known->second.tail, rhymeTails[shape.rhymes[i]]) << "no rhyme";
                }
            }
        }
        EXPECT_EQ(position, shape.syllables[i]);
    }
}

}  // namespace verse_testing
