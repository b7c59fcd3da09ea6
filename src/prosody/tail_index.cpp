#include "prosody/tail_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "prosody/syllables.h"

namespace prosody {
namespace {

// A tail of up to this many bytes is kept in its slot itself, so that
// finding it needs no compare with any entry.
constexpr std::size_t kInlineBytes = 8;

// The group number of a slot that holds no tail.
constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();

// How a tail is known in the table: a short tail by its bytes, a longer one
// by a hash of them (then confirmed against an entry of its group).
struct TailKey {
    std::uint64_t key;
    std::uint32_t length;
};

std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

std::uint64_t hashOfLong(std::string_view tail) {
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

TailKey keyOf(std::string_view tail) {
    const auto length = static_cast<std::uint32_t>(tail.size());
    if (tail.size() > kInlineBytes) return {hashOfLong(tail), length};
    // Byte k at bits 8k to 8k + 7, the same on every platform.
    std::uint64_t bytes = 0;
    for (std::size_t k = 0; k < tail.size(); ++k) {
        bytes |= std::uint64_t{static_cast<unsigned char>(tail[k])} << (8 * k);
    }
    return {bytes, length};
}

// The slot where the search for a key starts.
std::size_t homeOf(const TailKey& k, std::size_t mask) {
    return static_cast<std::size_t>(mix(k.key + 0x9e3779b97f4a7c15ull * (k.length + 1))) & mask;
}

// The table is kept at most three quarters full.
bool fits(std::size_t tails, std::size_t slots) { return tails * 4 <= slots * 3; }

// The smallest table for `tails` tails.
std::size_t slotsFor(std::size_t tails) {
    std::size_t size = 16;
    while (!fits(tails, size)) size *= 2;
    return size;
}

// Whether `entry` ends in `tail`.
bool endsWith(std::string_view entry, std::string_view tail) {
    return entry.size() >= tail.size() && entry.substr(entry.size() - tail.size()) == tail;
}

}  // namespace

struct TailIndex::Slot {
    std::uint64_t key;     // TailKey::key
    std::uint32_t length;  // the tail's length in bytes
    std::uint32_t group;   // its group, or kFree
};

// Open addressing with linear probing, over a power-of-two number of slots.
class TailIndex::Table {
public:
    explicit Table(std::size_t size) { reset(size); }

    std::size_t size() const { return size_; }
    std::unique_ptr<Slot[]> release() { return std::move(slots_); }

    // The slot that holds the tail of key `k` or, when none does, the free
    // slot where it would go. `sameLong(group)` confirms a long tail's bytes.
    template <typename SameLong>
    Slot& find(const TailKey& k, SameLong sameLong) {
        const std::size_t mask = size_ - 1;
        for (std::size_t i = homeOf(k, mask);; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.group == kFree) return slot;
            if (slot.key == k.key && slot.length == k.length &&
                (k.length <= kInlineBytes || sameLong(slot.group))) {
                return slot;
            }
        }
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
            std::size_t i = homeOf({slot.key, slot.length}, mask);
            while (slots_[i].group != kFree) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

private:
    void reset(std::size_t size) {
        slots_ = std::make_unique_for_overwrite<Slot[]>(size);
        std::fill_n(slots_.get(), size, Slot{0, 0, kFree});
        size_ = size;
    }

    std::unique_ptr<Slot[]> slots_;
    std::size_t size_ = 0;
};

TailIndex::TailIndex(const lexicon::Glossary& list) : list_(&list) {
    const std::size_t n = list.size();

    // Each entry's group, groups numbered in the order their tails first
    // appear. The table starts at a tail for every four entries, about what
    // a real dictionary has, and doubles when that is not enough.
    auto groupOf = std::make_unique_for_overwrite<std::uint32_t[]>(n);
    std::vector<std::uint32_t> counts;      // entries of each group
    std::vector<std::int32_t> firstEntry;   // each group's first entry
    Table table(slotsFor(n / 4));
    for (std::size_t i = 0; i < n; ++i) {
        const auto entry = static_cast<std::int32_t>(i);
        const std::string_view tail = rhymeTail(list[entry]);
        const TailKey key = keyOf(tail);
        const auto sameLong = [&](std::uint32_t group) {
            return endsWith(list[firstEntry[group]], tail);
        };
        Slot* slot = &table.find(key, sameLong);
        if (slot->group == kFree) {
            if (!fits(counts.size() + 1, table.size())) {
                table.resize(table.size() * 2);
                slot = &table.find(key, sameLong);
            }
            *slot = Slot{key.key, key.length, static_cast<std::uint32_t>(counts.size())};
            counts.push_back(0);
            firstEntry.push_back(entry);
        }
        groupOf[i] = slot->group;
        ++counts[slot->group];
    }

    // The groups one after another, each in word-list order: a counting sort.
    starts_.resize(counts.size() + 1);
    starts_[0] = 0;
    for (std::size_t g = 0; g < counts.size(); ++g) starts_[g + 1] = starts_[g] + counts[g];
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);  // each group's next place
    entries_ = std::make_unique_for_overwrite<std::int32_t[]>(n);
    places_ = std::make_unique_for_overwrite<lexicon::Glossary::Place[]>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t at = next[groupOf[i]]++;
        entries_[at] = static_cast<std::int32_t>(i);
        places_[at] = list.place(static_cast<std::int32_t>(i));
    }

    // The table the draws read: the smallest that holds the tails.
    const std::size_t fitted = slotsFor(tails());
    if (fitted < table.size()) table.resize(fitted);
    slotCount_ = table.size();
    slots_ = table.release();
}

TailIndex::TailIndex() = default;
TailIndex::~TailIndex() = default;
TailIndex::TailIndex(TailIndex&&) noexcept = default;
TailIndex& TailIndex::operator=(TailIndex&&) noexcept = default;

TailIndex::Group TailIndex::find(std::string_view tail) const {
    if (slotCount_ == 0) return {};
    const TailKey k = keyOf(tail);
    const std::size_t mask = slotCount_ - 1;
    for (std::size_t i = homeOf(k, mask);; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.group == kFree) return {};
        if (slot.key != k.key || slot.length != k.length) continue;
        const std::size_t start = starts_[slot.group];
        const std::size_t count = starts_[slot.group + 1] - start;
        // A long tail is confirmed against its group's first entry.
        if (k.length > kInlineBytes && !endsWith(list_->at(places_[start]), tail)) continue;
        return {std::span<const std::int32_t>(entries_.get() + start, count),
                std::span<const lexicon::Glossary::Place>(places_.get() + start, count)};
    }
}

std::size_t TailIndex::memoryUsed() const {
    const std::size_t n = starts_.empty() ? 0 : starts_.back();
    return starts_.capacity() * sizeof(std::uint32_t) +
           n * (sizeof(std::int32_t) + sizeof(lexicon::Glossary::Place)) + slotCount_ * sizeof(Slot);
}

}  // namespace prosody
