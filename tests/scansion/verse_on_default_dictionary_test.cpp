// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The metre check on the default dictionary: the metres of classical verse,
// the program's own stanzas passing, and stanzas with a word put off the
// beat being caught.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "default_dictionary_fixture.h"
#include "prosody/random_source.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"
#include "scansion/metre_check.h"
#include "scansion/spelling_index.h"
#include "scansion/text_words.h"
#include "scheme/ready_schemes.h"
#include "scheme/scheme_state.h"
#include "support/cp1251_literal.h"
#include "support/off_beat_swap.h"
#include "support/table_rows.h"
#include "verse/custom_stanza.h"
#include "verse/fixed_stanza.h"
#include "verse/grammatical_line.h"
#include "verse/verse_fixtures.h"
#include "verse/word_classes.h"

namespace {

using scansion::Metre;
using testing_support::cp;
using testing_support::PrintTo;

class DefaultDictionary : public testing_support::DefaultDictionaryFixture {
protected:
    static scansion::VerseCheck check(const std::vector<std::string>& lines,
                                      const std::vector<std::string>& scheme = {}) {
        return scansion::checkVerse(lines, *vocabulary_, *spellings_, scheme);
    }
};

// The lines of a text box's text: CR LF between them.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

struct ClassicalCase {
    const char* name;
    std::vector<std::string> lines;  // UTF-8
    Metre metre;
    int feet;  // of the first line
    // Every word's stress on a beat, or where a licence allows it (Этот in
    // Nekrasov's anapaest). His бурла́ки is not the dictionary's бурлаки́.
    bool onTheBeats = true;
};

class ClassicalVerseTest : public DefaultDictionary,
                           public ::testing::WithParamInterface<ClassicalCase> {};

TEST_P(ClassicalVerseTest, NamesItsKnownMetre) {
    std::vector<std::string> lines;
    for (const auto& line : GetParam().lines) lines.push_back(cp(line));
    const auto result = check(lines);
    ASSERT_EQ(result.stanzas.size(), 1u);
    EXPECT_EQ(scansion::metreName(result.stanzas[0].metre), scansion::metreName(GetParam().metre));
    EXPECT_EQ(result.stanzas[0].lines[0].feet, GetParam().feet);
    if (!GetParam().onTheBeats) return;
    for (std::size_t i = 0; i < result.stanzas[0].lines.size(); ++i)
        EXPECT_FALSE(result.stanzas[0].lines[i].offBeat()) << GetParam().lines[i];
}

INSTANTIATE_TEST_SUITE_P(
    Poems, ClassicalVerseTest,
    ::testing::ValuesIn(std::vector<ClassicalCase>{
        {"PushkinOneginIamb",
         {"Мой дядя самых честных правил,", "Когда не в шутку занемог,", "Он уважать себя заставил",
          "И лучше выдумать не мог."},
         Metre::Iamb,
         4},
        {"LermontovSailIamb",
         {"Белеет парус одинокой", "В тумане моря голубом!..", "Что ищет он в стране далекой?",
          "Что кинул он в краю родном?.."},
         Metre::Iamb,
         4},
        {"PushkinWinterEveningTrochee",
         {"Буря мглою небо кроет,", "Вихри снежные крутя;", "То, как зверь, она завоет,",
          "То заплачет, как дитя,"},
         Metre::Trochee,
         4},
        {"LermontovCloudsDactyl",
         {"Тучки небесные, вечные странники!", "Степью лазурною, цепью жемчужною",
          "Мчитесь вы, будто как я же, изгнанники,", "С милого севера в сторону южную."},
         Metre::Dactyl,
         4},
        {"LermontovPineAmphibrach",
         {"На севере диком стоит одиноко", "На голой вершине сосна",
          "И дремлет, качаясь, и снегом сыпучим", "Одета, как ризой, она."},
         Metre::Amphibrach,
         4},
        {"NekrasovVolgaAnapaest",
         {"Выдь на Волгу: чей стон раздается", "Над великою русской рекой?",
          "Этот стон у нас песней зовется —", "То бурлаки идут бечевой!"},
         Metre::Anapaest,
         3,
         false},
    }),
    testing_support::rowName);

// Classical stanzas of every metre, and dolnik (tests/scansion/data): each
// stanza's metre and the feet of its first line named, and at most one line
// in twenty flagged, the dictionary's stresses being today's, not always the
// poet's.
struct NamedStanza {
    std::string metre;
    std::int64_t feet = 0;
    std::vector<std::string> lines;  // Windows-1251
};

std::vector<NamedStanza> classicalStanzas() {
    std::ifstream file(STIHOPLET_CLASSICAL_STANZAS);
    std::vector<NamedStanza> stanzas;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("#")) continue;
        if (line.starts_with("= ")) {
            std::istringstream header(line.substr(2));
            NamedStanza stanza;
            header >> stanza.metre >> stanza.feet;
            stanzas.push_back(stanza);
        } else if (!line.empty() && !stanzas.empty()) {
            stanzas.back().lines.push_back(cp(line));
        }
    }
    return stanzas;
}

