#include "prosody/vocabulary.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "prosody/syllables.h"

namespace prosody {
namespace {

// Groups entry indices 0..keys.size()-1 by key (0..groups-1), keeping
// word-list order inside each group: a counting sort.
void groupByKey(const std::vector<std::int32_t>& keys, std::size_t groups,
                std::vector<std::int32_t>& start, std::vector<std::int32_t>& entries) {
    start.assign(groups + 1, 0);
    for (std::int32_t k : keys) ++start[static_cast<std::size_t>(k) + 1];
    for (std::size_t g = 0; g < groups; ++g) start[g + 1] += start[g];
    entries.resize(keys.size());
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        entries[static_cast<std::size_t>(fill[static_cast<std::size_t>(keys[i])]++)] =
            static_cast<std::int32_t>(i);
    }
}

// FNV-1a over the tail's bytes, then a finishing mix so that the low bits,
// which pick the slot, depend on every byte.
std::uint32_t tailHash(std::string_view tail) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : tail) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

constexpr std::size_t kFirstTailTableSize = 1024;  // a power of two

}  // namespace

template <typename Matches>
std::size_t Vocabulary::probe(std::uint32_t hash, std::size_t tailLength, Matches matches) const {
    const std::size_t mask = tailSlots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const TailSlot& slot = tailSlots_[i];
        if (slot.count == 0) return i;
        if (slot.hash == hash && slot.length == tailLength && matches(slot)) return i;
    }
}

const Vocabulary::TailSlot* Vocabulary::findTail(std::string_view tail, std::uint32_t hash) const {
    if (tailSlots_.empty()) return nullptr;
    // A group's first entry ends in the group's tail.
    const TailSlot& slot = tailSlots_[probe(hash, tail.size(), [&](const TailSlot& s) {
        const std::string_view first = (*glossary_)[tailEntries_[static_cast<std::size_t>(s.start)]];
        return first.substr(first.size() - s.length) == tail;
    })];
    return slot.count == 0 ? nullptr : &slot;
}

void Vocabulary::growTailTable() {
    std::vector<TailSlot> old = std::move(tailSlots_);
    tailSlots_.assign(old.size() * 2, TailSlot{});
    for (const TailSlot& slot : old) {
        if (slot.count != 0) {
            tailSlots_[probe(slot.hash, slot.length, [](const TailSlot&) { return false; })] = slot;
        }
    }
}

Vocabulary::Vocabulary() : glossary_(std::make_unique<lexicon::Glossary>()) {}

Vocabulary::Vocabulary(lexicon::Glossary glossary)
    : glossary_(std::make_unique<lexicon::Glossary>(std::move(glossary))), exists_(true) {
    const lexicon::Glossary& list = *glossary_;
    const std::size_t n = list.size();
    std::vector<std::int32_t> syllables(n);
    std::vector<std::int16_t> stresses(n);
    std::vector<std::int32_t> groups(n);
    std::int32_t maxSyllables = 0;

    // The tail table. While it is built, a slot's `start` is its group and
    // groupFirst[group] the group's first entry; it grows with the tails
    // found, kept at most half full, from an eighth of the entries, about
    // what a real dictionary needs.
    std::vector<std::int32_t> groupFirst;
    tailSlots_.assign(std::max(kFirstTailTableSize, std::bit_ceil(n / 8 + 1)), TailSlot{});
    for (std::size_t i = 0; i < n; ++i) {
        const WordShape shape = shapeOf(list[static_cast<std::int32_t>(i)]);
        syllables[i] = shape.syllables;
        stresses[i] = shape.stressed;
        maxSyllables = std::max(maxSyllables, syllables[i]);

        const std::uint32_t hash = tailHash(shape.tail);
        const auto sameTail = [&](const TailSlot& slot) {
            const std::string_view first = list[groupFirst[static_cast<std::size_t>(slot.start)]];
            return first.substr(first.size() - slot.length) == shape.tail;
        };
        std::size_t at = probe(hash, shape.tail.size(), sameTail);
        if (tailSlots_[at].count == 0) {
            if ((groupFirst.size() + 1) * 2 > tailSlots_.size()) {
                growTailTable();
                at = probe(hash, shape.tail.size(), sameTail);
            }
            tailSlots_[at] = TailSlot{hash, static_cast<std::uint32_t>(shape.tail.size()),
                                      static_cast<std::int32_t>(groupFirst.size()), 1};
            groupFirst.push_back(static_cast<std::int32_t>(i));
        }
        groups[i] = tailSlots_[at].start;
    }
    groupByKey(syllables, static_cast<std::size_t>(maxSyllables) + 1, syllableStart_,
               syllableEntries_);
    std::vector<std::int32_t> tailStart;
    groupByKey(groups, groupFirst.size(), tailStart, tailEntries_);
    for (TailSlot& slot : tailSlots_) {
        if (slot.count == 0) continue;
        const auto g = static_cast<std::size_t>(slot.start);
        slot.start = tailStart[g];
        slot.count = tailStart[g + 1] - tailStart[g];
    }

    // The distinct patterns of syllables and stress, count by count: a word
    // of s syllables is stressed on 1 .. s, or s + 1 without a usable mark.
    std::vector<bool> seen;
    for (int s = 0; s <= maxSyllables; ++s) {
        seen.assign(static_cast<std::size_t>(s) + 2, false);
        for (const std::int32_t entry : bySyllables(s)) {
            seen[static_cast<std::size_t>(stresses[static_cast<std::size_t>(entry)])] = true;
        }
        for (std::size_t stressed = 0; stressed < seen.size(); ++stressed) {
            if (seen[stressed]) {
                stressPatterns_.push_back(
                    {static_cast<std::int16_t>(s), static_cast<std::int16_t>(stressed)});
            }
        }
    }
}

