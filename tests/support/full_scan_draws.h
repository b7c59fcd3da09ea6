// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two word draws done the plain way, to hold the index against: every
// call scans the whole word list, counts the syllables or takes the rhyme tail
// of every entry again, and keeps nothing between calls.

#include <cstdint>
#include <string_view>
#include <vector>

#include "lexicon/glossary.h"
#include "prosody/random_source.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"
#include "prosody/word_draws.h"

namespace testing_support {

class FullScanDraws final : public prosody::WordDraws {
public:
    explicit FullScanDraws(const lexicon::Glossary& list) : list_(list) {}

    // The same answers, with the same one draw per call, as
    // prosody::Vocabulary::FindSlLen and FindRifm.
    std::string_view FindSlLen(std::int16_t Slog, prosody::RandomSource& random) const override {
        // A candidate list made afresh in every call, in word-list order. It
        // holds views rather than copies of the entries, which only flatters
        // the scan.
        std::vector<std::string_view> candidates;
        for (std::int32_t i = 0; i <= list_.GlossaryLast(); ++i) {
            if (prosody::Slogs(list_[i]) == Slog) candidates.push_back(list_[i]);
        }
        return drawFrom(candidates, random);
    }

    std::string_view FindRifm(std::string_view word, prosody::RandomSource& random) const override {
        const std::string_view tail = prosody::rhymeTail(word);
        std::vector<std::string_view> candidates;
        for (std::int32_t i = 0; i <= list_.GlossaryLast(); ++i) {
            if (prosody::rhymeTail(list_[i]) != tail) continue;
            // One candidate beyond the list's room ends the call.
            if (candidates.size() == prosody::kRhymeCapacity) return prosody::kUnexpectedError;
            candidates.push_back(list_[i]);
        }
        return drawFrom(candidates, random);
    }

private:
    static std::string_view drawFrom(const std::vector<std::string_view>& candidates,
                                     prosody::RandomSource& random) {
        const float r = random.draw();
        if (candidates.empty()) return {};
        return candidates[prosody::scaledIndex(r, candidates.size())];
    }

    const lexicon::Glossary& list_;
};

}  // namespace testing_support
