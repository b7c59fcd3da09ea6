// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prosody/index_build.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "prosody/fresh_pages.h"
#include "prosody/syllables.h"

namespace prosody {
namespace {

// shapeOf's syllables and stress, and where in the entry its tail starts.
struct Shape {
    std::int16_t syllables;
    std::int16_t stressed;
    std::uint32_t tailStart;
};

Shape shapeOfAny(std::string_view entry) {
    const WordShape shape = shapeOf(entry);
    return {shape.syllables, shape.stressed,
            static_cast<std::uint32_t>(shape.tail.data() - entry.data())};
}

// The set bits of a 16-bit mask, computed inline: without the processor's
// own instruction, which a plain x86-64 build may not assume, std::popcount
// is a library call.
constexpr int bitsIn(std::uint32_t x) {
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return static_cast<int>((x + (x >> 8)) & 0x1Fu);
}

// The bytes isVowel takes for vowels, each looked for on its own below.
constexpr std::array<unsigned char, 10> kVowels = {0xE0, 0xE5, 0xE8, 0xEE, 0xF3,
                                                   0xFB, 0xFD, 0xFE, 0xFF, 0xB8};
static_assert([] {
    int vowels = 0;
    for (int c = 0; c < 256; ++c) vowels += isVowel(static_cast<unsigned char>(c)) ? 1 : 0;
    for (const unsigned char v : kVowels) {
        if (!isVowel(v)) return false;
    }
    return vowels == static_cast<int>(kVowels.size());
}());

// shapeOf for an entry with `readable` bytes from its first that may be
// read. An entry of at most 16 bytes with 16 readable is looked at in one
// step: a bit for each of its vowels and stress marks.
Shape shapeIn(std::string_view entry, std::size_t readable) {
#if defined(__SSE2__)
    if (entry.size() <= 16 && readable >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entry.data()));
        const auto is = [&](unsigned char c) {
            return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(c)));
        };
        __m128i vowels = is(kVowels[0]);
        for (std::size_t v = 1; v < kVowels.size(); ++v)
            vowels = _mm_or_si128(vowels, is(kVowels[v]));
        const std::uint32_t inEntry = (std::uint32_t{1} << entry.size()) - 1;
        const std::uint32_t vowelBits =
            static_cast<std::uint32_t>(_mm_movemask_epi8(vowels)) & inEntry;
        const std::uint32_t markBits = static_cast<std::uint32_t>(_mm_movemask_epi8(
                                           is(static_cast<unsigned char>(kStressMark)))) &
                                       inEntry;
        const auto syllables = static_cast<std::int16_t>(bitsIn(vowelBits));
        if (markBits == 0) return {syllables, static_cast<std::int16_t>(syllables + 1), 0};
        // The last mark counts; its tail is the rest of the entry, or the
        // whole entry when nothing follows the mark.
        const int mark = std::bit_width(markBits) - 1;
        const auto before =
            static_cast<std::int16_t>(bitsIn(vowelBits & ((std::uint32_t{1} << mark) - 1)));
        const auto after = static_cast<std::uint32_t>(mark + 1);
        return {syllables, static_cast<std::int16_t>(before + 1),
                after == entry.size() ? 0 : after};
    }
#endif
    (void)readable;
    return shapeOfAny(entry);
}

// The key of a tail that ends `end` bytes into the text: a short tail read
// as the 8 bytes that end where it ends, when there are 8 before its end.
tails::Key keyInText(std::string_view tail, std::size_t end, const char* text) {
    if constexpr (std::endian::native == std::endian::little) {
        if (tail.size() <= tails::kInlineBytes && !tail.empty() && end >= 8) {
            std::uint64_t word;
            std::memcpy(&word, text + end - 8, 8);
            return tails::keyWith(word >> (8 * (tails::kInlineBytes - tail.size())), tail.size());
        }
    }
    return tails::keyOf(tail);
}

}  // namespace

void IndexBuild::begin(std::size_t entries) {
    count_ = 0;
    shapes_ = std::make_unique_for_overwrite<EntryShape[]>(entries);
    faultInAtOnce(shapes_.get(), entries * sizeof(EntryShape));
    firstTail_.clear();
    inParts_ = entries > 0 && entries >= partsFrom_;
    if (inParts_) {
        beginParts(entries);
        return;
    }
    groupOf_ = std::make_unique_for_overwrite<std::uint32_t[]>(entries);
    faultInAtOnce(groupOf_.get(), entries * sizeof(std::uint32_t));
    // A real dictionary has about a tail for every four entries; the table
    // doubles when that is not enough.
    table_ = tails::Table(tails::slotsFor(entries / 4));
}