std::span<const std::int32_t> Vocabulary::bySyllables(int syllables) const {
    if (syllables < 0 || static_cast<std::size_t>(syllables) + 1 >= syllableStart_.size())
        return {};
    const auto s = static_cast<std::size_t>(syllables);
    return std::span<const std::int32_t>(syllableEntries_)
        .subspan(static_cast<std::size_t>(syllableStart_[s]),
                 static_cast<std::size_t>(syllableStart_[s + 1] - syllableStart_[s]));
}

std::span<const std::int32_t> Vocabulary::rhymeCandidates(std::string_view word) const {
    const std::string_view tail = rhymeTail(word);
    const TailSlot* slot = findTail(tail, tailHash(tail));
    if (slot == nullptr) return {};
    return std::span<const std::int32_t>(tailEntries_)
        .subspan(static_cast<std::size_t>(slot->start), static_cast<std::size_t>(slot->count));
}

std::string_view Vocabulary::FindSlLen(std::int16_t Slog, RandomSource& random) const {
    // More than 1000 candidates: the draw is among all of them.
    const auto candidates = bySyllables(Slog);
    const float r = random.draw();
    if (candidates.empty()) return {};
    return (*glossary_)[candidates[scaledIndex(r, candidates.size())]];
}

std::string_view Vocabulary::FindRifm(std::string_view word, RandomSource& random) const {
    if (!exists_) return kUnexpectedError;
    const auto candidates = rhymeCandidates(word);
    if (candidates.size() > kRhymeCapacity) return kUnexpectedError;
    const float r = random.draw();
    if (candidates.empty()) return {};
    return (*glossary_)[candidates[scaledIndex(r, candidates.size())]];
}

bool Vocabulary::hasSyllableCount(int syllables) const { return !bySyllables(syllables).empty(); }

bool Vocabulary::canFill(int budget) const {
    if (budget < 1 || budget > std::numeric_limits<std::int16_t>::max()) return false;
    std::vector<int> counts;  // the syllable counts (1 or more) that entries have
    for (int s = 1; static_cast<std::size_t>(s) + 1 < syllableStart_.size(); ++s) {
        if (hasSyllableCount(s)) counts.push_back(s);
    }
    // fillable[b]: b syllables are a sum of those counts.
    std::vector<bool> fillable(static_cast<std::size_t>(budget) + 1, false);
    fillable[0] = true;
    for (int b = 0; b < budget; ++b) {
        if (!fillable[static_cast<std::size_t>(b)]) continue;
        for (const int c : counts) {
            if (b + c <= budget) fillable[static_cast<std::size_t>(b + c)] = true;
        }
    }
    return fillable[static_cast<std::size_t>(budget)];
}

std::size_t Vocabulary::memoryUsed() const {
    std::size_t bytes = glossary_->memoryUsed();
    bytes += (syllableEntries_.capacity() + syllableStart_.capacity() + tailEntries_.capacity()) *
             sizeof(std::int32_t);
    bytes += tailSlots_.capacity() * sizeof(TailSlot);
    bytes += stressPatterns_.capacity() * sizeof(StressPattern);
    return bytes;
}

}  // namespace prosody