TEST_F(DefaultDictionary, ClassicalStanzasAreNamedAndPass) {
    const std::vector<NamedStanza> stanzas = classicalStanzas();
    ASSERT_GE(stanzas.size(), 15u);
    std::size_t lines = 0;
    std::string flagged;  // the lines flagged, one a line
    std::size_t flaggedLines = 0;
    for (const NamedStanza& stanza : stanzas) {
        SCOPED_TRACE(testing_support::utf8(stanza.lines.front()));
        const auto result = check(stanza.lines);
        ASSERT_EQ(result.stanzas.size(), 1u);
        EXPECT_EQ(scansion::metreName(result.stanzas[0].metre), stanza.metre);
        EXPECT_EQ(result.stanzas[0].lines[0].feet, stanza.feet);
        for (const auto& line : result.stanzas[0].lines) {
            ++lines;
            if (line.scans()) continue;
            ++flaggedLines;
            flagged += testing_support::utf8(stanza.lines[line.index]) + "\n";
        }
    }
    EXPECT_LE(flaggedLines * 20, lines) << flagged;
}

// Stanzas the program writes, as they stand in the text box, with each
// line's foot.
struct Written {
    std::vector<std::string> lines;
    std::vector<int> feet;  // one per line
};

std::vector<Written> writeFixed(verse::FixedForm form, int count,
                                const prosody::Vocabulary& vocabulary,
                                verse::VerseOptions options = {}) {
    prosody::SystemRandom random;
    random.seed(static_cast<std::uint64_t>(form) + 1);
    std::vector<Written> stanzas;
    const verse::FormPlan plan = verse::planOf(form);
    for (int i = 0; i < count; ++i) {
        verse_testing::FakeWindow window;
        if (verse::writeFixedStanza(form, vocabulary, random, window, options)) continue;
        Written written;
        for (const auto& line : linesOf(window.text()))
            if (prosody::Slogs(line) > 0) written.lines.push_back(line);
        for (const auto& line : plan.lines) written.feet.push_back(line.Ritm);
        stanzas.push_back(written);
    }
    return stanzas;
}

std::vector<Written> writeScheme(const scheme::ReadyScheme& ready, int count,
                                 const prosody::Vocabulary& vocabulary,
                                 verse::VerseOptions options = {}) {
    prosody::SystemRandom random;
    random.seed(ready.lines.size());
    auto module = std::make_unique<scheme::Module1>();
    scheme::fillModule(*module, ready);
    scheme::GroupRifms(*module);
    std::vector<Written> stanzas;
    for (int i = 0; i < count; ++i) {
        verse_testing::FakeWindow window;
        verse::runCustomStanza(*module, vocabulary, random, window, options);
        Written written;
        for (const auto& line : linesOf(window.text()))
            if (prosody::Slogs(line) > 0) written.lines.push_back(line);
        if (written.lines.size() != ready.lines.size()) continue;
        for (const auto& line : ready.lines) written.feet.push_back(line.Ritm);
        stanzas.push_back(written);
    }
    return stanzas;
}

std::vector<std::string> labelsOf(const scheme::ReadyScheme& ready) {
    std::vector<std::string> labels;
    for (const auto& line : ready.lines) labels.emplace_back(line.label);
    return labels;
}

