// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ready-made schemes: the files the build writes for install to ship load
// back as the schemes themselves, each line's label tells its ending, and
// the custom stanza command writes verse to each from the default dictionary
// that keeps its syllables, metre and rhymes.

#include "scheme/ready_schemes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/dictionary_file.h"
#include "prosody/random_source.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_state.h"
#include "verse/custom_stanza.h"
#include "verse/verse_fixtures.h"

namespace {

namespace fs = std::filesystem;

using prosody::NumOfUd;
using prosody::rhymeTail;
using prosody::Slogs;
using prosody::Unsign;
using scheme::ReadyLine;
using scheme::ReadyScheme;
using testing_support::PrintTo;
using verse_testing::FakeWindow;
using verse_testing::split;
using verse_testing::stanzasIn;
using verse_testing::utf8;

// How many stanzas are written to each scheme.
constexpr int kStanzas = 30;

struct Row {
    std::string name;
    // Not owned. The tests read it long after everyReadyScheme has returned, so the schemes must
    // live as long as the program runs its tests.
    const ReadyScheme* ready;
};

// Builds the parameters from the list itself, so a scheme added there gets all three tests below
// with no change here.
std::vector<Row> everyReadyScheme() {
    std::vector<Row> rows;
    for (const ReadyScheme& ready : scheme::readySchemes())
        rows.push_back({std::string(ready.fileName), &ready});
    return rows;
}

// Looks at the first byte and knows the Latin capitals A to Z; an empty label counts as not
// capital.
bool capital(std::string_view label) {
    return !label.empty() && label.front() >= 'A' && label.front() <= 'Z';
}

// The last syllable of a line of `Slog` syllables that the metre stresses;
// 0 when none does.
int lastBeat(const ReadyLine& line) {
    // Walks back from the line's end. With Ritm 2 and Sdvig 1, a line of 9 syllables gives 9 (9 %
    // 2 is 1), and one of 8 gives 7. Ritm must not be 0, as it divides here.
    for (int p = line.Slog; p >= 1; --p) {
        if (p % line.Ritm == line.Sdvig) return p;
    }
    return 0;
}

// The dictionary is loaded once for the whole suite and shared by its tests through static
// pointers.
class ReadySchemeTest : public ::testing::TestWithParam<Row> {
protected:
    static void SetUpTestSuite() {
        // A failed load is not reported here: its name is kept, and the one test that needs the
        // vocabulary asserts on it. The other two can still run without a dictionary.
        auto result = lexicon::loadDictionary(STIHOPLET_DEFAULT_DICTIONARY);
        loadFailure_ =
            new std::string(result.ok() ? "" : std::string(lexicon::errorName(result.error)));
        vocabulary_ = new prosody::Vocabulary(std::move(result.glossary));
    }
    static void TearDownTestSuite() {
        delete vocabulary_;
        delete loadFailure_;
    }

    const ReadyScheme& ready() const { return *GetParam().ready; }

    static inline std::string* loadFailure_ = nullptr;
    static inline prosody::Vocabulary* vocabulary_ = nullptr;
};

// Holds the file on disk against the scheme in the program, field by field.
TEST_P(ReadySchemeTest, ShippedFileLoadsAsTheScheme) {
    const fs::path path = fs::path(STIHOPLET_SHIPPED_FOLDER) / GetParam().name;
    ASSERT_TRUE(fs::is_regular_file(path)) << path << " is missing";
    // LoadScheme ignores a trailing piece shorter than a record, so stray bytes at the end would
    // show in the size alone.
    EXPECT_EQ(fs::file_size(path), ready().lines.size() * scheme::kRecordSize)
        << "the file holds more than its records";

    auto module = std::make_unique<scheme::Module1>();
    const scheme::LoadSchemeResult loaded = scheme::LoadScheme(*module, path);
    ASSERT_TRUE(loaded.ok()) << lexicon::errorName(loaded.error);
    EXPECT_EQ(loaded.recordsLeftOut, 0u);
    // Fatal, since the loop below takes as many places as the scheme has lines.
    ASSERT_EQ(module->StrCount, static_cast<std::int16_t>(ready().lines.size()));

    // Saved after grouping: a label's first line is free, its later lines rhyme.
    std::set<std::string_view> labelsSeen;
    for (std::size_t i = 0; i < ready().lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        const ReadyLine& want = ready().lines[i];
        // Lines count from 0 in the ready scheme but from 1 in the module.
        const scheme::StrParam& got = module->StrParams[i + 1];
        EXPECT_EQ(got.Slog, want.Slog);
        EXPECT_EQ(got.Ritm, want.Ritm);
        EXPECT_EQ(got.Sdvig, want.Sdvig);
        EXPECT_EQ(got.Rifma, scheme::padLabel(want.label));
        // insert reports false for a label already in the set. Labels A, B, A, B thus expect
        // kFalse, kFalse, kTrue, kTrue.
        const bool later = !labelsSeen.insert(want.label).second;
        EXPECT_EQ(got.Rifmed, later ? scheme::kTrue : scheme::kFalse);
    }
}

TEST_P(ReadySchemeTest, LabelCaseTellsTheEnding) {
    for (std::size_t i = 0; i < ready().lines.size(); ++i) {
        const ReadyLine& line = ready().lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ", label " + std::string(line.label));
        // These checks come before lastBeat, which divides by Ritm. Sdvig is compared with a
        // remainder, so outside 0 to Ritm - 1 no syllable could match it.
        ASSERT_GT(line.Ritm, 0);
        ASSERT_GE(line.Sdvig, 0);
        ASSERT_LT(line.Sdvig, line.Ritm);
        // padLabel would cut a longer label, and two labels could then become one rhyme.
        ASSERT_LE(line.label.size(), scheme::kLabelLength);
        // Feminine: one syllable after the last beat; masculine: none.
        EXPECT_EQ(lastBeat(line), capital(line.label) ? line.Slog - 1 : line.Slog);
    }
}

