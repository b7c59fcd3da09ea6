// Loading a dictionary: reading the file, building the word list and its
// index, against a plain read of the same file into memory.

#include <benchmark/benchmark.h>

#include <string>

#include "dictionaries.h"
#include "lexicon/dictionary_file.h"
#include "lexicon/text_file.h"
#include "prosody/vocabulary.h"
#include "registration.h"

namespace bench {
namespace {

void plainRead(benchmark::State& state, Dictionary dictionary) {
    const auto path = fileOrSkip(state, dictionary);
    if (path.empty()) return;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        if (lexicon::readWholeFile(path, text) != lexicon::FileError::None) {
            state.SkipWithError("the file cannot be read");
            return;
        }
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// A whole load as the Load dictionary command does it; the list of the
// previous iteration is freed within the loop, as a new load frees the old list.
void load(benchmark::State& state, Dictionary dictionary) {
    const auto path = fileOrSkip(state, dictionary);
    if (path.empty()) return;
    const auto fileBytes = std::filesystem::file_size(path);
    std::size_t entries = 0;
    for (auto _ : state) {
        lexicon::LoadResult result = lexicon::loadDictionary(path);
        if (!result.ok()) {
            state.SkipWithError(result.reason().c_str());
            return;
        }
        prosody::Vocabulary vocabulary(std::move(result.glossary));
        entries = vocabulary.glossary().size();
        benchmark::DoNotOptimize(vocabulary.memoryUsed());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries));
    state.counters["entries"] = static_cast<double>(entries);
}

}  // namespace

void registerLoadBenchmarks() {
    for (Dictionary d : kDictionaries) {
        benchmark::RegisterBenchmark(benchmarkName("BM_PlainRead", d).c_str(), plainRead, d)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(benchmarkName("BM_Load", d).c_str(), load, d)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