int flaggedLines(const scansion::VerseCheck& result) {
    int flagged = 0;
    for (const auto& stanza : result.stanzas)
        for (const auto& line : stanza.lines) flagged += line.scans() ? 0 : 1;
    return flagged;
}

struct FormCase {
    const char* name;
    std::optional<verse::FixedForm> form;
    const scheme::ReadyScheme* ready = nullptr;
};

// The labels the check groups a ready-made scheme's rhymes by.
std::vector<std::string> labelsOfForm(const FormCase& form) {
    return form.ready ? labelsOf(*form.ready) : std::vector<std::string>{};
}

std::vector<FormCase> formCases() {
    std::vector<FormCase> cases = {{"Common", verse::FixedForm::Common},
                                   {"Rubai", verse::FixedForm::Rubai},
                                   {"Limerick", verse::FixedForm::Limerick}};
    static std::vector<std::string> names;
    names.reserve(8);
    for (const auto& ready : scheme::readySchemes()) {
        names.emplace_back(ready.fileName);
        cases.push_back({names.back().c_str(), std::nullopt, &ready});
    }
    return cases;
}

class WrittenVerseTest : public DefaultDictionary, public ::testing::WithParamInterface<FormCase> {
protected:
    static constexpr int kStanzas = 1000;
    std::vector<Written> written() const {
        return GetParam().form ? writeFixed(*GetParam().form, kStanzas, *vocabulary_)
                               : writeScheme(*GetParam().ready, kStanzas, *vocabulary_);
    }
    std::vector<std::string> scheme() const { return labelsOfForm(GetParam()); }
};

TEST_P(WrittenVerseTest, NoLineTheProgramWroteIsFlagged) {
    const auto stanzas = written();
    ASSERT_GT(stanzas.size(), kStanzas * 9u / 10);
    int flagged = 0;
    for (const auto& stanza : stanzas) flagged += flaggedLines(check(stanza.lines, scheme()));
    EXPECT_EQ(flagged, 0);
}

// One word per line put off the beat: at least 95% of those lines flagged.
TEST_P(WrittenVerseTest, LinesWithAWordPutOffTheBeatAreFlagged) {
    const auto stanzas = written();
    std::mt19937 pick(7);
    int changed = 0;
    int caught = 0;
    for (const auto& stanza : stanzas) {
        for (std::size_t i = 0; i < stanza.lines.size(); ++i) {
            const auto swapped = testing_support::offBeatSwap(stanza.lines[i], stanza.feet[i],
                                                              *vocabulary_, *spellings_, pick);
            if (!swapped) continue;
            std::vector<std::string> lines = stanza.lines;
            lines[i] = *swapped;
            ++changed;
            bool flagged = false;
            for (const auto& s : check(lines, scheme()).stanzas)
                for (const auto& l : s.lines) flagged = flagged || (l.index == i && !l.scans());
            caught += flagged ? 1 : 0;
        }
    }
    ASSERT_GT(changed, 0);
    EXPECT_GE(caught * 100, changed * 95)
        << caught << " of " << changed << " changed lines flagged";
}

// With every setting off the composer never tests a rhyme word against the
// metre: a word rhyming with an unstressed one (из, у) may take its stress
// on a weak syllable, "вот ск!уках р!инга ц!ирку марк!из" after a line ending
// in из, and a reader hears that line off the beat. Those are the only lines
// the check may flag: one word off the beat in a rhyme group whose first
// line ends in a word the dictionary writes without a stress. The word the
// check names is the rhyme word, or another when the line reads better so
// ("неудовлетвор!ительным стор!ожку" after a line ending in у), and the
// first line itself may be read with its last word stressed ("пешех!ода
// подстр!иженных сл!якоть и").
TEST_P(WrittenVerseTest, WithEverySettingOffOnlyRhymesOfUnstressedWordsAreFlagged) {
    const auto stanzas =
        GetParam().form
            ? writeFixed(*GetParam().form, kStanzas, *vocabulary_, verse::kPlainVerse)
            : writeScheme(*GetParam().ready, kStanzas, *vocabulary_, verse::kPlainVerse);
    ASSERT_GT(stanzas.size(), kStanzas * 9u / 10);
    const auto unstressed = [](const std::string& word) {
        const auto entries = spellings_->entriesSpelled(word);
        return !entries.empty() && std::all_of(entries.begin(), entries.end(), [&](auto e) {
            const auto entry = vocabulary_->glossary()[e];
            return prosody::NumOfUd(entry) > prosody::Slogs(entry);
        });
    };
    std::string others;  // the lines flagged otherwise
    for (const auto& written : stanzas) {
        for (const auto& stanza : check(written.lines, scheme()).stanzas) {
            for (const auto& line : stanza.lines) {
                if (line.scans()) continue;
                std::size_t offBeat = 0;
                for (const auto& word : line.words) offBeat += word.offBeat ? 1 : 0;
                const auto& head = written.lines[line.rhymesWith];
                const auto headWords = scansion::wordsOf(head);
                const bool rhymeOfUnstressed =
                    !line.rhymeMissing && offBeat == 1 && line.rhymesWith <= line.index &&
                    stanza.lines[line.rhymesWith].rhymeLabel == line.rhymeLabel &&
                    !headWords.empty() && unstressed(headWords.back().lower);
                if (!rhymeOfUnstressed)
                    others += testing_support::utf8(written.lines[line.index]) + "\n";
            }
        }
    }
    EXPECT_EQ(others, "");
}

