// One whole stanza through the real stanza commands, with a window that
// shows nothing and a yield that does nothing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "dictionaries.h"
#include "full_scan_draws.h"
#include "prosody/random_source.h"
#include "registration.h"
#include "verse/fixed_stanza.h"
#include "verse/line_composer.h"
#include "verse/stanza_window.h"

namespace bench {
namespace {

// A main window that keeps its caption and counts the text it is given.
class SilentWindow final : public verse::StanzaWindow {
public:
    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    std::string text() const override { return {}; }
    void setText(const std::string&) override {}
    void appendText(const std::string& text) override { appended_ += text.size(); }
    void yieldToEvents() override {}
    void showMessage(const std::string&) override { ++messages_; }

    std::uint64_t appended() const { return appended_; }
    std::uint64_t messages() const { return messages_; }

private:
    std::string caption_ = "Ready!";
    std::uint64_t appended_ = 0;
    std::uint64_t messages_ = 0;
};

// The real source, counting its draws.
class CountingRandom final : public prosody::RandomSource {
public:
    explicit CountingRandom(float seed) { real_.seed(seed); }
    void seed(float secondsSinceMidnight) override { real_.seed(secondsSinceMidnight); }
    float draw() override {
        ++draws_;
        return real_.draw();
    }
    std::uint64_t draws() const { return draws_; }

private:
    prosody::SystemRandom real_;
    std::uint64_t draws_ = 0;
};

void stanza(benchmark::State& state, verse::FixedForm form, Dictionary dictionary) {
    std::string whyMissing;
    const prosody::Vocabulary* vocabulary = loadedVocabulary(dictionary, whyMissing);
    if (vocabulary == nullptr) {
        state.SkipWithError(whyMissing.c_str());
        return;
    }
    CountingRandom random(3.0f);
    SilentWindow window;
    for (auto _ : state) {
        verse::runFixedStanza(form, *vocabulary, random, window);
        benchmark::DoNotOptimize(window.appended());
    }
    if (window.messages() != 0) {
        state.SkipWithError("a stanza was refused");
        return;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["draws"] = benchmark::Counter(static_cast<double>(random.draws()),
                                                 benchmark::Counter::kAvgIterations);
}

// The common stanza's lines as the command composes them (syllables, foot,
// shift, rhymed, rhyme word A or B), here through the composer directly so
// that its draws can be plain scans.
struct StanzaLine {
    std::int16_t Slog, Ritm, Sdvig, Rifmed;
    bool rhymeA;
};
constexpr StanzaLine kCommonStanza[] = {
    {9, 2, 0, 0, true}, {8, 2, 0, 0, false}, {9, 2, 0, -1, true}, {8, 2, 0, -1, false}};

// The yardstick: the same stanza, every FindSlLen and FindRifm a full scan of
// the list. The composer's own bounds end a search that the dictionary cannot
// satisfy, and at a second or so per stanza the library's usual half second
// of measuring stops after a few stanzas.
void commonStanzaFullScan(benchmark::State& state, Dictionary dictionary) {
    std::string whyMissing;
    const prosody::Vocabulary* vocabulary = loadedVocabulary(dictionary, whyMissing);
    if (vocabulary == nullptr) {
        state.SkipWithError(whyMissing.c_str());
        return;
    }
    CountingRandom random(3.0f);
    const FullScanDraws scans(vocabulary->glossary());
    const verse::Composer composer{*vocabulary, random, {}, &scans};
    std::size_t letters = 0;
    for (auto _ : state) {
        std::string A;
        std::string B;
        std::string stanza;
        for (const StanzaLine& line : kCommonStanza) {
            verse::LineOutcome outcome =
                verse::WriteStr(line.Slog, line.Ritm, line.Sdvig, line.Rifmed, line.rhymeA ? A : B, composer);
            if (!outcome.built) {
                state.SkipWithError(outcome.reason.c_str());
                return;
            }
            if (!stanza.empty()) stanza += "\r\n";
            stanza += outcome.line;
        }
        letters += stanza.size();
        benchmark::DoNotOptimize(letters);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["draws"] = benchmark::Counter(static_cast<double>(random.draws()),
                                                 benchmark::Counter::kAvgIterations);
    state.counters["scans"] = benchmark::Counter(static_cast<double>(scans.calls()),
                                                 benchmark::Counter::kAvgIterations);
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
    benchmark::RegisterBenchmark(benchmarkName("BM_CommonStanzaFullScan", Dictionary::Default).c_str(),
                                 commonStanzaFullScan, Dictionary::Default)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
