// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Puts a line off its metre for the metre check to find: one word of the
// line swapped for a dictionary word of as many syllables whose every
// stressing falls elsewhere in the foot than every stressing of the word it
// replaces, so that the line no longer keeps its beats.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "prosody/syllables.h"
#include "prosody/vocabulary.h"
#include "scansion/spelling_index.h"
#include "scansion/text_words.h"

namespace testing_support {

// `line` (as the text box shows it) with one of its words of two or more
// syllables put off the beat of a metre of `foot` syllables; nothing when
// the line has no such word or the dictionary no such replacement.
inline std::optional<std::string> offBeatSwap(const std::string& line, int foot,
                                              const prosody::Vocabulary& vocabulary,
                                              const scansion::SpellingIndex& spellings,
                                              std::mt19937& pick) {
    const auto words = scansion::wordsOf(line);
    std::vector<std::size_t> polysyllables;
    for (std::size_t w = 0; w < words.size(); ++w)
        if (prosody::Slogs(words[w].lower) > 1) polysyllables.push_back(w);
    if (polysyllables.empty()) return std::nullopt;
    const auto& word = words[polysyllables[pick() % polysyllables.size()]];
    const auto& list = vocabulary.glossary();
    std::vector<int> own;
    for (const auto e : spellings.entriesSpelled(word.lower))
        own.push_back(prosody::NumOfUd(list[e]));
    const int syllables = prosody::Slogs(word.lower);
    for (int tries = 0; tries < 2000; ++tries) {
        const auto candidate = list[static_cast<std::int32_t>(pick() % list.size())];
        if (prosody::Slogs(candidate) != syllables || prosody::NumOfUd(candidate) > syllables)
            continue;
        bool offEverywhere = true;
        for (const auto e : spellings.entriesSpelled(candidate)) {
            const int s = prosody::NumOfUd(list[e]);
            for (const int o : own)
                offEverywhere = offEverywhere && (s > syllables || (s - o) % foot != 0);
        }
        if (offEverywhere)
            return line.substr(0, word.start) + prosody::Unsign(candidate) +
                   line.substr(word.start + word.length);
    }
    return std::nullopt;
}

}  // namespace testing_support
