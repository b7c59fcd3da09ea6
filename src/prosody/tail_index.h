#pragma once
// The word list's entries grouped by rhyme tail (prosody::rhymeTail), each
// group in word-list order, with a table from a tail to its group.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "lexicon/glossary.h"

namespace prosody {

class TailIndex {
public:
    // The entries of one tail, in word-list order: their indices, and the
    // same entries' places in the list (a draw reads the word without going
    // through the list's own table of places).
    struct Group {
        std::span<const std::int32_t> entries;
        std::span<const lexicon::Glossary::Place> places;
    };

    // No entries: every tail has an empty group.
    TailIndex();
    // Groups the entries of `list`, which must stay where it is for as long
    // as this index is used.
    explicit TailIndex(const lexicon::Glossary& list);

    ~TailIndex();
    TailIndex(TailIndex&&) noexcept;
    TailIndex& operator=(TailIndex&&) noexcept;
    TailIndex(const TailIndex&) = delete;
    TailIndex& operator=(const TailIndex&) = delete;

    // The entries whose rhyme tail is `tail`; empty when there is none.
    Group find(std::string_view tail) const;

    // Distinct tails.
    std::size_t tails() const { return starts_.empty() ? 0 : starts_.size() - 1; }

    // Bytes held by the index (for measurements).
    std::size_t memoryUsed() const;

private:
    struct Slot;   // one place of the table, laid out in tail_index.cpp
    class Table;   // the table while it is built: its probe and growth

    const lexicon::Glossary* list_ = nullptr;
    // Group g owns entries_[starts_[g] .. starts_[g + 1]) and the same range
    // of places_.
    std::vector<std::uint32_t> starts_;
    std::unique_ptr<std::int32_t[]> entries_;
    std::unique_ptr<lexicon::Glossary::Place[]> places_;
    // The table from a tail to its group (slots private to tail_index.cpp).
    std::unique_ptr<Slot[]> slots_;
    std::size_t slotCount_ = 0;  // a power of two, or 0 when there is no table
};

}  // namespace prosody
