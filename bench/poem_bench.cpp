// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A poem of 10,000 rubais through the real text box window under the
// offscreen platform, against the same 10,000 rubais composed with a window
// that shows nothing: the text box must never become the bottleneck of a
// long batch.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "dictionaries.h"
#include "prosody/random_source.h"
#include "registration.h"
#include "silent_window.h"
#include "ui/seams.h"
#include "ui/text_box_window.h"
#include "verse/poem.h"

namespace bench {
namespace {

// Both benchmarks pass this same count to runPoem, so the difference between their times comes
// from the window and not from the length of the poem.
constexpr double kRubais = 10'000;

using bench::SilentWindow;

// Answers at once without opening a dialog, since nobody is there to close one and a modal box
// would halt the run.
class QuietNotifier final : public ui::Notifier {
public:
    void tell(QWidget*, const QString&) override {}
    bool confirmSave(QWidget*, const QString&) override { return false; }
};

void poemSilent(benchmark::State& state) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, Dictionary::Default);
    if (vocabulary == nullptr) return;
    prosody::SystemRandom random;
    random.seed(3);
    SilentWindow window;
    std::uint64_t written = 0;
    for (auto _ : state) {
        written = verse::runPoem(verse::FixedForm::Rubai, kRubais, *vocabulary, random, window);
        benchmark::DoNotOptimize(written);
    }
    state.counters["stanzas"] = static_cast<double>(written);
}

void poemInTextBox(benchmark::State& state) {
    const prosody::Vocabulary* vocabulary = vocabularyOrSkip(state, Dictionary::Default);
    if (vocabulary == nullptr) return;
    prosody::SystemRandom random;
    random.seed(3);
    QWidget main;
    auto* box = new QPlainTextEdit(&main);
    box->resize(313, 233);
    main.show();
    QuietNotifier notifier;
    ui::TextBoxWindow window(main, *box, notifier, [] { return false; });
    // As after a load: the stanza commands write.
    window.setCaption(verse::Caption::loaded());
    std::uint64_t written = 0;
    for (auto _ : state) {
        written = verse::runPoem(verse::FixedForm::Rubai, kRubais, *vocabulary, random, window);
        benchmark::DoNotOptimize(written);
    }
    state.counters["stanzas"] = static_cast<double>(written);
    state.counters["characters"] = static_cast<double>(window.textLength());
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made here, not as a function's static: a static QApplication is
    // destroyed after Qt's own statics, and the program crashes at exit.
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_PoemBatch/silent", bench::poemSilent)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_PoemBatch/textbox", bench::poemInTextBox)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
