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

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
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
    IndexBuild() = default;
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

    void place(std::size_t entry);

    std::size_t count_ = 0;
    const char* text_ = nullptr;  // where the walked entries lie, one after another
    std::unique_ptr<EntryShape[]> shapes_;
    std::unique_ptr<std::uint32_t[]> groupOf_;  // each entry's group
    std::vector<std::uint32_t> firstTail_;      // where each group's first tail lies in the text
    tails::Table table_;

    // The tails waiting to be placed, field by field: entry i waits at i % kAhead.
    std::array<std::uint64_t, kAhead> waitingKey_{};
    std::array<std::uint64_t, kAhead> waitingHome_{};
    std::array<std::uint32_t, kAhead> waitingLength_{};
    std::array<std::uint32_t, kAhead> waitingTail_{};  // where the tail lies in the text
};

}  // namespace prosody
