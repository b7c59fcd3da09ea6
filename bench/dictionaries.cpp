// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionaries.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "lexicon/dictionary_file.h"

namespace bench {
namespace {

// A small generator whose sequence is fixed by its seed on every platform.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0 .. bound - 1 (the bias is negligible for small bounds).
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }

private:
    std::uint64_t state_;
};

// Windows-1251 bytes of а е и о у ы э ю я ё and of twenty consonants.
constexpr std::array<char, 10> kVowels = {'\xE0', '\xE5', '\xE8', '\xEE', '\xF3',
                                          '\xFB', '\xFD', '\xFE', '\xFF', '\xB8'};
constexpr std::array<char, 20> kConsonants = {
    '\xE1', '\xE2', '\xE3', '\xE4', '\xE6', '\xE7', '\xEA', '\xEB', '\xEC', '\xED',
    '\xEF', '\xF0', '\xF1', '\xF2', '\xF4', '\xF5', '\xF6', '\xF7', '\xF8', '\xF9'};
// Word endings after the last vowel: none, a consonant, й or ь after one.
constexpr std::array<std::string_view, 4> kCodas = {"", "\xED", "\xE9", "\xF2\xFC"};

constexpr std::size_t kTails = 2000;
constexpr int kMaxSyllables = 8;

struct Tail {
    std::string text;  // starts with the stressed vowel
    int syllables;
};

// 2,000 distinct rhyme tails: a stressed vowel, up to two unstressed
// consonant-vowel syllables, an optional ending. Tails that share their last
// syllable make a rhyme family in the ear; the program only compares tails.
std::vector<Tail> makeTails(SplitMix& random) {
    std::vector<Tail> tails;
    std::set<std::string> seen;
    while (tails.size() < kTails) {
        Tail tail{std::string(1, kVowels[random.below(kVowels.size())]), 1};
        const int extra = static_cast<int>(random.below(3));
        for (int s = 0; s < extra; ++s) {
            tail.text += kConsonants[random.below(kConsonants.size())];
            tail.text += kVowels[random.below(kVowels.size())];
        }
        tail.syllables += extra;
        tail.text += kCodas[random.below(kCodas.size())];
        if (seen.insert(tail.text).second) tails.push_back(std::move(tail));
    }
    return tails;
}

std::map<Dictionary, std::filesystem::path>& madePaths() {
    static std::map<Dictionary, std::filesystem::path> paths;
    return paths;
}

void removeMadeFiles() {
    std::error_code ec;
    for (const auto& [dictionary, path] : madePaths()) std::filesystem::remove(path, ec);
}

// Distinct tails in the default dictionary by their length in bytes, 1 to
// 15 (the few longer ones counted as 15).
constexpr std::array<std::size_t, 15> kTailLengths = {
    10, 190, 1067, 5074, 7943, 7810, 7601, 4799, 2881, 1470, 558, 200, 73, 13, 8};

bool isVowelByte(char c) {
    for (const char v : kVowels) {
        if (v == c) return true;
    }
    return false;
}

// A tail of `length` bytes: the stressed vowel, then consonants and vowels,
// never two vowels running.
std::string shapedTail(SplitMix& random, std::size_t length) {
    std::string tail(1, kVowels[random.below(kVowels.size())]);
    while (tail.size() < length) {
        const bool vowel = !isVowelByte(tail.back()) && random.below(5) < 3;
        tail += vowel ? kVowels[random.below(kVowels.size())]
                      : kConsonants[random.below(kConsonants.size())];
    }
    return tail;
}

}  // namespace

std::string_view name(Dictionary dictionary) {
    switch (dictionary) {
        case Dictionary::Default:
            return "default";
        case Dictionary::Synthetic1m:
            return "synthetic1m";
        case Dictionary::Shaped1m:
            return "shaped1m";
        case Dictionary::Shaped10m:
            return "shaped10m";
    }
    return "unknown";
}

