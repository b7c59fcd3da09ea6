// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The poet's tools: one rhyme lookup as Find rhymes makes it at each key (a
// dictionary word typed without its stress mark, so the spelling index
// gives the stress), and the metre check of a stanza of the text box.

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Words as a user types them: entries at random, without their marks.
std::vector<std::string> typedWords(const lexicon::Glossary& list) {
    std::vector<std::string> typed;
    std::uint64_t pick = 88172645463325252ull;
    while (typed.size() < kTyped) {
        pick ^= pick << 13, pick ^= pick >> 7, pick ^= pick << 17;
        typed.push_back(prosody::Unsign(list[static_cast<std::int32_t>(pick % list.size())]));
    }
    return typed;
}

// Lookups once the spelling index has built its table.
void findRhymes(benchmark::State& state, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    const scansion::SpellingIndex spellings(vocabulary->glossary());
    const std::vector<std::string> typed = typedWords(vocabulary->glossary());
    for (int i = 0; i <= scansion::SpellingIndex::kWalkedLookups; ++i)
        benchmark::DoNotOptimize(spellings.entriesSpelled(typed[0]));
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

// The lookups a user meets first after a load, on a spelling index made
// afresh, as after each Load dictionary: the first lookup alone (`lookups`
// 1), or the lookups up to and including the one that builds the table.
void firstRhymes(benchmark::State& state, Dictionary dictionary, int lookups) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    const std::vector<std::string> typed = typedWords(vocabulary->glossary());
    std::size_t next = 0;
    for (auto _ : state) {
        const scansion::SpellingIndex spellings(vocabulary->glossary());
        for (int i = 0; i < lookups; ++i) {
            const auto lookup =
                scansion::findRhymes(typed[next++ & (kTyped - 1)], *vocabulary, spellings);
            benchmark::DoNotOptimize(lookup.rhymes.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * lookups);
}

// The stanzas the text box would show: kChecked common stanzas in turn, each
// check required to pass every line, as a stanza the program wrote does.
constexpr std::size_t kChecked = 64;

void checkStanza(benchmark::State& state, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    const scansion::SpellingIndex spellings(vocabulary->glossary());
    prosody::SystemRandom random;
    random.seed(3);
    std::vector<std::vector<std::string>> stanzas;
    for (std::size_t s = 0; s < kChecked; ++s) {
        verse_testing::FakeWindow window;
        verse::writeFixedStanza(verse::FixedForm::Common, *vocabulary, random, window);
        std::vector<std::string>& lines = stanzas.emplace_back();
        const std::string text = window.text();
        for (std::size_t start = 0, end; start <= text.size(); start = end + 2) {
            end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const auto check = scansion::checkVerse(stanzas[next++ % kChecked], *vocabulary, spellings);
        if (!check.allScan()) {
            state.SkipWithError("Check metre flags a line of a stanza the program wrote");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// A long text of the program's own lines, checked as one stanza (no blank
// line in it) or in stanzas of four: the time per line should not grow
// with the stanza. Arguments: lines, and 1 for one stanza.
void checkLongText(benchmark::State& state) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, Dictionary::Default);
    if (vocabulary == nullptr) return;
    const scansion::SpellingIndex spellings(vocabulary->glossary());
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool oneStanza = state.range(1) == 1;
    prosody::SystemRandom random;
    random.seed(5);
    std::vector<std::string> lines;
    while (lines.size() < count) {
        verse_testing::FakeWindow window;
        verse::writeFixedStanza(verse::FixedForm::Common, *vocabulary, random, window);
        const std::string text = window.text();
        for (std::size_t start = 0, end; start < text.size(); start = end + 2) {
            end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            if (prosody::Slogs(line) > 0) lines.push_back(line);
        }
        if (!oneStanza) lines.emplace_back();
    }
    std::size_t checked = 0;
    for (auto _ : state) {
        const auto check = scansion::checkVerse(lines, *vocabulary, spellings);
        for (const auto& stanza : check.stanzas) checked += stanza.lines.size();
        benchmark::DoNotOptimize(checked);
    }
    if (checked !=
        static_cast<std::size_t>(state.iterations()) *
            static_cast<std::size_t>(std::count_if(
                lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); })))
        state.SkipWithError("the check left lines out");
    state.SetItemsProcessed(static_cast<std::int64_t>(checked));
}

}  // namespace

void registerScansionBenchmarks() {
    for (Dictionary d : kDictionaries) {
        benchmark::RegisterBenchmark(benchmarkName("BM_FindRhymes", d).c_str(), findRhymes, d)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(benchmarkName("BM_FindRhymesFirst", d).c_str(), firstRhymes, d,
                                     1)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(benchmarkName("BM_FindRhymesUntilIndexed", d).c_str(),
                                     firstRhymes, d, scansion::SpellingIndex::kWalkedLookups + 1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(benchmarkName("BM_CheckStanza", Dictionary::Default).c_str(),
                                 checkStanza, Dictionary::Default)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_CheckLongText", checkLongText)
        ->ArgNames({"lines", "one_stanza"})
        ->Args({40000, 0})
        ->Args({40000, 1})
        ->Args({160000, 1})
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
