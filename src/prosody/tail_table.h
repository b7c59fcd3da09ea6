// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The table from a rhyme tail to its group, shared by the tail index that
// reads it and the build that fills it: open addressing with linear probing
// over a power-of-two number of slots, a tail's search starting at the slot
// its hash's top bits name. Tails whose hashes share their top bits thus lie
// in one stretch of the table, whatever its size: the build can fill a large
// table stretch by stretch, and a resize walks both tables in step. A tail
// of up to kInlineBytes bytes is kept in its slot itself, so that finding it
// needs no compare with any entry; a longer one by a hash of its bytes,
// confirmed against an entry of its group.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include "prosody/fresh_pages.h"

namespace prosody::tails {

inline constexpr std::size_t kInlineBytes = 8;

// The group number of a slot that holds no tail.
inline constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();

// How a tail is known in the table: a short tail by its bytes, a longer one
// by a hash of them; its length; and the hash that places it in the table.
struct Key {
    std::uint64_t key;
    std::uint32_t length;
    std::uint64_t home;
};

struct Slot {
    std::uint64_t key;     // Key::key
    std::uint32_t length;  // the tail's length in bytes
    std::uint32_t group;   // its group, or kFree
};

inline std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

inline Key keyWith(std::uint64_t key, std::size_t length) {
    const auto l = static_cast<std::uint32_t>(length);
    return {key, l, mix(key + 0x9e3779b97f4a7c15ull * (l + 1))};
}

// The key of a tail longer than kInlineBytes: a hash of its bytes.
inline std::uint64_t hashOfLong(std::string_view tail) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ tail.size();
    std::size_t k = 0;
    for (; k + 8 <= tail.size(); k += 8) {
        std::uint64_t word;
        std::memcpy(&word, tail.data() + k, 8);
        h = mix(h ^ word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, tail.data() + k, tail.size() - k);
    return mix(h ^ rest);
}

// The key of a short tail: byte k at bits 8k to 8k + 7, on every platform.
inline std::uint64_t bytesOf(std::string_view tail) {
    std::uint64_t bytes = 0;
    for (std::size_t k = 0; k < tail.size(); ++k) {
        bytes |= std::uint64_t{static_cast<unsigned char>(tail[k])} << (8 * k);
    }
    return bytes;
}

inline Key keyOf(std::string_view tail) {
    return keyWith(tail.size() > kInlineBytes ? hashOfLong(tail) : bytesOf(tail), tail.size());
}

// The table is kept at most three quarters full.
inline bool fits(std::size_t tails, std::size_t tableSize) { return tails * 4 <= tableSize * 3; }

// The smallest table for `tails` tails.
inline std::size_t slotsFor(std::size_t tails) {
    std::size_t size = 16;
    while (!fits(tails, size)) size *= 2;
    return size;
}

// Whether `entry` ends in `tail`.
inline bool endsWith(std::string_view entry, std::string_view tail) {
    return entry.size() >= tail.size() && entry.substr(entry.size() - tail.size()) == tail;
}

class Table {
public:
    Table() = default;
    explicit Table(std::size_t size) { reset(size); }

    std::size_t size() const { return size_; }

    // Asks for the slot where the search for `k` starts to be brought into
    // the cache, so that a find a little later need not wait for it.
    void prefetch(const Key& k) const { __builtin_prefetch(&slots_[homeOf(k.home)]); }

    // The slot that holds the tail of key `k` or, when none does, the free
    // slot where it would go. `sameLong(group)` confirms a long tail's bytes.
    template <typename SameLong>
    const Slot& find(const Key& k, SameLong sameLong) const {
        const std::size_t mask = size_ - 1;
        for (std::size_t i = homeOf(k.home);; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.group == kFree) return slot;
            if (slot.key == k.key && slot.length == k.length &&
                (k.length <= kInlineBytes || sameLong(slot.group))) {
                return slot;
            }
        }
    }

    // Puts the tail of key `k` as `group` into the free slot `slot` that find gave.
    void put(const Slot& slot, const Key& k, std::uint32_t group) {
        slots_[static_cast<std::size_t>(&slot - slots_.get())] = Slot{k.key, k.length, group};
    }

    // Moves every tail into a table of `size` slots.
    void resize(std::size_t size) {
        std::unique_ptr<Slot[]> old = std::move(slots_);
        const std::size_t oldSize = size_;
        reset(size);
        const std::size_t mask = size_ - 1;
        for (std::size_t j = 0; j < oldSize; ++j) {
            const Slot& slot = old[j];
            if (slot.group == kFree) continue;
            std::size_t i = homeOf(keyWith(slot.key, slot.length).home);
            while (slots_[i].group != kFree) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::size_t memoryUsed() const { return size_ * sizeof(Slot); }

private:
    // The slot where the search for a tail of hash `home` starts.
    std::size_t homeOf(std::uint64_t home) const {
        return static_cast<std::size_t>(home >> shift_);
    }

    void reset(std::size_t size) {
        slots_ = std::make_unique_for_overwrite<Slot[]>(size);
        faultInAtOnce(slots_.get(), size * sizeof(Slot));
        std::fill_n(slots_.get(), size, Slot{0, 0, kFree});
        size_ = size;
        shift_ = 64 - std::countr_zero(static_cast<std::uint64_t>(size));
    }

    std::unique_ptr<Slot[]> slots_;
    std::size_t size_ = 0;
    int shift_ = 63;  // 64 - log2(size_): a hash's top bits name its home
};

}  // namespace prosody::tails
