// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prosody/tail_index.h"

#include <utility>

namespace prosody {

TailIndex::TailIndex(const lexicon::Glossary& list, std::vector<std::uint32_t> starts,
                     std::unique_ptr<std::int32_t[]> entries, tails::Table table)
    : list_(&list),
      starts_(std::move(starts)),
      entries_(std::move(entries)),
      table_(std::move(table)) {}

std::span<const std::int32_t> TailIndex::find(std::string_view tail) const {
    // A default-made table has no slots, so a search in it would have nothing to probe.
    if (table_.size() == 0) return {};
    const tails::Key key = tails::keyOf(tail);
    // A long tail is confirmed against its group's first entry.
    const auto sameLong = [&](std::uint32_t group) {
        // Asked only for tails over kInlineBytes whose hash and length already match; the group's
        // first entry can stand for the rest, since they share one tail.
        return tails::endsWith((*list_)[entries_[starts_[group]]], tail);
    };
    const tails::Slot& slot = table_.find(key, sameLong);
    if (slot.group == tails::kFree) return {};
    const std::size_t start = starts_[slot.group];
    // starts_ has one element more than there are groups, so group + 1 is in range for the last
    // group too.
    return {entries_.get() + start, starts_[slot.group + 1] - start};
}

std::size_t TailIndex::memoryUsed() const {
    const std::size_t n = starts_.empty() ? 0 : starts_.back();
    return starts_.capacity() * sizeof(std::uint32_t) + n * sizeof(std::int32_t) +
           table_.memoryUsed();
}

}  // namespace prosody
