// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a dictionary: reading the file, building the word list and its
// index, against a plain read of the same file into memory. Each comes warm
// (the memory of the previous iteration freed and reused, as in a program
// that has run for a while) and cold (every buffer fresh, each of its pages
// touched for the first time within the timed iteration).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <optional>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "dictionaries.h"
#include "lexicon/dictionary_file.h"
#include "lexicon/files/text_file.h"
#include "prosody/vocabulary.h"
#include "registration.h"

namespace bench {
namespace {

enum class Memory { Warm, Cold };

long minorFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Before a cold iteration, outside the timing: frees what the previous one
// kept and gives every free page back to the system, so that the next
// allocations get pages never touched.
template <typename Kept>
void makeCold(benchmark::State& state, std::optional<Kept>& kept) {
    state.PauseTiming();
    kept.reset();
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
    state.ResumeTiming();
}

// The page faults of the timed iterations, per iteration.
void reportFaults(benchmark::State& state, long faults) {
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

void plainRead(benchmark::State& state, Dictionary dictionary, Memory memory) {
    const auto path = fileOrSkip(state, dictionary);
    if (path.empty()) return;
    std::size_t bytes = 0;
    std::optional<std::string> kept;
    long faults = 0;
    for (auto _ : state) {
        if (memory == Memory::Cold) makeCold(state, kept);
        const long before = minorFaults();
        std::string text;
        if (lexicon::readWholeFile(path, text) != lexicon::FileError::None) {
            state.SkipWithError("the file cannot be read");
            return;
        }
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
        faults += minorFaults() - before;
        if (memory == Memory::Cold)
            kept = std::move(text);  // freed before the next iteration, untimed
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    reportFaults(state, faults);
}

// A whole load as the Load dictionary command does it; warm, the list of the
// previous iteration is freed within the loop, as a new load frees the old list.
void load(benchmark::State& state, Dictionary dictionary, Memory memory) {
    const auto path = fileOrSkip(state, dictionary);
    if (path.empty()) return;
    const auto fileBytes = std::filesystem::file_size(path);
    std::size_t entries = 0;
    std::optional<prosody::Vocabulary> kept;
    long faults = 0;
    // Warm, the first timed load too finds the memory of a load before it,
    // as in a program that has loaded a dictionary already.
    if (memory == Memory::Warm) {
        prosody::Vocabulary earlier;
        prosody::loadVocabulary(path, earlier);
    }
    for (auto _ : state) {
        if (memory == Memory::Cold) makeCold(state, kept);
        const long before = minorFaults();
        prosody::Vocabulary vocabulary;
        const lexicon::LoadResult result = prosody::loadVocabulary(path, vocabulary);
        if (!result.ok()) {
            state.SkipWithError(std::string(lexicon::errorName(result.error)).c_str());
            return;
        }
        entries = vocabulary.glossary().size();
        benchmark::DoNotOptimize(vocabulary.memoryUsed());
        faults += minorFaults() - before;
        if (memory == Memory::Cold) kept = std::move(vocabulary);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries));
    state.counters["entries"] = static_cast<double>(entries);
    reportFaults(state, faults);
}

}  // namespace

void registerLoadBenchmarks() {
    // The load alone also on ten million entries, where the tail table and
    // the list no longer fit in any cache.
    constexpr Dictionary kLoaded[] = {Dictionary::Default, Dictionary::Synthetic1m,
                                      Dictionary::Shaped1m, Dictionary::Shaped10m};
    for (Dictionary d : kLoaded) {
        // A load of ten million entries takes about a second: five of them,
        // one a repetition, their median reported.
        const auto timed = [d](benchmark::internal::Benchmark* b) {
            b->Unit(benchmark::kMillisecond);
            if (d == Dictionary::Shaped10m)
                b->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
        };
        timed(benchmark::RegisterBenchmark(benchmarkName("BM_PlainRead", d).c_str(), plainRead, d,
                                           Memory::Warm));
        timed(benchmark::RegisterBenchmark(benchmarkName("BM_PlainReadCold", d).c_str(), plainRead,
                                           d, Memory::Cold));
        timed(benchmark::RegisterBenchmark(benchmarkName("BM_Load", d).c_str(), load, d,
                                           Memory::Warm));
        timed(benchmark::RegisterBenchmark(benchmarkName("BM_LoadCold", d).c_str(), load, d,
                                           Memory::Cold));
    }
}

}  // namespace bench
