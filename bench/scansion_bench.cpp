// The poet's tools: one rhyme lookup as Find rhymes makes it at each key (a
// dictionary word typed without its stress mark, so the spelling index
// gives the stress), and the metre check of a stanza of the text box.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dictionaries.h"
#include "prosody/random_source.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"
#include "registration.h"
#include "scansion/metre_check.h"
#include "scansion/rhyme_finder.h"
#include "scansion/spelling_index.h"
#include "verse/fixed_stanza.h"
#include "verse/verse_fixtures.h"

namespace bench {
namespace {

constexpr std::size_t kTyped = 1024;  // a power of two, indexed by a mask

void findRhymes(benchmark::State& state, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    const scansion::SpellingIndex spellings(vocabulary->glossary());
    // Words as a user types them: entries at random, without their marks.
    std::vector<std::string> typed;
    std::uint64_t pick = 88172645463325252ull;
    const auto& list = vocabulary->glossary();
    while (typed.size() < kTyped) {
        pick ^= pick << 13, pick ^= pick >> 7, pick ^= pick << 17;
        typed.push_back(prosody::Unsign(list[static_cast<std::int32_t>(pick % list.size())]));
    }
    std::size_t next = 0;
    std::size_t rhymes = 0;
    for (auto _ : state) {
        const auto lookup =
            scansion::findRhymes(typed[next++ & (kTyped - 1)], *vocabulary, spellings);
        rhymes += lookup.rhymes.size();
        benchmark::DoNotOptimize(rhymes);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["rhymes/lookup"] =
        static_cast<double>(rhymes) /
        static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}

void checkStanza(benchmark::State& state, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    const scansion::SpellingIndex spellings(vocabulary->glossary());
    prosody::SystemRandom random;
    random.seed(3);
    verse_testing::FakeWindow window;
    verse::writeFixedStanza(verse::FixedForm::Common, *vocabulary, random, window);
    std::vector<std::string> lines;
    const std::string text = window.text();
    for (std::size_t start = 0, end; start <= text.size(); start = end + 2) {
        end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
    }
    for (auto _ : state) {
        const auto check = scansion::checkVerse(lines, *vocabulary, spellings);
        benchmark::DoNotOptimize(check.stanzas.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

}  // namespace

void registerScansionBenchmarks() {
    for (Dictionary d : kDictionaries) {
        benchmark::RegisterBenchmark(benchmarkName("BM_FindRhymes", d).c_str(), findRhymes, d)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(benchmarkName("BM_CheckStanza", Dictionary::Default).c_str(),
                                 checkStanza, Dictionary::Default)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
