#pragma once
// The loaded word list with its index by syllable count and by rhyme tail,
// built once per load, and the two random word draws that read it.
//
// The draws give exactly what a full scan of the list would: candidates in
// word-list order, an entry that occurs twice counted twice, one draw per
// call that completes, FindRifm's limit of 1001 candidates. The index only
// saves the scan.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "lexicon/glossary.h"
#include "prosody/random_source.h"

namespace prosody {

// FindRifm's answer when it fails (more than 1001 candidates, or no list).
inline constexpr std::string_view kUnexpectedError = "Unexpected error";
// The most candidates FindRifm can hold.
inline constexpr std::size_t kRhymeCapacity = 1001;

// A syllable count and stressed syllable that some entry has; `stressed` is
// `syllables` + 1 for an entry without a usable stress mark (as NumOfUd).
struct StressPattern {
    std::int16_t syllables;
    std::int16_t stressed;
};

class Vocabulary {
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
    std::string_view FindSlLen(std::int16_t Slog, RandomSource& random) const;

    // A random entry whose rhyme tail equals that of `word` (the word itself
    // included); empty when there is none, with one draw; "Unexpected error"
    // and no draw when there are more than 1001 candidates or no list.
    std::string_view FindRifm(std::string_view word, RandomSource& random) const;

    // Entry indices (word-list order) whose rhyme tail equals that of `word`.
    std::span<const std::int32_t> rhymeCandidates(std::string_view word) const;

    // Whether some entry has exactly `syllables` syllables.
    bool hasSyllableCount(int syllables) const;

    // Whether `budget` syllables can be made up as a sum of the syllable
    // counts (1 or more) that entries of the list have.
    bool canFill(int budget) const;

    // Every pattern of syllables and stress the entries have, each once,
    // ordered by syllables, then stress.
    std::span<const StressPattern> stressPatterns() const { return stressPatterns_; }

    // Bytes held by the list and its index (for measurements).
    std::size_t memoryUsed() const;

private:
    std::span<const std::int32_t> bySyllables(int syllables) const;

    std::unique_ptr<lexicon::Glossary> glossary_;
    bool exists_ = false;

    // Entry indices grouped by syllable count: count s owns
    // syllableEntries_[syllableStart_[s] .. syllableStart_[s + 1]).
    std::vector<std::int32_t> syllableEntries_;
    std::vector<std::int32_t> syllableStart_;

    // Entry indices grouped by rhyme tail, each group in word-list order.
    std::vector<std::int32_t> tailEntries_;

    // An open-addressing table from a tail to its group: tailEntries_[start
    // .. start + count). A slot keeps 32 bits of the tail's hash (its low bits
    // pick the slot) and the tail's length; the tail's bytes are compared
    // with the group's first entry only when both agree. Count 0: empty.
    struct TailSlot {
        std::uint32_t hash = 0;
        std::uint32_t length = 0;
        std::int32_t start = 0;
        std::int32_t count = 0;
    };
    std::vector<TailSlot> tailSlots_;
    // The slot that holds the tail (`matches` confirms its bytes) or, when no
    // slot does, the empty slot where it would go.
    template <typename Matches>
    std::size_t probe(std::uint32_t hash, std::size_t tailLength, Matches matches) const;
    const TailSlot* findTail(std::string_view tail, std::uint32_t hash) const;
    void growTailTable();

    std::vector<StressPattern> stressPatterns_;
};

}  // namespace prosody
