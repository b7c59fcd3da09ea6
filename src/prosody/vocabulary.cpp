// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prosody/vocabulary.h"

#include <algorithm>
#include <array>

#include "prosody/fresh_pages.h"
#include "prosody/index_build.h"
#include "prosody/syllables.h"

namespace prosody {
namespace {

// The distinct patterns of syllables and stress among the entries, counted.
// The usual ones (under 64 syllables) are counted in a table, the rest listed.
class PatternSet {
public:
    void add(std::int16_t syllables, std::int16_t stressed) {
        // Both numbers are tested because the stress can be one more than the syllables: 63
        // syllables without a usable mark give stress 64, which goes to the list. A counted
        // pattern sits at syllables * 64 + stressed, so 3 and 2 land at 194.
        if (syllables < kCounted && stressed < kCounted) {
            ++counted_[static_cast<std::size_t>(syllables) * kCounted +
                       static_cast<std::size_t>(stressed)];
        } else {
            rare_.push_back({syllables, stressed, 1});
        }
    }

    // Each pattern once, by syllables, then stress.
    std::vector<StressPattern> sorted() const {
        std::vector<StressPattern> patterns = rare_;
        for (int s = 0; s < kCounted; ++s) {
            for (int stressed = 0; stressed < kCounted; ++stressed) {
                const std::int32_t entries =
                    counted_[static_cast<std::size_t>(s * kCounted + stressed)];
                if (entries > 0) {
                    patterns.push_back({static_cast<std::int16_t>(s),
                                        static_cast<std::int16_t>(stressed), entries});
                }
            }
        }
        const auto order = [](StressPattern a, StressPattern b) {
            return a.syllables != b.syllables ? a.syllables < b.syllables : a.stressed < b.stressed;
        };
        std::sort(patterns.begin(), patterns.end(), order);
        // The rare ones come one an entry: one pattern each, their entries summed.
        std::vector<StressPattern> distinct;
        // Relies on the sort above: equal patterns are now neighbours, so comparing with the last
        // one kept is enough to merge them.
        for (const StressPattern p : patterns) {
            if (!distinct.empty() && distinct.back().syllables == p.syllables &&
                distinct.back().stressed == p.stressed) {
                distinct.back().entries += p.entries;
            } else {
                distinct.push_back(p);
            }
        }
        return distinct;
    }

private:
    static constexpr int kCounted = 64;
    std::vector<std::int32_t> counted_ = std::vector<std::int32_t>(kCounted * kCounted, 0);
    std::vector<StressPattern> rare_;
};

}  // namespace

Vocabulary::Vocabulary() : glossary_(std::make_unique<lexicon::Glossary>()) {}

// The list moves to the heap before the walk and the layout, because the tail index keeps a
// pointer to it; moving the Vocabulary later moves only the owning pointer.
Vocabulary::Vocabulary(lexicon::Glossary glossary)
    : glossary_(std::make_unique<lexicon::Glossary>(std::move(glossary))), exists_(true) {
    IndexBuild build;
    build.walk(*glossary_);
    layOut(build);
}

Vocabulary::Vocabulary(lexicon::Glossary glossary, IndexBuild& build)
    : glossary_(std::make_unique<lexicon::Glossary>(std::move(glossary))), exists_(true) {
    layOut(build);
}

void Vocabulary::layOut(IndexBuild& build) {
    const std::size_t n = build.entries();
    // The tail groups first, so that what the walk kept for them is let go
    // before the syllable groups take their room.
    tails_ = build.tailIndex(*glossary_);
    const std::unique_ptr<EntryShape[]> shapes = build.takeShapes();

    std::vector<std::uint32_t> perCount;  // entries of each syllable count
    PatternSet patterns;
    for (std::size_t i = 0; i < n; ++i) {
        const auto count = static_cast<std::size_t>(shapes[i].syllables);
        // Grows to the largest count met; counts that no entry has stay 0 and become empty groups.
        if (count >= perCount.size()) perCount.resize(count + 1, 0);
        ++perCount[count];
        patterns.add(shapes[i].syllables, shapes[i].stressed);
    }
    stressPatterns_ = patterns.sorted();

    // The entries grouped by syllable count, each count in word-list order:
    // a counting sort.
    syllableStart_.assign(perCount.size() + 1, 0);
    // Running sums: perCount {0, 2, 1} gives starts {0, 0, 2, 3}. The last one is the number of
    // entries, which memoryUsed reads back.
    for (std::size_t s = 0; s < perCount.size(); ++s)
        syllableStart_[s + 1] = syllableStart_[s] + perCount[s];
    // The next free place in each group, without the closing total. An empty list still has the
    // single start 0, so end() - 1 is valid.
    std::vector<std::uint32_t> next(syllableStart_.begin(), syllableStart_.end() - 1);
    syllableEntries_ = std::make_unique_for_overwrite<std::int32_t[]>(n);
    syllableStress_ = std::make_unique_for_overwrite<std::int16_t[]>(n);
    faultInAtOnce(syllableEntries_.get(), n * sizeof(std::int32_t));
    faultInAtOnce(syllableStress_.get(), n * sizeof(std::int16_t));
    // Walking the entries in ascending order is what keeps each group in word-list order. The
    // entry and its stress go to the same place in both arrays, which drawBySyllables relies on.
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t at = next[static_cast<std::size_t>(shapes[i].syllables)]++;
        syllableEntries_[at] = static_cast<std::int32_t>(i);
        syllableStress_[at] = shapes[i].stressed;
    }
}

