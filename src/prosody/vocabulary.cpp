#include "prosody/vocabulary.h"

#include <algorithm>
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

}  // namespace

Vocabulary::Vocabulary() : glossary_(std::make_unique<lexicon::Glossary>()) {}

Vocabulary::Vocabulary(lexicon::Glossary glossary)
    : glossary_(std::make_unique<lexicon::Glossary>(std::move(glossary))), exists_(true) {
    const lexicon::Glossary& list = *glossary_;
    const std::size_t n = list.size();
    std::vector<std::int32_t> syllables(n);
    std::vector<std::int32_t> groups(n);
    std::vector<std::int16_t> stresses(n);
    std::int32_t maxSyllables = 0;
    // tails_ grows as tails are found: a bucket array sized for the entries
    // would be far larger than the tails need and slow every lookup.
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view entry = list[static_cast<std::int32_t>(i)];
        syllables[i] = Slogs(entry);
        // NumOfUd(entry), with the count of the whole entry already made.
        stresses[i] = static_cast<std::int16_t>(syllables[i] - Slogs(Aftersign(entry, kStressMark)) + 1);
        maxSyllables = std::max(maxSyllables, syllables[i]);
        const auto [it, added] =
            tails_.try_emplace(rhymeTail(entry), static_cast<std::int32_t>(tails_.size()));
        groups[i] = it->second;
    }
    groupByKey(syllables, static_cast<std::size_t>(maxSyllables) + 1, syllableStart_,
               syllableEntries_);
    groupByKey(groups, tails_.size(), tailStart_, tailEntries_);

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
    const auto it = tails_.find(rhymeTail(word));
    if (it == tails_.end()) return {};
    const auto g = static_cast<std::size_t>(it->second);
    return std::span<const std::int32_t>(tailEntries_)
        .subspan(static_cast<std::size_t>(tailStart_[g]),
                 static_cast<std::size_t>(tailStart_[g + 1] - tailStart_[g]));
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
    bytes += (syllableEntries_.capacity() + syllableStart_.capacity() + tailEntries_.capacity() +
              tailStart_.capacity()) *
             sizeof(std::int32_t);
    // Each map node holds the key, the value, a next pointer and the cached hash.
    bytes += tails_.size() * (sizeof(std::string_view) + 2 * sizeof(void*) + sizeof(std::int32_t)) +
             tails_.bucket_count() * sizeof(void*);
    bytes += fillable_.capacity() / 8;
    bytes += stressPatterns_.capacity() * sizeof(StressPattern);
    return bytes;
}

}  // namespace prosody
