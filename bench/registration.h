// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each benchmark file registers its benchmarks, one per dictionary, under
// names such as BM_Load/default and BM_Load/synthetic1m.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "dictionaries.h"

namespace bench {

void registerLoadBenchmarks();
void registerWordDrawBenchmarks();
void registerStanzaBenchmarks();
void registerScansionBenchmarks();
void registerLongLineBenchmarks();

// The dictionary's file; an empty path, with the benchmark skipped and the
// reason reported, when there is none.
inline std::filesystem::path fileOrSkip(benchmark::State& state, Dictionary dictionary) {
    std::string whyMissing;
    auto path = dictionaryFile(dictionary, whyMissing);
    if (path.empty()) state.SkipWithError(whyMissing.c_str());
    return path;
}

// The dictionary loaded and indexed; nullptr, with the benchmark skipped and
// the reason reported, when it cannot be loaded.
inline const prosody::Vocabulary* vocabularyOrSkip(benchmark::State& state, Dictionary dictionary) {
    std::string whyMissing;
    const prosody::Vocabulary* vocabulary = loadedVocabulary(dictionary, whyMissing);
    if (vocabulary == nullptr) state.SkipWithError(whyMissing.c_str());
    return vocabulary;
}

}  // namespace bench