void IndexBuild::beginParts(std::size_t entries) {
    groupOf_.reset();
    // The table is made once the walk has told its size; until then the
    // walk's requests for slots go to a table of none.
    table_ = tails::Table(tails::slotsFor(0));
    const std::size_t parts = std::bit_ceil(std::max<std::size_t>(entries / kPartEntries, 4));
    partShift_ = 64 - std::countr_zero(parts);
    // Each part leaves less than one run unfilled.
    store_ = std::make_unique_for_overwrite<Keyed[]>(entries + parts * kRun);
    storeUsed_ = 0;
    runs_.assign(parts, {});
    partNext_.assign(parts, 0);
    partCount_.assign(parts, 0);
    sample_.fill(0);
    starts_.clear();
}

[[gnu::always_inline]] inline std::uint32_t IndexBuild::groupFor(const tails::Key& key,
                                                                 std::uint32_t tailAt) {
    const std::string_view tail(text_ + tailAt, key.length);
    const auto sameLong = [&](std::uint32_t group) {
        return std::string_view(text_ + firstTail_[group], key.length) == tail;
    };
    const tails::Slot* slot = &table_.find(key, sameLong);
    if (slot->group != tails::kFree) return slot->group;
    if (!tails::fits(firstTail_.size() + 1, table_.size())) {
        table_.resize(table_.size() * 2);
        slot = &table_.find(key, sameLong);
    }
    // Groups are numbered in the order their tails are first placed.
    const auto group = static_cast<std::uint32_t>(firstTail_.size());
    table_.put(*slot, key, group);
    firstTail_.push_back(tailAt);
    return group;
}

void IndexBuild::entry(std::string_view entry, std::size_t readable) {
    if (count_ == 0) text_ = entry.data();
    const Shape shape = shapeIn(entry, readable);
    shapes_[count_] = {shape.syllables, shape.stressed};
    if (count_ >= kAhead) settle(count_ - kAhead);

    const std::string_view tail = entry.substr(shape.tailStart);
    const auto tailAt = static_cast<std::size_t>(tail.data() - text_);
    const tails::Key key = keyInText(tail, tailAt + tail.size(), text_);
    const std::size_t w = count_ % kAhead;
    waitingKey_[w] = key.key;
    waitingHome_[w] = key.home;
    waitingLength_[w] = key.length;
    waitingTail_[w] = static_cast<std::uint32_t>(tailAt);
    table_.prefetch(key);
    ++count_;
}

void IndexBuild::end() {
    for (std::size_t i = count_ > kAhead ? count_ - kAhead : 0; i < count_; ++i) settle(i);
    if (inParts_) buildParts();
}

void IndexBuild::settle(std::size_t entry) {
    if (inParts_) {
        keep(entry);
        return;
    }
    const std::size_t w = entry % kAhead;
    groupOf_[entry] =
        groupFor({waitingKey_[w], waitingLength_[w], waitingHome_[w]}, waitingTail_[w]);
}

void IndexBuild::keep(std::size_t entry) {
    const std::size_t w = entry % kAhead;
    const auto part = static_cast<std::size_t>(waitingHome_[w] >> partShift_);
    if (part == 0) sampled(waitingHome_[w]);
    if (partCount_[part] % kRun == 0) {
        partNext_[part] = storeUsed_;
        runs_[part].push_back(storeUsed_);
        storeUsed_ += kRun;
    }
    ++partCount_[part];
    store_[partNext_[part]++] = {static_cast<std::uint32_t>(waitingKey_[w]),
                                 static_cast<std::uint32_t>(waitingKey_[w] >> 32),
                                 waitingLength_[w], waitingTail_[w],
                                 static_cast<std::uint32_t>(entry)};
}

