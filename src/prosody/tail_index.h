// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word list's entries grouped by rhyme tail (prosody::rhymeTail), each
// group in word-list order, with a table from a tail to its group. The
// index is laid out by the vocabulary's build (index_build.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "lexicon/glossary.h"
#include "prosody/tail_table.h"

namespace prosody {

class TailIndex {
public:
    // No entries: every tail has an empty group.
    TailIndex() = default;
    // The groups of `list` (which must stay where it is for as long as this
    // index is used): group g owns entries[starts[g] .. starts[g + 1]), and
    // `table` takes each tail to its group.
    TailIndex(const lexicon::Glossary& list, std::vector<std::uint32_t> starts,
              std::unique_ptr<std::int32_t[]> entries, tails::Table table);

    // The entries whose rhyme tail is `tail`, in word-list order; empty when
    // there is none.
    std::span<const std::int32_t> find(std::string_view tail) const;

    // Distinct tails.
    std::size_t tails() const { return starts_.empty() ? 0 : starts_.size() - 1; }

    // Bytes held by the index (for measurements).
    std::size_t memoryUsed() const;

private:
    const lexicon::Glossary* list_ = nullptr;
    std::vector<std::uint32_t> starts_;
    std::unique_ptr<std::int32_t[]> entries_;
    tails::Table table_;
};

}  // namespace prosody