// First writes all the stanzas, keeping each with its stress marks, then holds them against the
// text shown in the window and against the scheme.
TEST_P(ReadySchemeTest, StanzasWrittenToItKeepItsSyllablesMetreAndRhymes) {
    ASSERT_TRUE(loadFailure_->empty()) << STIHOPLET_DEFAULT_DICTIONARY << ": " << *loadFailure_;
    auto module = std::make_unique<scheme::Module1>();
    ASSERT_TRUE(scheme::fillModule(*module, ready()));
    // Gives each line its group number and the flag that tells a label's first line from those
    // that rhyme with it.
    scheme::GroupRifms(*module);
    prosody::SystemRandom random;
    random.seed(1823);
    FakeWindow window;

    const std::size_t n = ready().lines.size();
    std::vector<std::vector<std::string>> written;  // with stress marks
    for (int s = 0; s < kStanzas; ++s) {
        // Each run adds its stanza to the same window, which is why the text is taken apart once,
        // after the loop.
        verse::runCustomStanza(*module, *vocabulary_, random, window);
        ASSERT_TRUE(window.failures.empty())
            << "stanza " << s + 1 << ": " << ::testing::PrintToString(window.failures.front());
        // Copied out, because each run writes to the same module. Places start at 1, so four lines
        // are places 1 to 4.
        written.emplace_back(module->StihLines.begin() + 1, module->StihLines.begin() + 1 + n);
    }

    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), written.size());
    for (std::size_t s = 0; s < written.size(); ++s) {
        SCOPED_TRACE("stanza " + std::to_string(s + 1));
        ASSERT_EQ(stanzas[s].size(), n);
        std::map<std::string_view, std::string> tailOfLabel;  // from the label's first line
        for (std::size_t i = 0; i < n; ++i) {
            const ReadyLine& want = ready().lines[i];
            const std::string& line = written[s][i];
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + utf8(line));
            EXPECT_EQ(stanzas[s][i], Unsign(line)) << "the text box shows another line";
            EXPECT_EQ(Slogs(line), want.Slog);

            // Taken before this line's own tail is stored, so a label's first line counts as free.
            const bool rhymed = tailOfLabel.contains(want.label);
            const std::vector<std::string> words = split(line, " ");
            int before = 0;  // syllables of the line before the word
            for (std::size_t w = 0; w < words.size(); ++w) {
                const int syllables = Slogs(words[w]);
                const int stressed = NumOfUd(words[w]);
                const bool rhymeWord = rhymed && w + 1 == words.size();
                // A word whose stress number exceeds its syllable count has no stressed syllable
                // to check. The last word of a rhyming line is let off the beat too; its tail is
                // checked below instead.
                if (stressed <= syllables && !rhymeWord) {
                    // With Ritm 2 and Sdvig 1, a word stressed on its second syllable after three
                    // others gives (3 + 2) % 2 = 1, which is on the beat.
                    EXPECT_EQ((before + stressed) % want.Ritm, want.Sdvig)
                        << utf8(words[w]) << " is stressed off the beat";
                }
                // Words let off the beat check still count, or the positions of those after them
                // would be wrong.
                before += syllables;
            }

            const std::string tail(rhymeTail(words.back()));
            if (rhymed) {
                // Compared with the label's first line, not the nearest one, so all lines of a
                // label must share one tail.
                EXPECT_EQ(tail, tailOfLabel[want.label])
                    << utf8(words.back()) << " does not rhyme with the label's first line";
            } else {
                tailOfLabel.emplace(want.label, tail);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ReadySchemeTest, ::testing::ValuesIn(everyReadyScheme()),
                         testing_support::rowName);

}  // namespace
