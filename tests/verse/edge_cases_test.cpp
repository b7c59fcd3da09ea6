// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The edge cases of the line composer, the stanza commands and the main
// window's captions, each run with every setting on and with every setting
// off: a setting changes which line is written, never whether one is, nor
// what every line must be.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_state.h"
#include "verse/custom_stanza.h"
#include "verse/fixed_stanza.h"
#include "verse/known_words.h"
#include "verse/line_composer.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::SystemRandom;
using prosody::Vocabulary;
using testing_support::PrintTo;
using verse::Composer;
using verse::FixedForm;
using verse::VerseOptions;
using verse_testing::cp;
using verse_testing::expectStanzaOfShape;
using verse_testing::FakeWindow;
using verse_testing::knownDictionary;
using verse_testing::SchemeLine;
using verse_testing::schemeOf;
using verse_testing::split;
using verse_testing::stanzasIn;
using verse_testing::utf8;
using verse_testing::vocabularyOf;

constexpr int kRuns = 30;
const std::string kSeparator = "\r\n" + std::string(verse::kSeparatorLine) + "\r\n";

// One line, built or failing the test. `seed` makes the run repeatable.
std::string lineOf(const std::vector<std::string>& words, int slog, int ritm, int sdvig, int rifmed,
                   std::string& rifma, const VerseOptions& options, std::uint64_t seed) {
    const Vocabulary vocabulary = vocabularyOf(words);
    SystemRandom random;
    random.seed(seed);
    const auto outcome =
        verse::WriteStr(static_cast<std::int16_t>(slog), static_cast<std::int16_t>(ritm),
                        static_cast<std::int16_t>(sdvig), static_cast<std::int16_t>(rifmed), rifma,
                        Composer{vocabulary, random, {}, nullptr, options});
    EXPECT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
    return utf8(outcome.line);
}

// Every run of the line gives `expected`.
void expectOnlyLine(const std::vector<std::string>& words, int slog, int ritm, int sdvig,
                    int rifmed, const std::string& rifma, const std::string& expected,
                    const VerseOptions& options) {
    for (int run = 0; run < kRuns; ++run) {
        std::string r = cp(rifma);
        EXPECT_EQ(lineOf(words, slog, ritm, sdvig, rifmed, r, options,
                         1 + static_cast<std::uint64_t>(run)),
                  expected)
            << "run " << run;
        if (rifmed != 0) {
            EXPECT_EQ(utf8(r), rifma) << "a rhymed line keeps its rhyme word";
        }
    }
}

// `stanzas` stanzas of `form` into a fresh window, none refused.
FakeWindow fixedStanzas(FixedForm form, const Vocabulary& vocabulary, int stanzas,
                        const VerseOptions& options, std::uint64_t seed) {
    SystemRandom random;
    random.seed(seed);
    FakeWindow window;
    for (int i = 0; i < stanzas; ++i) {
        EXPECT_TRUE(verse::runFixedStanza(form, vocabulary, random, window, options));
    }
    EXPECT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    return window;
}

FakeWindow customStanza(scheme::Module1& module, const Vocabulary& vocabulary,
                        const VerseOptions& options, std::uint64_t seed) {
    SystemRandom random;
    random.seed(seed);
    FakeWindow window;
    verse::runCustomStanza(module, vocabulary, random, window, options);
    EXPECT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    return window;
}

struct EdgeCase {
    std::string name;
    std::function<void(const VerseOptions&)> check;
};