void IndexBuild::sampled(std::uint64_t home) {
    const auto bit =
        static_cast<std::size_t>(home >> (partShift_ - kSampleBits)) & (kSampleSize - 1);
    sample_[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

std::size_t IndexBuild::sampledTails() const {
    // Linear counting: n distinct tails leave about m e^(-n/m) of the m bits
    // clear.
    std::size_t clear = 0;
    for (const std::uint64_t word : sample_)
        clear += 64 - static_cast<std::size_t>(std::popcount(word));
    if (clear == 0) return partCount_[0];
    const double m = kSampleSize;
    const double n = -m * std::log(static_cast<double>(clear) / m);
    return std::min<std::size_t>(static_cast<std::size_t>(n + 0.5), partCount_[0]);
}

template <typename Visit>
void IndexBuild::forEachKept(std::size_t part, Visit visit) const {
    std::size_t left = partCount_[part];
    for (const std::size_t run : runs_[part]) {
        const std::size_t n = std::min(left, kRun);
        for (std::size_t r = 0; r < n; ++r) visit(store_[run + r]);
        left -= n;
    }
}

template <typename ForEachEntry>
std::uint32_t IndexBuild::layOut(std::span<const std::uint32_t> groupOf, std::size_t groups,
                                 std::uint32_t laidOut, ForEachEntry forEachEntry,
                                 std::vector<std::uint32_t>& next) {
    next.assign(groups, 0);
    for (const std::uint32_t g : groupOf) ++next[g];
    for (std::uint32_t& n : next) {
        starts_.push_back(laidOut);
        laidOut += std::exchange(n, laidOut);
    }
    std::size_t k = 0;
    forEachEntry([&](std::uint32_t entry) {
        entries_[next[groupOf[k++]]++] = static_cast<std::int32_t>(entry);
    });
    return laidOut;
}

void IndexBuild::buildParts() {
    const std::size_t parts = runs_.size();
    // Sized once for the tails the first part's sample foretells, with a
    // little room for the others' spread about it; grown only when the parts
    // placed so far foretell more. A table too small from the start would
    // not merely grow: each part would overfill its stretch and spill into
    // the next, and the spills would pile up part after part.
    const std::size_t foretold = std::min(sampledTails() * parts, count_);
    table_ = tails::Table(tails::slotsFor(foretold + foretold / 32));
    firstTail_.reserve(foretold + foretold / 32);
    starts_.reserve(foretold + foretold / 32 + 1);
    entries_ = std::make_unique_for_overwrite<std::int32_t[]>(count_);
    std::vector<std::uint32_t> groupOf;  // each of a part's entries' group, from the part's first
    std::vector<std::uint32_t> next;     // where each of a part's groups takes its next entry
    std::uint32_t laidOut = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        if (part > 0) {
            const std::size_t expected = firstTail_.size() * parts / part;
            if (!tails::fits(expected, table_.size())) table_.resize(tails::slotsFor(expected));
        }
        placePart(part, groupOf);
        // The part's groups after the entries of the parts before.
        laidOut = layOut(
            groupOf, firstTail_.size() - starts_.size(), laidOut,
            [&](auto put) { forEachKept(part, [&](const Keyed& kept) { put(kept.entry); }); },
            next);
    }
    starts_.push_back(laidOut);
    store_.reset();
    runs_.clear();
}

void IndexBuild::placePart(std::size_t part, std::vector<std::uint32_t>& groupOf) {
    const auto first = static_cast<std::uint32_t>(firstTail_.size());
    groupOf.resize(partCount_[part]);
    // As in the walk, each record's slot is asked for kAhead records before
    // the record is placed.
    struct Waiting {
        tails::Key key;
        std::uint32_t tail;
    };
    std::array<Waiting, kAhead> waiting{};
    const auto place = [&](std::size_t k) {
        const Waiting& w = waiting[k % kAhead];
        groupOf[k] = groupFor(w.key, w.tail) - first;
    };
    std::size_t k = 0;
    forEachKept(part, [&](const Keyed& kept) {
        if (k >= kAhead) place(k - kAhead);
        Waiting& w = waiting[k % kAhead];
        w = {tails::keyWith((std::uint64_t{kept.keyHigh} << 32) | kept.keyLow, kept.length),
             kept.tail};
        table_.prefetch(w.key);
        ++k;
    });
    for (std::size_t i = k > kAhead ? k - kAhead : 0; i < k; ++i) place(i);
}

void IndexBuild::walk(const lexicon::Glossary& list) {
    const std::string_view text = list.text();
    begin(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string_view e = list[static_cast<std::int32_t>(i)];
        entry(e, static_cast<std::size_t>(text.data() + text.size() - e.data()));
    }
    end();
}

lexicon::LoadResult IndexBuild::load(const std::filesystem::path& path, lexicon::FileKinds kinds) {
    return lexicon::loadDictionary(path, *this, kinds);
}

TailIndex IndexBuild::tailIndex(const lexicon::Glossary& list) {
    const std::size_t groups = firstTail_.size();
    std::vector<std::uint32_t>().swap(firstTail_);
    if (!inParts_) {
        // The groups one after another, each in word-list order. Counted here
        // rather than during the walk, a loop of nothing else, so that many
        // of the counts' cache misses are on their way at once.
        entries_ = std::make_unique_for_overwrite<std::int32_t[]>(count_);
        faultInAtOnce(entries_.get(), count_ * sizeof(std::int32_t));
        starts_.clear();
        starts_.reserve(groups + 1);
        std::vector<std::uint32_t> next;
        const std::uint32_t end = layOut(
            {groupOf_.get(), count_}, groups, 0,
            [this](auto put) {
                for (std::size_t i = 0; i < count_; ++i) put(static_cast<std::uint32_t>(i));
            },
            next);
        starts_.push_back(end);
        groupOf_.reset();
    }
    // The table the draws read: the smallest that holds the tails.
    const std::size_t fitted = tails::slotsFor(groups);
    if (fitted < table_.size()) table_.resize(fitted);
    return TailIndex(list, std::move(starts_), std::move(entries_), std::move(table_));
}

}  // namespace prosody
