// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole stanza through the real stanza commands, with a window that
// shows nothing and a yield that does nothing (the fixed forms, and the
// custom stanza command on the ready-made onegin scheme); and the yardstick,
// the same common stanza with every word draw a full scan of the list.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dictionaries.h"
#include "prosody/random_source.h"
#include "prosody/word_draws.h"
#include "registration.h"
#include "scheme/ready_schemes.h"
#include "scheme/scheme_state.h"
#include "silent_window.h"
#include "support/counting_random.h"
#include "support/full_scan_draws.h"
#include "support/scripted_random.h"
#include "verse/custom_stanza.h"
#include "verse/fixed_stanza.h"
#include "verse/line_composer.h"
#include "verse/stanza.h"
#include "verse/word_classes.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

using bench::SilentWindow;

using testing_support::CountingRandom;

// The seed every stanza benchmark starts from.
constexpr std::uint64_t kStanzaSeed = 3;
using testing_support::FullScanDraws;

// The draws of another WordDraws, counted.
class CountedDraws final : public prosody::WordDraws {
public:
    explicit CountedDraws(const prosody::WordDraws& draws) : draws_(draws) {}
    std::string_view FindSlLen(std::int16_t Slog, prosody::RandomSource& random) const override {
        ++calls_;
        return draws_.FindSlLen(Slog, random);
    }
    std::string_view FindRifm(std::string_view word, prosody::RandomSource& random) const override {
        ++calls_;
        return draws_.FindRifm(word, random);
    }
    std::uint64_t calls() const { return calls_; }

private:
    const prosody::WordDraws& draws_;
    mutable std::uint64_t calls_ = 0;
};

// Each iteration is one press of a stanza's button, `press` running the
// command; besides the mean that the table shows, the median stanza is
// reported, as the rare stanza that needs many fresh starts weighs heavily
// on the mean.
template <typename Press>
void timePresses(benchmark::State& state, CountingRandom& random, SilentWindow& window,
                 Press press) {
    std::vector<double> times;
    times.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = Clock::now();
        press();
        times.push_back(microseconds(Clock::now() - start));
        benchmark::DoNotOptimize(window.appended());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(random.draws), benchmark::Counter::kAvgIterations);
    state.counters["median_us"] = median(std::move(times));
    state.counters["refused"] = static_cast<double>(window.messages());
}

void stanza(benchmark::State& state, verse::FixedForm form, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    CountingRandom random(kStanzaSeed);
    SilentWindow window;
    timePresses(state, random, window,
                [&] { verse::runFixedStanza(form, *vocabulary, random, window); });
}

// The common stanza on the default dictionary with the shipped grammar data
// loaded as the program loads it, every setting at its default but one,
// Grammatical lines or Common words, which is on or off.
void commonStanzaSetting(benchmark::State& state, bool verse::VerseOptions::*setting, bool on) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, Dictionary::Default);
    if (vocabulary == nullptr) return;
    static const verse::WordClasses classes =
        verse::loadWordClasses(vocabulary->glossary(), STIHOPLET_BENCH_GRAMMAR);
    if (classes.covered() == 0) {
        state.SkipWithError("the grammar data cannot be read");
        return;
    }
    verse::VerseOptions options;
    options.*setting = on;
    options.wordClasses = &classes;
    verse::GrammarCounts counts;
    options.grammarCounts = &counts;
    CountingRandom random(kStanzaSeed);
    SilentWindow window;
    timePresses(state, random, window, [&] {
        verse::runFixedStanza(verse::FixedForm::Common, *vocabulary, random, window, options);
    });
    state.counters["grammatical_lines"] = benchmark::Counter(
        static_cast<double>(counts.grammatical), benchmark::Counter::kAvgIterations);
}

// The real source, every draw it gives kept in order.
class RecordingRandom final : public prosody::RandomSource {
public:
    explicit RecordingRandom(std::uint64_t seed) { real_.seed(seed); }
    void seed(std::uint64_t seed) override { real_.seed(seed); }
    float draw() override { return draws.emplace_back(real_.draw()); }

    std::vector<float> draws;

private:
    prosody::SystemRandom real_;
};

// The presses of BM_CommonStanza, each with its own draws played back from a
// list instead of made by the generator: the stanza's work without the random
// source's. The first kRecordedStanzas presses from the same seed are
// recorded once, then played back in turn.
constexpr std::size_t kRecordedStanzas = 2000;