// clang-format off
const std::vector<EdgeCase> kEdgeCases = {
    // ---------------------------------------------------- the line composer
    {"WordsOneSpaceApartNoneAtTheEnds", [](const VerseOptions& options) {
        const FakeWindow window = fixedStanzas(FixedForm::Common, vocabularyOf(knownDictionary()),
                                               kRuns, options, 2);
        for (const auto& stanza : stanzasIn(window.text())) {
            for (const std::string& line : stanza) {
                EXPECT_EQ(line.find("  "), std::string::npos) << utf8(line);
                EXPECT_NE(line.front(), ' ') << utf8(line);
                EXPECT_NE(line.back(), ' ') << utf8(line);
            }
        }
    }},
    {"FreeLineLeavesItsLastWordInRifma", [](const VerseOptions& options) {
        for (int run = 0; run < kRuns; ++run) {
            std::string rifma = cp("прежнее");
            const std::string line = lineOf(knownDictionary(), 9, 2, 0, 0, rifma, options, 3.0f + run);
            EXPECT_EQ(utf8(rifma), split(line, " ").back());
        }
    }},
    {"RubaiLinesTwoAndFourRhymeWithLineOne", [](const VerseOptions& options) {
        const FakeWindow window = fixedStanzas(FixedForm::Rubai, vocabularyOf(knownDictionary()),
                                               kRuns, options, 4);
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), static_cast<std::size_t>(kRuns));
        for (const auto& stanza : stanzas) expectStanzaOfShape(stanza, {{12, 12, 13, 12}, 3, 0, "aaba"});
    }},
    {"UnmarkedWordFitsAnywhere", [](const VerseOptions& options) {
        expectOnlyLine({"и"}, 5, 3, 0, 0, "", "и и и и и", options);
    }},
    // Only м!ама: stressed on the first of its two syllables, it ends no
    // line on its last syllable, yet a one-syllable foot takes any stress.
    {"FootOfOneTakesEveryWord", [](const VerseOptions& options) {
        expectOnlyLine({"м!ама"}, 4, 1, 0, 0, "", "м!ама м!ама", options);
    }},
    {"FootOfOneInAScheme", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf({"м!ама"});
        auto module = schemeOf({{4, 1, 0, "a"}});
        const FakeWindow window = customStanza(*module, vocabulary, options, 5);
        EXPECT_EQ(window.text(), kSeparator + cp("мама мама"));
    }},
    {"ShiftOutsideTheFootLeavesOnlyUnmarkedWords", [](const VerseOptions& options) {
        expectOnlyLine({"к!от", "д!ома", "и"}, 3, 2, 5, 0, "", "и и и", options);
    }},
    // Entries without vowels (the empty one too) never fill a slot; one word
    // fills several.
    {"WordsWithoutVowelsNeverFillASlot", [](const VerseOptions& options) {
        expectOnlyLine({"", "кт", "!", "к!от"}, 3, 1, 0, 0, "", "к!от к!от к!от", options);
    }},
    // вод!а stands stressed on 2 at the start of every line, whatever the
    // line before it.
    {"MetreCountsThisLineOnly", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf({"вод!а"});
        auto module = schemeOf({{4, 2, 0, "a"}, {4, 2, 0, "b"}, {4, 2, 0, "c"}});
        const FakeWindow window = customStanza(*module, vocabulary, options, 6);
        EXPECT_EQ(window.text(), kSeparator + cp("вода вода\r\nвода вода\r\nвода вода"));
    }},
    // д!ома stands stressed on 3, off a two-syllable foot: the rhyme word
    // is not tested.
    {"RhymeWordKeptOffTheMetre", [](const VerseOptions& options) {
        expectOnlyLine({"д!ома", "и"}, 4, 2, 0, -1, "д!ома", "и и д!ома", options);
    }},
    // ист!ома takes all three syllables: never the rhyme of this line.
    {"RhymeAsLongAsTheLineNeverEndsIt", [](const VerseOptions& options) {
        expectOnlyLine({"д!ома", "ист!ома", "и"}, 3, 1, 0, -1, "д!ома", "и д!ома", options);
    }},
    {"NothingRhymesAndTheLineEndsInASpace", [](const VerseOptions& options) {
        expectOnlyLine({"к!от"}, 1, 1, 0, -1, "шум", "к!от ", options);
    }},
    // ------------------------------------------------ the stanza commands
    {"OneStanzaInAnEmptyBox", [](const VerseOptions& options) {
        const FakeWindow window = fixedStanzas(FixedForm::Common, vocabularyOf(knownDictionary()),
                                               1, options, 7);
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), 1u);
        EXPECT_EQ(window.text(), kSeparator + verse::joinLines(stanzas[0]));
        EXPECT_NE(window.text().back(), '\n');
    }},
    {"TwoStanzasInARow", [](const VerseOptions& options) {
        const FakeWindow window = fixedStanzas(FixedForm::Limerick, vocabularyOf(knownDictionary()),
                                               2, options, 8);
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), 2u);
        EXPECT_EQ(window.text(), kSeparator + verse::joinLines(stanzas[0]) + kSeparator +
                                     verse::joinLines(stanzas[1]));
    }},
    {"NotLoadedCaptionHoldsEveryCommandBack", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf(knownDictionary());
        auto module = schemeOf({{5, 2, 0, "a"}});
        SystemRandom random;
        random.seed(9);
        FakeWindow window(verse::Caption::notLoaded());
        window.setText("typed");
        for (const FixedForm form : {FixedForm::Common, FixedForm::Rubai, FixedForm::Limerick}) {
            verse::runFixedStanza(form, vocabulary, random, window, options);
        }
        verse::runCustomStanza(*module, vocabulary, random, window, options);
        EXPECT_EQ(window.caption(), verse::Caption::notLoaded());
        EXPECT_TRUE(window.captions.empty());
        EXPECT_EQ(window.text(), "typed");
        EXPECT_EQ(window.yields, 0);
    }},
    {"ReadyCaptionsBothLetACommandWrite", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf(knownDictionary());
        for (const verse::Caption caption : {verse::Caption::loaded(), verse::Caption::ready()}) {
            SystemRandom random;
            random.seed(10);
            FakeWindow window(caption);
            EXPECT_TRUE(verse::runFixedStanza(FixedForm::Common, vocabulary, random, window, options));
            EXPECT_EQ(stanzasIn(window.text()).size(), 1u) << verse_testing::spelled(caption);
        }
    }},
    {"FormsRhymeAsTheirLetters", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf(knownDictionary());
        const std::tuple<FixedForm, verse_testing::StanzaShape> forms[] = {
            {FixedForm::Common, {{9, 8, 9, 8}, 2, 0, "abab"}},
            {FixedForm::Rubai, {{12, 12, 13, 12}, 3, 0, "aaba"}},
            {FixedForm::Limerick, {{11, 11, 6, 6, 11}, 3, 0, "aabba"}}};
        for (const auto& [form, shape] : forms) {
            const FakeWindow window = fixedStanzas(form, vocabulary, kRuns, options, 11);
            const auto stanzas = stanzasIn(window.text());
            ASSERT_EQ(stanzas.size(), static_cast<std::size_t>(kRuns));
            for (const auto& stanza : stanzas) expectStanzaOfShape(stanza, shape);
        }
    }},
    // The scheme's rhyme word slot outlives each stanza: the next stanza's
    // free line sets it afresh before a rhymed line reads it.
    {"RhymesStayInTheirStanza", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf(knownDictionary());
        auto module = schemeOf({{3, 1, 0, "a"}, {3, 1, 0, "a"}});
        SystemRandom random;
        random.seed(12);
        FakeWindow window;
        for (int i = 0; i < kRuns; ++i) verse::runCustomStanza(*module, vocabulary, random, window, options);
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), static_cast<std::size_t>(kRuns));
        for (const auto& stanza : stanzas) expectStanzaOfShape(stanza, {{3, 3}, 1, 0, "aa"});
    }},
    {"NoStressMarkReachesTheBox", [](const VerseOptions& options) {
        const FakeWindow window = fixedStanzas(FixedForm::Limerick, vocabularyOf(knownDictionary()),
                                               kRuns, options, 13);
        EXPECT_EQ(window.text().find('!'), std::string::npos);
    }},
    // -------------------------------------------------- the user's scheme
    {"SchemeOfOneLine", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf({"вод!а"});
        auto module = schemeOf({{6, 2, 0, "a"}});
        const FakeWindow window = customStanza(*module, vocabulary, options, 14);
        EXPECT_EQ(window.text(), kSeparator + cp("вода вода вода"));
        EXPECT_EQ(window.captions, (std::vector<std::string>{"Thinking... 0%", "Ready"}));
    }},
    {"SchemeRhymedAbab", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf(knownDictionary());
        for (int run = 0; run < kRuns; ++run) {
            auto module = schemeOf({{7, 2, 1, "a"}, {5, 2, 1, "b"}, {7, 2, 1, "a"}, {5, 2, 1, "b"}});
            const FakeWindow window = customStanza(*module, vocabulary, options, 15.0f + run);
            const auto stanzas = stanzasIn(window.text());
            ASSERT_EQ(stanzas.size(), 1u);
            expectStanzaOfShape(stanzas[0], {{7, 5, 7, 5}, 2, 1, "abab"});
        }
    }},
    {"SchemeLabelsAllDiffer", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf(knownDictionary());
        auto module = schemeOf({{4, 2, 0, "a"}, {5, 2, 0, "b"}, {6, 3, 0, "c"}});
        const FakeWindow window = customStanza(*module, vocabulary, options, 16);
        ASSERT_EQ(stanzasIn(window.text()).size(), 1u);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(module->StrParams[i].Rifmed, 0) << "line " << i;
            EXPECT_EQ(module->RifmWords[i], split(module->StihLines[i], " ").back()) << "line " << i;
        }
    }},
    {"SchemeOfAHundredLines", [](const VerseOptions& options) {
        const Vocabulary vocabulary = vocabularyOf({"к!от"});
        std::vector<SchemeLine> lines;
        for (int i = 0; i < 100; ++i) lines.push_back({1, 1, 0, std::to_string(i)});
        auto module = schemeOf(lines);
        const FakeWindow window = customStanza(*module, vocabulary, options, 17);
        ASSERT_EQ(window.captions.size(), 101u);
        EXPECT_EQ(window.captions[1], "Thinking... 1%");
        EXPECT_EQ(window.captions[29], "Thinking... 28%");
        EXPECT_EQ(window.captions[100], "Ready");
    }},
    // ------------------------------------------------------ the captions
    {"ReadyAfterAStanzaCountsAsLoaded", [](const VerseOptions& options) {
        const FakeWindow window = fixedStanzas(FixedForm::Rubai, vocabularyOf(knownDictionary()),
                                               2, options, 18);
        EXPECT_EQ(window.spelledCaption(), "Ready");
        EXPECT_EQ(stanzasIn(window.text()).size(), 2u);
    }},
};
// clang-format on

struct Settings {
    std::string name;
    VerseOptions options;
};

const std::vector<Settings> kSettings = {{"EverySettingOn", VerseOptions{}},
                                         {"EverySettingOff", verse::kPlainVerse}};

class EdgeCaseTest : public ::testing::TestWithParam<std::tuple<EdgeCase, Settings>> {};

TEST_P(EdgeCaseTest, HoldsWhateverTheSettings) {
    const auto& [edge, settings] = GetParam();
    edge.check(settings.options);
}

INSTANTIATE_TEST_SUITE_P(Verse, EdgeCaseTest,
                         ::testing::Combine(::testing::ValuesIn(kEdgeCases),
                                            ::testing::ValuesIn(kSettings)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