std::span<const std::int32_t> Vocabulary::bySyllables(int syllables) const {
    // Count s needs both start s and start s + 1. Before a list is loaded there are no starts at
    // all, and this test covers that case as well.
    if (syllables < 0 || static_cast<std::size_t>(syllables) + 1 >= syllableStart_.size())
        return {};
    const auto s = static_cast<std::size_t>(syllables);
    return {syllableEntries_.get() + syllableStart_[s], syllableStart_[s + 1] - syllableStart_[s]};
}

std::span<const std::int32_t> Vocabulary::rhymeCandidates(std::string_view word) const {
    return tails_.find(rhymeTail(word));
}

std::span<const RhymeLead> Vocabulary::rhymeLeads(std::string_view word) const {
    const auto candidates = rhymeCandidates(word);
    if (candidates.size() <= kLeadsAbove || candidates.size() > kRhymeCapacity) return {};
    // Groups do not overlap, so the address of a group's first candidate names it, and it stays
    // the same when the Vocabulary is moved. A new key begins with a null pointer, filled below;
    // the leads are an array of their own, so the returned span outlives a rehash of the map.
    std::unique_ptr<RhymeLead[]>& leads = leads_[candidates.data()];
    if (!leads) {
        leads = std::make_unique<RhymeLead[]>(candidates.size());
        for (std::size_t k = 0; k < candidates.size(); ++k)
            leads[k] = rhymeLeadOf((*glossary_)[candidates[k]]);
        leadsKept_ += candidates.size();
    }
    return {leads.get(), candidates.size()};
}

std::string_view Vocabulary::FindSlLen(std::int16_t Slog, RandomSource& random) const {
    return drawBySyllables(Slog, random).word;
}

WordDraws::Drawn Vocabulary::drawBySyllables(std::int16_t Slog, RandomSource& random) const {
    // More than 1000 candidates: the draw is among all of them.
    const auto candidates = bySyllables(Slog);
    // Drawn before the test for candidates, so that an empty group also uses up one number and
    // later draws stay in step. With no candidates the stress is that of an empty word: 0 + 1 = 1.
    const float r = random.draw();
    if (candidates.empty()) return {{}, NumOfUd({})};
    const std::size_t pick = scaledIndex(r, candidates.size());
    const auto s = static_cast<std::size_t>(Slog);
    // pick counts from the start of the group, while syllableStress_ spans all the groups, so the
    // group's start is added.
    return {(*glossary_)[candidates[pick]], syllableStress_[syllableStart_[s] + pick]};
}

std::string_view Vocabulary::FindRifm(std::string_view word, RandomSource& random) const {
    if (!exists_) return kUnexpectedError;
    const auto candidates = tails_.find(rhymeTail(word));
    // Both failures return before the draw and leave the random sequence untouched. Exactly 1001
    // candidates still pass.
    if (candidates.size() > kRhymeCapacity) return kUnexpectedError;
    const float r = random.draw();
    if (candidates.empty()) return {};
    // With 3 candidates, r = 0.5 gives floor(1.5) = 1, the second of them.
    return (*glossary_)[candidates[scaledIndex(r, candidates.size())]];
}

bool Vocabulary::hasSyllableCount(int syllables) const { return !bySyllables(syllables).empty(); }

std::vector<char> Vocabulary::fillableBudgets(int upTo) const {
    if (upTo < 0) return {};
    std::vector<int> counts;  // the syllable counts (1 or more) that entries have
    // Count 0 is left out, as it adds nothing to a sum. The list comes out ascending, which the
    // break below needs.
    for (int s = 1; s <= upTo && static_cast<std::size_t>(s) + 1 < syllableStart_.size(); ++s) {
        if (hasSyllableCount(s)) counts.push_back(s);
    }
    std::vector<char> fillable(static_cast<std::size_t>(upTo) + 1, 0);
    fillable[0] = 1;
    // Each sum is built from a smaller one, so by the time b is reached its own mark is final.
    // Counts {2, 3} with upTo 4: 0 marks 2 and 3, 1 is skipped, 2 marks 4, so all but 1 can be
    // filled.
    for (int b = 0; b < upTo; ++b) {
        if (!fillable[static_cast<std::size_t>(b)]) continue;
        for (const int c : counts) {
            if (b + c > upTo) break;
            fillable[static_cast<std::size_t>(b + c)] = 1;
        }
    }
    return fillable;
}

std::size_t Vocabulary::memoryUsed() const {
    std::size_t bytes = glossary_->memoryUsed();
    bytes += syllableStart_.capacity() * sizeof(std::uint32_t);
    // The last start is the length of both syllable arrays, which carry no size themselves.
    bytes += (syllableStart_.empty() ? 0 : syllableStart_.back()) *
             (sizeof(std::int32_t) + sizeof(std::int16_t));
    bytes += tails_.memoryUsed();
    bytes += stressPatterns_.capacity() * sizeof(StressPattern);
    bytes += leadsKept_ * sizeof(RhymeLead);
    return bytes;
}

lexicon::LoadResult loadVocabulary(const std::filesystem::path& path, Vocabulary& vocabulary,
                                   lexicon::FileKinds kinds) {
    IndexBuild build;
    lexicon::LoadResult result = build.load(path, kinds);
    // The new Vocabulary is complete before the assignment replaces the old one. Views and spans
    // taken from the old list end here.
    if (result.ok()) vocabulary = Vocabulary(std::move(result.glossary), build);
    return result;
}

}  // namespace prosody
