// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scansion/spelling_index.h"

#include <array>
#include <bit>
#include <string>

#include "prosody/syllables.h"
#include "scansion/text_words.h"

namespace scansion {
namespace {

// Each byte as spellingKey writes it (the stress mark, which it drops, is
// passed over before the table is read).
const std::array<unsigned char, 256> kFold = [] {
    std::array<unsigned char, 256> fold{};
    for (int c = 0; c < 256; ++c) {
        const std::string key = spellingKey(std::string(1, static_cast<char>(c)));
        fold[static_cast<std::size_t>(c)] =
            key.empty() ? 0 : static_cast<unsigned char>(key.front());
    }
    return fold;
}();

bool dropped(unsigned char c) { return c == static_cast<unsigned char>(prosody::kStressMark); }

// The hash of `word` read as spellingKey(word).
std::uint64_t hashOf(std::string_view word) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (dropped(c)) continue;
        h = (h ^ kFold[c]) * 0x100000001b3ull;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 32);
}

// Whether spellingKey(entry) == key, without writing the entry's key out.
bool spells(std::string_view entry, std::string_view key) {
    std::size_t k = 0;
    for (const char ch : entry) {
        const auto c = static_cast<unsigned char>(ch);
        if (dropped(c)) continue;
        if (k == key.size() || kFold[c] != static_cast<unsigned char>(key[k])) return false;
        ++k;
    }
    return k == key.size();
}

// Whether two entries have the same spellingKey.
bool sameSpelling(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        while (i < a.size() && dropped(static_cast<unsigned char>(a[i]))) ++i;
        while (j < b.size() && dropped(static_cast<unsigned char>(b[j]))) ++j;
        if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
        if (kFold[static_cast<unsigned char>(a[i])] != kFold[static_cast<unsigned char>(b[j])])
            return false;
        ++i;
        ++j;
    }
}

}  // namespace

template <typename SameKey>
std::size_t SpellingIndex::slotOf(std::uint64_t hash, SameKey sameKey) const {
    const auto check = static_cast<std::uint32_t>(hash);
    for (std::size_t i = static_cast<std::size_t>(hash >> shift_);; i = (i + 1) & mask_) {
        const Slot& slot = slots_[i];
        if (slot.first < 0 || (slot.check == check && sameKey(slot.first))) return i;
    }
}

void SpellingIndex::build() const {
    const lexicon::Glossary& list = *list_;
    const std::size_t n = list.size();
    // At most two thirds full.
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(n + n / 2 + 1, 16));
    slots_ = std::make_unique_for_overwrite<Slot[]>(size);
    std::fill_n(slots_.get(), size, Slot{0, -1});
    mask_ = size - 1;
    shift_ = 64 - std::countr_zero(size);
    next_ = std::make_unique_for_overwrite<std::int32_t[]>(n);
    // From the last entry back, each put before the ones of its spelling
    // already there: each spelling's entries then run in word-list order.
    for (std::int32_t e = list.GlossaryLast(); e >= 0; --e) {
        const std::string_view entry = list[e];
        const std::uint64_t hash = hashOf(entry);
        Slot& slot = slots_[slotOf(
            hash, [&](std::int32_t first) { return sameSpelling(list[first], entry); })];
        next_[static_cast<std::size_t>(e)] = slot.first;
        slot = {static_cast<std::uint32_t>(hash), e};
    }
}

std::vector<std::int32_t> SpellingIndex::entriesSpelled(std::string_view word) const {
    std::vector<std::int32_t> entries;
    if (list_ == nullptr) return entries;
    const std::string key = spellingKey(word);
    if (!slots_ && ++lookups_ <= kWalkedLookups) {
        for (std::int32_t e = 0; e <= list_->GlossaryLast(); ++e) {
            if (spells((*list_)[e], key)) entries.push_back(e);
        }
        return entries;
    }
    if (!slots_) build();
    const std::size_t at =
        slotOf(hashOf(key), [&](std::int32_t first) { return spells((*list_)[first], key); });
    for (std::int32_t e = slots_[at].first; e >= 0; e = next_[static_cast<std::size_t>(e)])
        entries.push_back(e);
    return entries;
}

}  // namespace scansion
