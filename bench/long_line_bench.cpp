// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One long free line through the line composer on the default dictionary:
// with Natural lines, a line costs time linear in its syllables (a tenth of
// the syllables, about a tenth of the time); with the plain division, the
// search of a line that a random deal almost never divides gives up after
// its bounded work and says so.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "prosody/random_source.h"
#include "registration.h"
#include "verse/line_composer.h"

namespace bench {
namespace {

void longLine(benchmark::State& state, verse::VerseOptions options) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, Dictionary::Default);
    if (vocabulary == nullptr) return;
    const auto syllables = static_cast<std::int16_t>(state.range(0));
    prosody::SystemRandom random;
    random.seed(std::uint64_t{5});
    std::uint64_t yields = 0;
    const verse::Composer composer{*vocabulary, random, [&yields] { ++yields; }, nullptr, options};
    std::int64_t built = 0;
    for (auto _ : state) {
        std::string rifma;
        const verse::LineOutcome outcome = verse::WriteStr(syllables, 2, 0, 0, rifma, composer);
        benchmark::DoNotOptimize(outcome.line.data());
        built += outcome.built ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations() * syllables);
    state.counters["built"] =
        benchmark::Counter(static_cast<double>(built) / static_cast<double>(state.iterations()));
    state.counters["yields"] =
        benchmark::Counter(static_cast<double>(yields) / static_cast<double>(state.iterations()));
}

}  // namespace

void registerLongLineBenchmarks() {
    benchmark::RegisterBenchmark("BM_LongLine/natural", longLine, verse::VerseOptions{})
        ->ArgName("syllables")
        ->Arg(3277)
        ->Arg(32767)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LongLine/plain", longLine, verse::kPlainVerse)
        ->ArgName("syllables")
        ->Arg(1000)
        ->Arg(32767)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
