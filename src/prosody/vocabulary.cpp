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

constexpr std::size_t kFirstTailTableSize = 1024;

}  // namespace

const Vocabulary::TailSlot* Vocabulary::findTail(std::string_view tail, std::uint32_t hash) const {
    if (tailSlots_.empty()) return nullptr;
    const std::size_t mask = tailSlots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const TailSlot& slot = tailSlots_[i];
        if (slot.count == 0) return nullptr;
        if (slot.hash == hash && slot.length == tail.size()) {
            // The group's first entry ends in the slot's tail.
            const std::string_view entry = (*glossary_)[tailEntries_[slot.start]];
            if (entry.substr(entry.size() - slot.length) == tail) return &slot;
        }
    }
}

void Vocabulary::growTailTable() {
    std::vector<TailSlot> old = std::move(tailSlots_);
    tailSlots_.assign(old.size() * 2, TailSlot{});
    const std::size_t mask = tailSlots_.size() - 1;
    for (const TailSlot& slot : old) {
        if (slot.count == 0) continue;
        std::size_t i = slot.hash & mask;
        while (tailSlots_[i].count != 0) i = (i + 1) & mask;
        tailSlots_[i] = slot;
    }
}

Vocabulary::Vocabulary() : glossary_(std::make_unique<lexicon::Glossary>()) {}

Vocabulary::Vocabulary(lexicon::Glossary glossary)
    : glossary_(std::make_unique<lexicon::Glossary>(std::move(glossary))), exists_(true) {
    const lexicon::Glossary& list = *glossary_;
    const std::size_t n = list.size();
    std::vector<std::int32_t> syllables(n);
    std::vector<std::int32_t> groups(n);
    std::vector<std::int16_t> stresses(n);
    std::int32_t maxSyllables = 0;
    // The tail table: while it is built, a slot's `start` holds its group and
    // groupFirst the group's first entry. It grows with the tails found, kept
    // at most half full, from an eighth of the entries, about what a real
    // dictionary needs.
    std::vector<std::int32_t> groupFirst;
    tailSlots_.assign(std::max(kFirstTailTableSize, std::bit_ceil(n / 8 + 1)), TailSlot{});
    const auto buildTimeGroup = [&](std::string_view tail, std::uint32_t hash) -> std::int32_t {
        const std::size_t mask = tailSlots_.size() - 1;
        for (std::size_t k = hash & mask;; k = (k + 1) & mask) {
            const TailSlot& slot = tailSlots_[k];
            if (slot.count == 0) return -1;
            if (slot.hash == hash && slot.length == tail.size()) {
                const std::string_view first = list[groupFirst[static_cast<std::size_t>(slot.start)]];
                if (first.substr(first.size() - slot.length) == tail) return slot.start;
            }
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view entry = list[static_cast<std::int32_t>(i)];
        // One walk over the entry gives its syllables, the vowels before its
        // last stress mark and where that mark stands: the syllable count,
        // NumOfUd and the rhyme tail all follow from these.
        int vowels = 0;
        int vowelsBeforeMark = 0;
        std::size_t afterMark = 0;  // 0: no mark
        for (std::size_t k = 0; k < entry.size(); ++k) {
            const auto c = static_cast<unsigned char>(entry[k]);
            if (c == static_cast<unsigned char>(kStressMark)) {
                vowelsBeforeMark = vowels;
                afterMark = k + 1;
            }
            vowels += isVowel(c) ? 1 : 0;
        }
        // Saturated as Slogs saturates.
        syllables[i] = std::min(vowels, int{std::numeric_limits<std::int16_t>::max()});
        stresses[i] = static_cast<std::int16_t>(
            afterMark == 0 ? syllables[i] + 1
                           : syllables[i] - std::min(vowels - vowelsBeforeMark, syllables[i]) + 1);
        maxSyllables = std::max(maxSyllables, syllables[i]);
        const std::string_view tail =
            afterMark == 0 || afterMark == entry.size() ? entry : entry.substr(afterMark);
        const std::uint32_t hash = tailHash(tail);
        std::int32_t group = buildTimeGroup(tail, hash);
        if (group < 0) {
            if ((groupFirst.size() + 1) * 2 > tailSlots_.size()) growTailTable();
            group = static_cast<std::int32_t>(groupFirst.size());
            groupFirst.push_back(static_cast<std::int32_t>(i));
            const std::size_t mask = tailSlots_.size() - 1;
            std::size_t slot = hash & mask;
            while (tailSlots_[slot].count != 0) slot = (slot + 1) & mask;
            tailSlots_[slot] = TailSlot{hash, static_cast<std::uint32_t>(tail.size()), group, 1};
        }
        groups[i] = group;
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

    // The distinct patterns of syllables and stress, ordered by syllables:
    // from a grid of (count, stress) for ordinary words, by sorting when some
    // entry has so many vowels that the grid would be large.
    const auto width = static_cast<std::size_t>(maxSyllables) + 2;
    if (width <= 256) {
        std::vector<bool> seen(width * width, false);
        for (std::size_t i = 0; i < n; ++i) {
            seen[static_cast<std::size_t>(syllables[i]) * width +
                 static_cast<std::size_t>(stresses[i])] = true;
        }
        for (std::size_t cell = 0; cell < seen.size(); ++cell) {
            if (seen[cell]) {
                stressPatterns_.push_back({static_cast<std::int16_t>(cell / width),
                                           static_cast<std::int16_t>(cell % width)});
            }
        }
    } else {
        std::vector<std::uint32_t> keys(n);
        for (std::size_t i = 0; i < n; ++i) {
            keys[i] = static_cast<std::uint32_t>(syllables[i]) << 16 |
                      static_cast<std::uint32_t>(static_cast<std::uint16_t>(stresses[i]));
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const std::uint32_t key : keys) {
            stressPatterns_.push_back({static_cast<std::int16_t>(key >> 16),
                                       static_cast<std::int16_t>(key & 0xFFFF)});
        }
    }

    // Which budgets a mix of the available counts can make up.
    fillable_.assign(static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) + 1, false);
    fillable_[0] = true;
    std::vector<int> counts;
    for (int s = 1; s <= maxSyllables; ++s) {
        if (!bySyllables(s).empty()) counts.push_back(s);
    }
    for (std::size_t b = 1; b < fillable_.size(); ++b) {
        for (int c : counts) {
            if (static_cast<std::size_t>(c) > b) break;
            if (fillable_[b - static_cast<std::size_t>(c)]) {
                fillable_[b] = true;
                break;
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
    return budget >= 1 && static_cast<std::size_t>(budget) < fillable_.size() &&
           fillable_[static_cast<std::size_t>(budget)];
}

std::size_t Vocabulary::memoryUsed() const {
    std::size_t bytes = glossary_->memoryUsed();
    bytes += (syllableEntries_.capacity() + syllableStart_.capacity() + tailEntries_.capacity()) *
             sizeof(std::int32_t);
    bytes += tailSlots_.capacity() * sizeof(TailSlot);
    bytes += fillable_.capacity() / 8;
    bytes += stressPatterns_.capacity() * sizeof(StressPattern);
    return bytes;
}

}  // namespace prosody
