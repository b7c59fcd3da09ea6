// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dictionary's entries by spelling: which entries a word written without
// stress marks (and perhaps without ё) stands for.
//
// The first few lookups walk the list, which takes a fraction of a
// millisecond (a lookup or two is all Find rhymes on the command line
// makes); the next builds the table the rest read, in a few milliseconds:
// an open-addressed table from a spelling's hash to its first entry, and for
// each entry the next one of the same spelling. The entries' own bytes are
// the keys, read through spellingKey's folding as they are compared, so the
// index holds no copy of them. Lookups change the index's state: one thread
// at a time.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "lexicon/glossary.h"

namespace scansion {

class SpellingIndex {
public:
    SpellingIndex() = default;
    // Indexes `list`, which must outlive this index.
    explicit SpellingIndex(const lexicon::Glossary& list) : list_(&list) {}

    // The entries (in word-list order) whose spellingKey equals that of
    // `word`; none when the dictionary lacks the word.
    std::vector<std::int32_t> entriesSpelled(std::string_view word) const;

    const lexicon::Glossary* list() const { return list_; }

    // Lookups that walk the list before the table is built.
    static constexpr int kWalkedLookups = 8;

private:
    struct Slot {
        std::uint32_t check;  // the spelling's hash, low bits
        std::int32_t first;   // its first entry, or -1 for a free slot
    };

    // The slot of the spelling of hash `hash`, or the free slot where it
    // would go; `sameKey(first)` tells whether entry `first` has it.
    template <typename SameKey>
    std::size_t slotOf(std::uint64_t hash, SameKey sameKey) const;
    void build() const;

    const lexicon::Glossary* list_ = nullptr;
    mutable int lookups_ = 0;
    mutable std::unique_ptr<Slot[]> slots_;  // none until built
    mutable std::size_t mask_ = 0;
    mutable int shift_ = 64;
    mutable std::unique_ptr<std::int32_t[]> next_;  // the next entry of the same spelling, or -1
};

}  // namespace scansion
