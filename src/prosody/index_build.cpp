#include "prosody/index_build.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    groupOf_ = std::make_unique_for_overwrite<std::uint32_t[]>(entries);
    firstTail_.clear();
    // A real dictionary has about a tail for every four entries; the table
    // doubles when that is not enough.
    table_ = tails::Table(tails::slotsFor(entries / 4));
}

void IndexBuild::entry(std::string_view entry, std::size_t readable) {
    if (count_ == 0) text_ = entry.data();
    const Shape shape = shapeIn(entry, readable);
    shapes_[count_] = {shape.syllables, shape.stressed};
    if (count_ >= kAhead) place(count_ - kAhead);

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
    for (std::size_t i = count_ > kAhead ? count_ - kAhead : 0; i < count_; ++i) place(i);
}

void IndexBuild::place(std::size_t entry) {
    const std::size_t w = entry % kAhead;
    const tails::Key key{waitingKey_[w], waitingLength_[w], waitingHome_[w]};
    const std::string_view tail(text_ + waitingTail_[w], key.length);
    const auto sameLong = [&](std::uint32_t group) {
        return std::string_view(text_ + firstTail_[group], key.length) == tail;
    };
    const tails::Slot* slot = &table_.find(key, sameLong);
    std::uint32_t group = slot->group;
    if (group == tails::kFree) {
        if (!tails::fits(firstTail_.size() + 1, table_.size())) {
            table_.resize(table_.size() * 2);
            slot = &table_.find(key, sameLong);
        }
        // Groups are numbered in the order their tails first appear.
        group = static_cast<std::uint32_t>(firstTail_.size());
        table_.put(*slot, key, group);
        firstTail_.push_back(waitingTail_[w]);
    }
    groupOf_[entry] = group;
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
    // The groups one after another, each in word-list order: a counting sort,
    // each group's count turned into the place of its next entry. Counted
    // here rather than during the walk, a loop of nothing else, so that many
    // of the counts' cache misses are on their way at once.
    const std::size_t groups = firstTail_.size();
    std::vector<std::uint32_t>().swap(firstTail_);
    std::vector<std::uint32_t> counts(groups, 0);
    for (std::size_t i = 0; i < count_; ++i) ++counts[groupOf_[i]];
    std::vector<std::uint32_t> starts(groups + 1);
    starts[0] = 0;
    for (std::size_t g = 0; g < groups; ++g) {
        starts[g + 1] = starts[g] + counts[g];
        counts[g] = starts[g];
    }
    auto entries = std::make_unique_for_overwrite<std::int32_t[]>(count_);
    for (std::size_t i = 0; i < count_; ++i)
        entries[counts[groupOf_[i]]++] = static_cast<std::int32_t>(i);
    groupOf_.reset();

    // The table the draws read: the smallest that holds the tails.
    const std::size_t fitted = tails::slotsFor(groups);
    if (table_.size() > 0 && fitted < table_.size()) table_.resize(fitted);
    return TailIndex(list, std::move(starts), std::move(entries), std::move(table_));
}

}  // namespace prosody