std::string benchmarkName(std::string_view base, Dictionary dictionary) {
    std::string full(base);
    full += '/';
    full += name(dictionary);
    return full;
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

std::string syntheticDictionaryBytes() {
    SplitMix random(20240611);
    const std::vector<Tail> tails = makeTails(random);
    std::vector<std::size_t> used(tails.size(), 0);

    std::string bytes;
    bytes.reserve(kSyntheticEntries * 16);
    for (std::size_t i = 0; i < kSyntheticEntries; ++i) {
        // A random tail that still has room; its neighbours when it is full.
        std::size_t t = random.below(tails.size());
        while (used[t] >= kSyntheticTailLimit) t = (t + 1) % tails.size();
        ++used[t];
        const Tail& tail = tails[t];
        // Unstressed syllables before the stress: 0 .. 8 - tail syllables, so
        // a word has 1 to 8 syllables and its stress falls on any of them.
        const auto before =
            random.below(static_cast<std::size_t>(kMaxSyllables - tail.syllables) + 1);
        if (random.below(4) == 0) bytes += kConsonants[random.below(kConsonants.size())];
        for (std::size_t s = 0; s < before; ++s) {
            bytes += kVowels[random.below(kVowels.size())];
            bytes += kConsonants[random.below(kConsonants.size())];
        }
        bytes += '!';
        bytes += tail.text;
        if (i + 1 == kSyntheticEntries) bytes += '@';
        bytes += "\r\n";
    }
    return bytes;
}

std::string shapedDictionaryBytes(std::size_t entries) {
    SplitMix random(20251223);
    constexpr std::size_t kCrowded = 1001;

    // Group sizes by rank: 3141 / (rank + 1)^0.55, at most 1001, until the
    // sizes make up all the entries: for 1,000,000 entries about 60,000
    // tails, the first eight of 1001 entries, the last of 7.
    std::vector<std::size_t> sizes;
    std::size_t total = 0;
    while (total < entries) {
        const double ideal = 3141.0 / std::pow(static_cast<double>(sizes.size() + 1), 0.55);
        std::size_t size = std::min(kCrowded, static_cast<std::size_t>(std::ceil(ideal)));
        size = std::min(size, entries - total);
        sizes.push_back(size);
        total += size;
    }

    // As many distinct tails, their lengths drawn in the default's proportions.
    std::size_t lengthWeights = 0;
    for (const std::size_t w : kTailLengths) lengthWeights += w;
    std::vector<std::string> tails;
    std::unordered_set<std::string> seen;
    seen.reserve(sizes.size());
    while (tails.size() < sizes.size()) {
        std::size_t pick = random.below(lengthWeights);
        std::size_t length = 1;
        while (pick >= kTailLengths[length - 1]) pick -= kTailLengths[length++ - 1];
        std::string tail = shapedTail(random, length);
        if (seen.insert(tail).second) tails.push_back(std::move(tail));
    }
    // The crowded groups go to the short tails, roughly: by length, shuffled a little.
    std::vector<std::pair<std::size_t, std::size_t>> order;  // (length and noise, tail)
    for (std::size_t t = 0; t < tails.size(); ++t)
        order.emplace_back(tails[t].size() * 4 + random.below(12), t);
    std::sort(order.begin(), order.end());

    // Each entry's tail, the entries shuffled.
    std::vector<std::uint32_t> entryTail;
    entryTail.reserve(entries);
    for (std::size_t rank = 0; rank < sizes.size(); ++rank) {
        entryTail.insert(entryTail.end(), sizes[rank],
                         static_cast<std::uint32_t>(order[rank].second));
    }
    for (std::size_t i = entryTail.size(); i > 1; --i)
        std::swap(entryTail[i - 1], entryTail[random.below(i)]);

    std::string bytes;
    bytes.reserve(entries * 16);
    for (std::size_t i = 0; i < entryTail.size(); ++i) {
        const std::string& tail = tails[entryTail[i]];
        std::size_t tailSyllables = 0;
        for (const char c : tail) tailSyllables += isVowelByte(c) ? 1 : 0;
        const std::size_t room = tailSyllables < kMaxSyllables ? kMaxSyllables - tailSyllables : 0;
        const std::size_t before = random.below(room + 1);
        if (random.below(4) == 0) bytes += kConsonants[random.below(kConsonants.size())];
        for (std::size_t s = 0; s < before; ++s) {
            bytes += kVowels[random.below(kVowels.size())];
            bytes += kConsonants[random.below(kConsonants.size())];
        }
        bytes += '!';
        bytes += tail;
        if (i + 1 == entryTail.size()) bytes += '@';
        bytes += "\r\n";
    }
    return bytes;
}

std::string madeDictionaryBytes(Dictionary dictionary) {
    switch (dictionary) {
        case Dictionary::Shaped1m:
            return shapedDictionaryBytes(kSyntheticEntries);
        case Dictionary::Shaped10m:
            return shapedDictionaryBytes(10 * kSyntheticEntries);
        default:
            return syntheticDictionaryBytes();
    }
}

std::filesystem::path dictionaryFile(Dictionary dictionary, std::string& whyMissing) {
    if (dictionary == Dictionary::Default) {
        const std::filesystem::path path = STIHOPLET_BENCH_DEFAULT_DICTIONARY;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            whyMissing = "no default dictionary at " + path.string();
            return {};
        }
        return path;
    }
    auto found = madePaths().find(dictionary);
    if (found == madePaths().end()) {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("stihoplet_" + std::string(name(dictionary)) +
                                                      "_" + std::to_string(::getpid()) + ".txt");
        if (!writeFile(path, madeDictionaryBytes(dictionary))) {
            whyMissing = "cannot write " + path.string();
            return {};
        }
        if (madePaths().empty()) std::atexit(removeMadeFiles);
        found = madePaths().emplace(dictionary, path).first;
    }
    return found->second;
}

const prosody::Vocabulary* loadedVocabulary(Dictionary dictionary, std::string& whyMissing) {
    static std::map<Dictionary, std::unique_ptr<prosody::Vocabulary>> loaded;
    auto& slot = loaded[dictionary];
    if (!slot) {
        const std::filesystem::path path = dictionaryFile(dictionary, whyMissing);
        if (path.empty()) return nullptr;
        auto vocabulary = std::make_unique<prosody::Vocabulary>();
        const lexicon::LoadResult result = prosody::loadVocabulary(path, *vocabulary);
        if (!result.ok()) {
            whyMissing = path.string() + ": " + std::string(lexicon::errorName(result.error));
            return nullptr;
        }
        slot = std::move(vocabulary);
    }
    return slot.get();
}

}  // namespace bench