INSTANTIATE_TEST_SUITE_P(Forms, WrittenVerseTest, ::testing::ValuesIn(formCases()),
                         testing_support::rowName);

// Grammatical lines on the shipped grammar: every line scans and rhymes as
// the check reads it, nine in ten hold a pair of neighbours that agree by
// the composer's own rule, and few are left to the plain words.
class GrammaticalVerseTest : public DefaultDictionary,
                             public ::testing::WithParamInterface<FormCase> {
protected:
    static void SetUpTestSuite() {
        DefaultDictionary::SetUpTestSuite();
        classes_ = new verse::WordClasses(
            verse::loadWordClasses(vocabulary_->glossary(), STIHOPLET_GRAMMAR));
    }
    static void TearDownTestSuite() {
        delete classes_;
        DefaultDictionary::TearDownTestSuite();
    }
    static inline verse::WordClasses* classes_ = nullptr;
};

TEST_P(GrammaticalVerseTest, LinesScanRhymeAndAgree) {
    constexpr int kStanzas = 150;
    ASSERT_GT(classes_->covered(), classes_->entries() * 9 / 10);
    verse::GrammarCounts counts;
    verse::VerseOptions options;
    options.wordClasses = classes_;
    options.grammarCounts = &counts;
    const auto stanzas = GetParam().form
                             ? writeFixed(*GetParam().form, kStanzas, *vocabulary_, options)
                             : writeScheme(*GetParam().ready, kStanzas, *vocabulary_, options);
    ASSERT_EQ(stanzas.size(), static_cast<std::size_t>(kStanzas));
    // The text box shows no stress marks; the grammar is the spelling's.
    std::map<std::string, std::int32_t, std::less<>> entryOf;
    for (std::int32_t i = 0; i <= vocabulary_->glossary().GlossaryLast(); ++i)
        entryOf.emplace(prosody::Unsign(vocabulary_->glossary()[i]), i);
    int lines = 0;
    int agreeing = 0;
    int flagged = 0;
    for (const auto& stanza : stanzas) {
        flagged += flaggedLines(check(stanza.lines, labelsOfForm(GetParam())));
        for (const auto& line : stanza.lines) {
            std::vector<std::int32_t> entries;
            for (const auto& word : verse_testing::split(line, " ")) {
                const auto at = entryOf.find(word == cp("об") ? cp("о") : word);
                entries.push_back(at == entryOf.end() ? -1 : at->second);
            }
            ++lines;
            agreeing += verse::agreeingPairs(entries, *classes_) > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(flagged, 0);
    EXPECT_GE(agreeing * 10, lines * 9) << agreeing << " of " << lines << " lines agree";
    EXPECT_LE(counts.fellBack * 100, (counts.grammatical + counts.fellBack) * 4)
        << counts.fellBack << " of " << counts.grammatical + counts.fellBack << " left";
}

INSTANTIATE_TEST_SUITE_P(Forms, GrammaticalVerseTest, ::testing::ValuesIn(formCases()),
                         testing_support::rowName);

}  // namespace