void commonStanzaReplayed(benchmark::State& state, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    RecordingRandom recording(kStanzaSeed);
    SilentWindow recorded;
    for (std::size_t i = 0; i < kRecordedStanzas; ++i) {
        verse::runFixedStanza(verse::FixedForm::Common, *vocabulary, recording, recorded);
    }
    // The playback must write the very text the generator did.
    {
        testing_support::ScriptedRandom playback(recording.draws);
        SilentWindow window;
        for (std::size_t i = 0; i < kRecordedStanzas; ++i) {
            verse::runFixedStanza(verse::FixedForm::Common, *vocabulary, playback, window);
        }
        if (playback.drawsLeft() != 0 || window.appended() != recorded.appended()) {
            state.SkipWithError("the stanzas played back differ from the stanzas recorded");
            return;
        }
    }
    std::optional<testing_support::ScriptedRandom> playback;
    std::size_t pressed = kRecordedStanzas;
    SilentWindow window;
    std::vector<double> times;
    times.reserve(1 << 16);
    for (auto _ : state) {
        if (pressed == kRecordedStanzas) {
            state.PauseTiming();
            playback.emplace(recording.draws);
            pressed = 0;
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        verse::runFixedStanza(verse::FixedForm::Common, *vocabulary, *playback, window);
        times.push_back(microseconds(Clock::now() - start));
        ++pressed;
        benchmark::DoNotOptimize(window.appended());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["draws"] = static_cast<double>(recording.draws.size()) / kRecordedStanzas;
    state.counters["median_us"] = median(std::move(times));
}

// Start! on the ready-made onegin scheme, grouped once beforehand as Start!
// groups it.
void oneginStanza(benchmark::State& state, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    const scheme::ReadyScheme* onegin = scheme::findReadyScheme("onegin");
    auto module = std::make_unique<scheme::Module1>();
    if (onegin == nullptr || !scheme::fillModule(*module, *onegin)) {
        state.SkipWithError("there is no ready-made onegin scheme");
        return;
    }
    scheme::GroupRifms(*module);
    CountingRandom random(kStanzaSeed);
    SilentWindow window;
    timePresses(state, random, window,
                [&] { verse::runCustomStanza(*module, *vocabulary, random, window); });
}

// Composes the common stanza through the stanza engine with the composer's
// draws as given: its text, or nothing when one of its lines was not built.
std::optional<std::string> composeCommonStanza(const verse::Composer& composer) {
    SilentWindow window;
    std::array<std::string, 2> rhymeWords;
    const verse::StanzaOutcome outcome = verse::composeStanza(
        verse::planOf(verse::FixedForm::Common).lines, rhymeWords, composer, window);
    if (!outcome.built) return std::nullopt;
    std::string stanza = verse::joinLines(outcome.lines);
    benchmark::DoNotOptimize(stanza.data());
    return stanza;
}

// The stanzas both ways are timed on: successive presses of the button from
// a fixed seed, each kept as the random source's state before it. A stanza
// that needs more word draws than kMostDraws is passed over, so that the
// full scans end within seconds; both ways are timed on the same stanzas.
struct Sample {
    CountingRandom before{0};
    std::uint64_t draws = 0;  // FindSlLen and FindRifm calls
    std::string text;         // the stanza the index made
};
// Each repetition times every sample both ways.
constexpr std::size_t kSamples = 20;
constexpr std::uint64_t kMostDraws = 1500;

std::vector<Sample> chooseSamples(const prosody::Vocabulary& vocabulary, std::size_t& passedOver) {
    std::vector<Sample> samples;
    CountingRandom random(kStanzaSeed);
    passedOver = 0;
    while (samples.size() < kSamples && passedOver < 1000) {
        Sample sample;
        sample.before = random;
        const std::optional<std::string> text =
            composeCommonStanza(verse::Composer{vocabulary, random, {}});
        const bool built = text.has_value();
        if (built) sample.text = *text;
        CountingRandom again = sample.before;
        const CountedDraws counted(vocabulary);
        composeCommonStanza(verse::Composer{vocabulary, again, {}, &counted});
        sample.draws = counted.calls();
        if (!built || sample.draws > kMostDraws) {
            ++passedOver;
            continue;
        }
        samples.push_back(sample);
    }
    return samples;
}

// The sample's stanza composed through `draws` (the index when null): its
// time in microseconds, or nothing when it is not the sample's stanza.
std::optional<double> timedStanza(const prosody::Vocabulary& vocabulary, const Sample& sample,
                                  const prosody::WordDraws* draws) {
    CountingRandom random = sample.before;
    const auto start = Clock::now();
    const std::optional<std::string> text =
        composeCommonStanza(verse::Composer{vocabulary, random, {}, draws});
    const double elapsed = microseconds(Clock::now() - start);
    if (!text || *text != sample.text) return std::nullopt;
    return elapsed;
}

void commonStanzaFullScan(benchmark::State& state, Dictionary dictionary) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, dictionary);
    if (vocabulary == nullptr) return;
    static std::map<Dictionary, std::pair<std::vector<Sample>, std::size_t>> chosen;
    auto& [samples, passedOver] = chosen[dictionary];
    if (samples.empty()) samples = chooseSamples(*vocabulary, passedOver);
    if (samples.empty()) {
        state.SkipWithError("no stanza of the dictionary is short enough to scan for");
        return;
    }
    const FullScanDraws fullScan(vocabulary->glossary());
    const CountedDraws scans(fullScan);
    double fullScanTotal = 0.0;
    double indexedTotal = 0.0;
    std::vector<double> ratios;
    for (auto _ : state) {
        // Every sample through the index, then through the scans.
        std::vector<double> indexed;
        for (const Sample& sample : samples) {
            const std::optional<double> elapsed = timedStanza(*vocabulary, sample, nullptr);
            if (!elapsed) {
                state.SkipWithError("the index gave another stanza than it did before");
                return;
            }
            indexed.push_back(*elapsed);
        }
        for (std::size_t k = 0; k < samples.size(); ++k) {
            // The yardstick times the same work only when it gives the same stanza.
            const std::optional<double> elapsed = timedStanza(*vocabulary, samples[k], &scans);
            if (!elapsed) {
                state.SkipWithError("the full scans gave another stanza than the index");
                return;
            }
            fullScanTotal += *elapsed;
            indexedTotal += indexed[k];
            ratios.push_back(*elapsed / indexed[k]);
        }
    }
    const double stanzas = static_cast<double>(samples.size() * state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(samples.size() * state.iterations()));
    state.counters["scans"] = static_cast<double>(scans.calls()) / stanzas;
    // The same stanzas through the index, and how many times faster that is.
    state.counters["indexed_us"] = indexedTotal / stanzas;
    state.counters["times_faster"] = fullScanTotal / indexedTotal;
    state.counters["median_times_faster"] = median(std::move(ratios));
    state.counters["passed_over"] = static_cast<double>(passedOver);
    // Stanzas timed each way in every repetition.
    state.counters["stanzas"] = static_cast<double>(samples.size());
}

}  // namespace

