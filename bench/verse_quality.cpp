// The verse quality report: how often a stanza rhymes a word with itself (or
// with a word that ends with it) and how steady its line endings are, with
// the fresh rhymes and true endings on and off, on the default dictionary.
//
// for each form (the three fixed forms, and the ready-made onegin scheme),
// options on and off: 1,000 stanzas from one fixed seed through the stanza
// engine, each timed -> each stanza's rhyme groups and line endings read
// from its stress-marked lines -> one table row; then a few stanzas to read.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries.h"
#include "lexicon/cp1251.h"
#include "prosody/random_source.h"
#include "prosody/syllables.h"
#include "scheme/ready_schemes.h"
#include "verse/fixed_stanza.h"
#include "verse/line_composer.h"
#include "verse/stanza.h"
#include "verse/stanza_window.h"

namespace {

constexpr int kStanzas = 1000;
constexpr std::uint64_t kSeed = 1234;

// A main window that shows nothing.
class SilentWindow final : public verse::StanzaWindow {
public:
    std::string caption() const override { return "Ready!"; }
    void setCaption(const std::string&) override {}
    std::string text() const override { return {}; }
    void setText(const std::string&) override {}
    std::size_t textLength() const override { return 0; }
    void appendText(const std::string&) override {}
    void yieldToEvents() override {}
    void showMessage(const std::string&) override {}
};

// A stanza form as the engine takes it: its lines and how many rhyme slots
// they use.
struct Form {
    std::string name;
    std::vector<verse::StanzaLine> lines;
    std::size_t slots;
};

Form fixedForm(verse::FixedForm form) {
    const verse::FormPlan plan = verse::planOf(form);
    return {std::string(plan.name), {plan.lines.begin(), plan.lines.end()}, 2};
}

// A ready-made scheme grouped as Start! groups it: a label's first line is
// free, its later lines rhyme with it.
Form readyForm(const scheme::ReadyScheme& ready) {
    Form form{std::string(ready.fileName), {}, 0};
    std::map<std::string_view, std::size_t> slotOfLabel;
    for (const scheme::ReadyLine& line : ready.lines) {
        const auto [at, first] = slotOfLabel.emplace(line.label, slotOfLabel.size());
        form.lines.push_back({line.Slog, line.Ritm, line.Sdvig,
                              static_cast<std::int16_t>(first ? 0 : -1), at->second});
    }
    form.slots = slotOfLabel.size();
    return form;
}

std::string_view lastWord(std::string_view line) {
    const auto space = line.rfind(' ');
    return space == std::string_view::npos ? line : line.substr(space + 1);
}

// Whether one word ends with the other, both without stress marks (the same
// word included).
bool contained(std::string_view a, std::string_view b) {
    const std::string x = prosody::Unsign(a);
    const std::string y = prosody::Unsign(b);
    if (x.empty() || y.empty()) return false;
    return x.ends_with(y) || y.ends_with(x);
}

// The syllables after the stressed one of the line's last word: 0 masculine,
// 1 feminine, 2 dactylic; -1 for a word without a usable stress mark.
int endingType(std::string_view line) {
    const std::string_view word = lastWord(line);
    const int syllables = prosody::Slogs(word);
    const int stressed = prosody::NumOfUd(word);
    return stressed > syllables ? -1 : syllables - stressed;
}

int lastBeat(const verse::StanzaLine& row) {
    const int period = row.Ritm < 0 ? -row.Ritm : row.Ritm;
    for (int p = row.Slog; p >= 1 && p > row.Slog - period; --p) {
        if (p % row.Ritm == row.Sdvig) return p;
    }
    return 0;
}

struct Figures {
    int built = 0;
    int repeated = 0;  // stanzas with a rhyme word repeated or contained in its group
    int lines = 0;
    int differing = 0;  // lines ending otherwise than the stanza's first line of their length
    int onTheBeat = 0;  // lines whose last word is stressed on the line's last beat
    std::vector<std::vector<std::string>> stanzas;  // with stress marks
    double medianMicroseconds = 0.0;                // to compose one stanza
};

Figures measure(const Form& form, const prosody::Vocabulary& vocabulary,
                verse::VerseOptions options) {
    Figures figures;
    prosody::SystemRandom random;
    random.seed(kSeed);
    SilentWindow window;
    const verse::Composer composer{vocabulary, random, {}, nullptr, options};
    std::vector<double> times;
    for (int s = 0; s < kStanzas; ++s) {
        std::vector<std::string> slots(form.slots);
        const auto start = std::chrono::steady_clock::now();
        const verse::StanzaOutcome outcome =
            verse::composeStanza(form.lines, slots, composer, window);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        times.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
        if (!outcome.built) continue;
        ++figures.built;

        // Each slot's group: the last words of its lines.
        std::vector<std::vector<std::string_view>> groups(form.slots);
        bool repeated = false;
        std::map<int, int> firstEndingOfLength;
        for (std::size_t i = 0; i < form.lines.size(); ++i) {
            const verse::StanzaLine& row = form.lines[i];
            const std::string& line = outcome.lines[i];
            const std::string_view word = lastWord(line);
            std::vector<std::string_view>& group = groups[row.slot];
            for (const std::string_view earlier : group) {
                repeated = repeated || contained(word, earlier);
            }
            group.push_back(word);

            const int type = endingType(line);
            const auto [first, isFirst] = firstEndingOfLength.emplace(row.Slog, type);
            ++figures.lines;
            if (!isFirst && first->second != type) ++figures.differing;
            const int stressed = prosody::NumOfUd(word);
            const int syllables = prosody::Slogs(word);
            if (stressed <= syllables && row.Slog - syllables + stressed == lastBeat(row)) {
                ++figures.onTheBeat;
            }
        }
        if (repeated) ++figures.repeated;
        if (figures.stanzas.size() < 3) figures.stanzas.push_back(outcome.lines);
    }
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    figures.medianMicroseconds = *middle;
    return figures;
}

double percent(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

void printStanza(const std::vector<std::string>& lines) {
    std::printf("                   ***\n");
    for (const std::string& line : lines) {
        std::printf("%s\n", lexicon::cp1251::toUtf8(prosody::Unsign(line)).c_str());
    }
}

}  // namespace

int main() {
    std::string whyMissing;
    const prosody::Vocabulary* vocabulary =
        bench::loadedVocabulary(bench::Dictionary::Default, whyMissing);
    if (vocabulary == nullptr) {
        std::fprintf(stderr, "The verse quality report needs the default dictionary: %s\n",
                     whyMissing.c_str());
        return 1;
    }

    std::vector<Form> forms = {fixedForm(verse::FixedForm::Common),
                               fixedForm(verse::FixedForm::Rubai),
                               fixedForm(verse::FixedForm::Limerick)};
    if (const scheme::ReadyScheme* onegin = scheme::findReadyScheme("onegin")) {
        forms.push_back(readyForm(*onegin));
    }

    std::printf(
        "Verse quality on the default dictionary: %d stanzas of each form from seed %llu\n\n",
        kStanzas, static_cast<unsigned long long>(kSeed));
    std::printf("%-15s %-8s %9s %16s %18s %17s %10s\n", "form", "options", "not built",
                "repeated rhymes", "endings differing", "on the last beat", "median");
    std::printf("%-15s %-8s %9s %16s %18s %17s %10s\n", "", "", "", "(of stanzas)", "(of lines)",
                "(of lines)", "(us)");
    std::map<std::string, Figures> withOptions;
    for (const Form& form : forms) {
        for (const bool on : {true, false}) {
            const verse::VerseOptions options = on ? verse::VerseOptions{} : verse::kPlainVerse;
            Figures figures = measure(form, *vocabulary, options);
            std::printf("%-15s %-8s %9d %15.1f%% %17.2f%% %16.1f%% %10.1f\n", form.name.c_str(),
                        on ? "on" : "off", kStanzas - figures.built,
                        percent(figures.repeated, figures.built),
                        percent(figures.differing, figures.lines),
                        percent(figures.onTheBeat, figures.lines), figures.medianMicroseconds);
            if (on) withOptions.emplace(form.name, std::move(figures));
        }
    }

    std::printf("\nThe first stanzas with both options on:\n");
    for (const Form& form : forms) {
        std::printf("\n%s\n", form.name.c_str());
        for (const auto& stanza : withOptions[form.name].stanzas) printStanza(stanza);
    }
    return 0;
}
