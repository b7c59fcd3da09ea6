// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The build of a vocabulary's index: one walk over the entries, as the
// dictionary reader splits them off or over a list already read. Each
// entry's syllables, stress and rhyme tail are worked out while its bytes
// are at hand, and its tail is placed in the tail table a few entries later,
// once the table's slot has been fetched. The groups and their layout follow
// when the walk is done.
//
// entry -> shape (syllables, stress, tail) -> tail key -> slot fetched
//       -> placed kAhead entries later: the entry's group
// after the walk: groups laid out by a counting sort (TailIndex); the
// syllable groups by the vocabulary from the shapes.
//
// A list of many entries, whose tail table would be far larger than any
// cache, is built in parts instead: each entry's tail key, once it has
// waited as above, is kept by one of a few hundred parts, chosen by the top
// bits of its hash; after the walk each part in turn places its tails, all
// in the one stretch of the table those bits name, small enough to stay in
// the cache, and lays out its own groups after the previous part's. The
// groups are those a build in one go makes, their entries in the same
// order; only their numbers differ, and nothing outside the index sees them.
//
// entry -> shape -> tail key -> waits kAhead entries -> kept by its part
// after the walk, part by part: tails placed -> the part's groups laid out

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "lexicon/dictionary_file.h"
#include "lexicon/glossary.h"
#include "prosody/tail_index.h"
#include "prosody/tail_table.h"

namespace prosody {

// An entry's syllables and stressed syllable (Slogs and NumOfUd).
struct EntryShape {
    std::int16_t syllables;
    std::int16_t stressed;
};

// A lexicon::EntrySink: begin, entry and end are the reader's calls.
class IndexBuild {
public:
    // Lists of `partsFrom` entries or more are built in parts.
    static constexpr std::size_t kPartsFrom = std::size_t{1} << 21;
    explicit IndexBuild(std::size_t partsFrom = kPartsFrom) : partsFrom_(partsFrom) {}
    IndexBuild(const IndexBuild&) = delete;
    IndexBuild& operator=(const IndexBuild&) = delete;

    // Room for `entries` entries (at most that many follow).
    void begin(std::size_t entries);
    // The next entry, with `readable` bytes from its first that may be read.
    void entry(std::string_view entry, std::size_t readable);
    // After the last entry.
    void end();

    // Walks the entries of `list`.
    void walk(const lexicon::Glossary& list);
    // Reads the dictionary file at `path` (of the `kinds` allowed), walking
    // its entries as they are split off (lexicon::loadDictionary).
    lexicon::LoadResult load(const std::filesystem::path& path, lexicon::FileKinds kinds);

    // Entries walked.
    std::size_t entries() const { return count_; }
    // Each entry's shape, in list order (taken once).
    std::unique_ptr<EntryShape[]> takeShapes() { return std::move(shapes_); }
    // The tail groups of `list`, the list whose entries were walked, laid
    // out; what the walk kept for them is let go.
    TailIndex tailIndex(const lexicon::Glossary& list);

private:
    // An entry's tail is placed kAhead entries after its slot was asked for,
    // so that the slots of several entries are on their way at once.
    static constexpr std::size_t kAhead = 16;

    // An entry's tail key as its part keeps it, four-byte fields so that
    // the records lie 20 bytes apart.
    struct Keyed {
        std::uint32_t keyLow, keyHigh;
        std::uint32_t length;
        std::uint32_t tail;  // where the tail lies in the text
        std::uint32_t entry;
    };
    // A part's keys lie in runs of kRun records, taken from one store as the
    // part fills.
    static constexpr std::size_t kRun = 512;
    // At most this many entries in each part, and at least half as many:
    // the table's stretch for a part's tails, and the part's groups as they
    // are laid out, then stay within the processor's caches.
    static constexpr std::size_t kPartEntries = std::size_t{1} << 15;
    // The first part's tails each set a bit of a sample of kSampleSize bits,
    // named by the bits of their hash below the part's, from which their
    // number is told before the table is made.
    static constexpr int kSampleBits = 16;
    static constexpr std::size_t kSampleSize = std::size_t{1} << kSampleBits;

    // The group of the tail of key `key` at `tailAt`, a new one when the
    // table has none. Inlined into both loops that place tails.
    std::uint32_t groupFor(const tails::Key& key, std::uint32_t tailAt);

    void beginParts(std::size_t entries);
    // Entry `entry`'s waiting tail placed (in one go) or kept by its part.
    void settle(std::size_t entry);
    // Kept apart from settle, so that placing in one go stays as lean.
    void keep(std::size_t entry);
    // Notes the hash `home` of a tail of the first part in the sample.
    void sampled(std::uint64_t home);
    // About how many distinct tails the first part has.
    std::size_t sampledTails() const;
    // Calls `visit` with each record of part `part`, in the order they came.
    template <typename Visit>
    void forEachKept(std::size_t part, Visit visit) const;
    void buildParts();
    // Places part `part`'s tails: each record's group, from the part's first.
    void placePart(std::size_t part, std::vector<std::uint32_t>& groupOf);
    // Lays out `groups` groups from entry `laidOut` on, each group's
    // entries in the order `forEachEntry` hands them over, the k-th of them
    // being in group groupOf[k]: a counting sort, each group's count turned
    // into the place of its next entry. Adds each group's start to starts_;
    // where the next group would start. `next` is room for the counts.
    template <typename ForEachEntry>
    std::uint32_t layOut(std::span<const std::uint32_t> groupOf, std::size_t groups,
                         std::uint32_t laidOut, ForEachEntry forEachEntry,
                         std::vector<std::uint32_t>& next);

    std::size_t partsFrom_;
    bool inParts_ = false;
    std::size_t count_ = 0;
    const char* text_ = nullptr;  // where the walked entries lie, one after another
    std::unique_ptr<EntryShape[]> shapes_;
    std::unique_ptr<std::uint32_t[]> groupOf_;  // each entry's group
    std::vector<std::uint32_t> firstTail_;      // where each group's first tail lies in the text
    tails::Table table_;

    // Built in parts: the parts' records, each part's runs and where its
    // next record goes.
    int partShift_ = 64;  // a tail's part is its hash shifted by this
    std::unique_ptr<Keyed[]> store_;
    std::size_t storeUsed_ = 0;
    std::vector<std::vector<std::uint32_t>> runs_;  // each part's runs, by first record
    std::vector<std::uint32_t> partNext_;           // each part's next record in the store
    std::vector<std::uint32_t> partCount_;          // each part's records
    std::array<std::uint64_t, kSampleSize / 64> sample_{};

    // The groups laid out: where each one's entries start, then the end;
    // the entries, group after group.
    std::vector<std::uint32_t> starts_;
    std::unique_ptr<std::int32_t[]> entries_;

    // The tails waiting to be placed, field by field: entry i waits at i % kAhead.
    std::array<std::uint64_t, kAhead> waitingKey_{};
    std::array<std::uint64_t, kAhead> waitingHome_{};
    std::array<std::uint32_t, kAhead> waitingLength_{};
    std::array<std::uint32_t, kAhead> waitingTail_{};  // where the tail lies in the text
};

}  // namespace prosody