void registerStanzaBenchmarks() {
    struct Form {
        const char* name;
        verse::FixedForm form;
    };
    constexpr Form forms[] = {{"BM_CommonStanza", verse::FixedForm::Common},
                              {"BM_Rubai", verse::FixedForm::Rubai},
                              {"BM_Limerick", verse::FixedForm::Limerick}};
    for (const Form& f : forms) {
        for (Dictionary d : kDictionaries) {
            benchmark::RegisterBenchmark(benchmarkName(f.name, d).c_str(), stanza, f.form, d)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    const std::pair<const char*, bool verse::VerseOptions::*> settings[] = {
        {"/grammatical_lines", &verse::VerseOptions::grammaticalLines},
        {"/common_words", &verse::VerseOptions::commonWords}};
    for (const auto& [name, setting] : settings) {
        for (const bool on : {true, false}) {
            benchmark::RegisterBenchmark(
                (benchmarkName("BM_CommonStanzaSetting", Dictionary::Default) + name +
                 (on ? ":on" : ":off"))
                    .c_str(),
                commonStanzaSetting, setting, on)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RegisterBenchmark(
        benchmarkName("BM_CommonStanzaReplayed", Dictionary::Default).c_str(), commonStanzaReplayed,
        Dictionary::Default)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(benchmarkName("BM_OneginStanza", Dictionary::Default).c_str(),
                                 oneginStanza, Dictionary::Default)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(
        benchmarkName("BM_CommonStanzaFullScan", Dictionary::Default).c_str(), commonStanzaFullScan,
        Dictionary::Default)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
