// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One indexed word draw: FindSlLen by syllable count, FindRifm by rhyme. Each
// drawn word is read (its length and its last byte), as the composer reads
// it, so that a draw cannot be timed without the word it gives.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries.h"
#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "registration.h"

namespace bench {
namespace {

constexpr std::size_t kRhymeWords = 4096;  // a power of two, indexed by a mask

// What reading `word` adds to the running value the loop keeps.
std::uint64_t readOf(std::string_view word) {
    return word.size() + (word.empty() ? 0u : static_cast<unsigned char>(word.back()));
}

void findSlLen(benchmark::State& state, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    // The counts a verse line's slots ask for, in turn.
    constexpr std::array<std::int16_t, 8> counts = {1, 2, 3, 4, 5, 6, 7, 8};
    prosody::SystemRandom random;
    random.seed(1);
    std::size_t next = 0;
    std::uint64_t read = 0;
    for (auto _ : state) {
        read += readOf(vocabulary->FindSlLen(counts[next++ & 7], random));
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void findRifm(benchmark::State& state, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    // Words to rhyme with: entries of the list at random, as a stanza's free
    // lines leave them.
    prosody::SystemRandom random;
    random.seed(2);
    const lexicon::Glossary& list = vocabulary->glossary();
    std::vector<std::string> words;
    words.reserve(kRhymeWords);
    for (std::size_t i = 0; i < kRhymeWords; ++i) {
        words.emplace_back(
            list[static_cast<std::int32_t>(prosody::scaledIndex(random.draw(), list.size()))]);
    }
    std::size_t next = 0;
    std::uint64_t read = 0;
    for (auto _ : state) {
        read += readOf(vocabulary->FindRifm(words[next++ & (kRhymeWords - 1)], random));
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

}  // namespace

void registerWordDrawBenchmarks() {
    for (Dictionary d : kDictionaries) {
        benchmark::RegisterBenchmark(benchmarkName("BM_FindSlLen", d).c_str(), findSlLen, d);
        benchmark::RegisterBenchmark(benchmarkName("BM_FindRifm", d).c_str(), findRifm, d);
    }
}

}  // namespace bench
