// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The loaded word list with its index by syllable count and by rhyme tail,
// built once per load, and the two random word draws (WordDraws) that read it.
//
// The draws give exactly what a full scan of the list would: candidates in
// word-list order, an entry that occurs twice counted twice, one draw per
// call that completes, FindRifm's limit of 1001 candidates. The index only
// saves the scan.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexicon/dictionary_file.h"
#include "lexicon/glossary.h"
#include "prosody/common_words.h"
#include "prosody/random_source.h"
#include "prosody/syllables.h"
#include "prosody/tail_index.h"
#include "prosody/word_draws.h"

namespace prosody {

// FindRifm's answer when it fails (more than 1001 candidates, or no list).
inline constexpr std::string_view kUnexpectedError = "Unexpected error";
// The most candidates FindRifm can hold.
inline constexpr std::size_t kRhymeCapacity = 1001;

// A syllable count and stressed syllable that some entry has; `stressed` is
// `syllables` + 1 for an entry without a usable stress mark (as NumOfUd).
// `entries`: how many entries have it.
struct StressPattern {
    std::int16_t syllables;
    std::int16_t stressed;
    std::int32_t entries = 0;
};

class IndexBuild;

class Vocabulary final : public WordDraws {
public:
    // No word list yet: FindRifm answers "Unexpected error".
    Vocabulary();
    explicit Vocabulary(lexicon::Glossary glossary);

    // Moving keeps every view valid (the list stays where it is on the heap);
    // a copy would not, so there is none.
    Vocabulary(Vocabulary&&) noexcept = default;
    Vocabulary& operator=(Vocabulary&&) noexcept = default;
    Vocabulary(const Vocabulary&) = delete;
    Vocabulary& operator=(const Vocabulary&) = delete;

    bool exists() const { return exists_; }
    const lexicon::Glossary& glossary() const { return *glossary_; }

    // A random entry with exactly `Slog` syllables; empty when there is none.
    // One draw. The view lives until the vocabulary is replaced.
    std::string_view FindSlLen(std::int16_t Slog, RandomSource& random) const override;
    // FindSlLen with the word's stressed syllable, kept since the load.
    Drawn drawBySyllables(std::int16_t Slog, RandomSource& random) const override;

    // A random entry whose rhyme tail equals that of `word` (the word itself
    // included); empty when there is none, with one draw; "Unexpected error"
    // and no draw when there are more than 1001 candidates or no list.
    std::string_view FindRifm(std::string_view word, RandomSource& random) const override;

    // Entry indices (word-list order) whose rhyme tail equals that of `word`.
    std::span<const std::int32_t> rhymeCandidates(std::string_view word) const;

    // The rhyme leads (rhymeLeadOf) of rhymeCandidates(word), in the same
    // order, for a group of more than kLeadsAbove entries (and at most
    // FindRifm's limit): worked out the first time the group is asked for,
    // then kept with the index, so that a rule that weighs every rhyme of a
    // crowded tail need not read each entry anew. Empty for a smaller group.
    // Asking changes what is kept: one thread at a time.
    std::span<const RhymeLead> rhymeLeads(std::string_view word) const;
    static constexpr std::size_t kLeadsAbove = 64;

    // Whether some entry has exactly `syllables` syllables.
    bool hasSyllableCount(int syllables) const;

    // fillable[b] for b from 0 to `upTo`: whether b syllables can be made up
    // as a sum of the syllable counts (1 or more) that entries of the list
    // have (0 always can); empty for a negative `upTo`.
    std::vector<char> fillableBudgets(int upTo) const;

    // How common the word of entry `entry` (word-list index) is: its level,
    // 0 for a rare word or one the program's list of common words does not
    // know, up to kMostCommon (prosody/common_words.h) for one of everyday
    // prose, and how often it is used (a count in everyday texts, 0 for a
    // word never met there). The list is the program's own, whatever
    // dictionary is loaded, and is read on the first call rather than at the
    // load.
    WordUse use(std::int32_t entry) const { return prosody::useOf((*glossary_)[entry]); }

    // Every pattern of syllables and stress the entries have, each once with
    // its number of entries, ordered by syllables, then stress.
    std::span<const StressPattern> stressPatterns() const { return stressPatterns_; }

    // Bytes held by the list and its index (for measurements).
    std::size_t memoryUsed() const;

private:
    friend lexicon::LoadResult loadVocabulary(const std::filesystem::path& path,
                                              Vocabulary& vocabulary, lexicon::FileKinds kinds);

    // The list and the index its walk has built.
    Vocabulary(lexicon::Glossary glossary, IndexBuild& build);
    // The rest of the index from what the walk over the list found.
    void layOut(IndexBuild& build);

    // The entries with exactly `syllables` syllables, in word-list order.
    std::span<const std::int32_t> bySyllables(int syllables) const;

    std::unique_ptr<lexicon::Glossary> glossary_;
    bool exists_ = false;

    // The entries grouped by syllable count: count s owns
    // syllableEntries_[syllableStart_[s] .. syllableStart_[s + 1]).
    std::vector<std::uint32_t> syllableStart_;
    std::unique_ptr<std::int32_t[]> syllableEntries_;
    // The stressed syllable (NumOfUd) of each entry of syllableEntries_, in the same order.
    std::unique_ptr<std::int16_t[]> syllableStress_;

    TailIndex tails_;

    std::vector<StressPattern> stressPatterns_;

    // The rhyme leads of the crowded groups asked for so far, by the group's
    // first candidate.
    mutable std::unordered_map<const std::int32_t*, std::unique_ptr<RhymeLead[]>> leads_;
    mutable std::size_t leadsKept_ = 0;
};

// Reads the dictionary file at `path` as lexicon::loadDictionary does, the
// index built in the same walk that splits the entries off. On success the
// list and its index replace `vocabulary` (the result's own glossary is left
// empty); otherwise `vocabulary` stays as it was.
lexicon::LoadResult loadVocabulary(const std::filesystem::path& path, Vocabulary& vocabulary,
                                   lexicon::FileKinds kinds = lexicon::FileKinds::RegularOnly);

}  // namespace prosody
