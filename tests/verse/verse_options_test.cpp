// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fresh rhymes and true endings: the rhymed lines of a group end in words
// that neither repeat nor contain one another while the dictionary offers
// such words, and a free line's last word is stressed on the line's last
// beat. The plain algorithm they leave intact is pinned by the replay tests
// of line_composer_test.cpp and fixed_stanza_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_state.h"
#include "support/scripted_random.h"
#include "verse/custom_stanza.h"
#include "verse/fixed_stanza.h"
#include "verse/known_words.h"
#include "verse/line_composer.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::SystemRandom;
using prosody::Vocabulary;
using testing_support::PrintTo;
using testing_support::ScriptedRandom;
using verse::Composer;
using verse::FixedForm;
using verse::kPlainVerse;
using verse::LineFault;
using verse::VerseOptions;
using verse::WriteStr;
using verse_testing::cp;
using verse_testing::FakeWindow;
using verse_testing::pick;
using verse_testing::split;
using verse_testing::stanzasIn;
using verse_testing::utf8;
using verse_testing::vocabularyOf;

// Fresh rhymes and true endings, each alone and both, the other settings off.
constexpr VerseOptions kBothOn{.freshRhymes = true,
                               .trueEndings = true,
                               .naturalLines = false,
                               .closeRhymes = false,
                               .commonWords = false};
constexpr VerseOptions kFreshRhymesOnly{.freshRhymes = true,
                                        .trueEndings = false,
                                        .naturalLines = false,
                                        .closeRhymes = false,
                                        .commonWords = false};
constexpr VerseOptions kTrueEndingsOnly{.freshRhymes = false,
                                        .trueEndings = true,
                                        .naturalLines = false,
                                        .closeRhymes = false,
                                        .commonWords = false};

std::string lastWordOf(const std::string& line) { return split(line, " ").back(); }

// ------------------------------------------------------------ fresh rhymes

// A rhymed line composed many times from one rhyme group: every rhyme word
// it ends in is one of `rhymes`, and each of them comes up.
struct FreshRhymeCase {
    std::string name;
    std::vector<std::string> words;
    int slog;
    std::string rifma;                   // the free line's last word
    std::vector<std::string> groupEnds;  // the group's other line ends so far
    std::set<std::string> rhymes;        // with their stress marks
};

class FreshRhymeTest : public ::testing::TestWithParam<FreshRhymeCase> {};

TEST_P(FreshRhymeTest, RhymedLineEndsOnlyInTheFreshRhymesTheGroupOffers) {
    const FreshRhymeCase& c = GetParam();
    const Vocabulary vocabulary = vocabularyOf(c.words);
    std::vector<std::string> groupEnds;
    for (const std::string& end : c.groupEnds) groupEnds.push_back(cp(end));
    SystemRandom random;
    random.seed(61);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string rifma = cp(c.rifma);
        const auto outcome =
            WriteStr(static_cast<std::int16_t>(c.slog), 1, 0, -1, rifma,
                     Composer{vocabulary, random, {}, nullptr, kFreshRhymesOnly}, {groupEnds});
        ASSERT_TRUE(outcome.built) << "line " << i << ": " << static_cast<int>(outcome.fault);
        const std::string rhyme = utf8(lastWordOf(outcome.line));
        EXPECT_TRUE(c.rhymes.contains(rhyme)) << "line " << i << " ends in " << rhyme;
        EXPECT_EQ(utf8(outcome.lastWord), rhyme);
        EXPECT_EQ(utf8(rifma), c.rifma) << "a rhymed line leaves the group's word as it was";
        seen.insert(rhyme);
    }
    EXPECT_EQ(seen, c.rhymes);
}

// Lines of a one-syllable foot, so that any stressed word fits the metre and
// only the rhyme is in question; и has no stress mark and fills the rest.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Groups, FreshRhymeTest,
    ::testing::ValuesIn(std::vector<FreshRhymeCase>{
        // The free line's word is avoided whether or not the group's ends
        // list it (the stanza engine lists it).
        {"RhymesWithItselfAndOneOther", {"к!от", "в!от", "и"}, 2, "к!от", {}, {"в!от"}},
        {"FreeWordAmongTheGroupsEnds", {"к!от", "в!от", "и"}, 2, "к!от", {"к!от"}, {"в!от"}},
        {"OnlyRhymeIsTheWordItself", {"д!ом", "и"}, 2, "д!ом", {}, {"д!ом"}},
        // п!ользовалась ends исп!ользовалась, and so is refused as its rhyme;
        // ск!ользовалась neither ends it nor is ended by it.
        {"ContainedWordRefusedWhileAnotherExists",
         {"исп!ользовалась", "п!ользовалась", "ск!ользовалась", "и"}, 6, "исп!ользовалась", {},
         {"ск!ользовалась"}},
        // восп!ользовалась shares its stem with исп!ользовалась (спользовалась).
        {"SharedStemRefusedWhileAnotherExists",
         {"исп!ользовалась", "восп!ользовалась", "ск!ользовалась", "и"}, 6, "исп!ользовалась", {},
         {"ск!ользовалась"}},
        {"ContainingWordRefusedWhileAnotherExists",
         {"п!ользовалась", "исп!ользовалась", "ск!ользовалась", "и"}, 6, "п!ользовалась", {},
         {"ск!ользовалась"}},
        // Every other rhyme ends with the free line's word: any rhyme will do.
        {"EveryOtherRhymeContainsTheWord",
         {"п!ользовалась", "исп!ользовалась", "восп!ользовалась", "и"}, 6, "п!ользовалась", {},
         {"п!ользовалась", "исп!ользовалась", "восп!ользовалась"}},
        // The group's second line ended in в!от: the third ends in р!от.
        {"EarlierRhymeOfTheGroupAvoided", {"к!от", "в!от", "р!от", "и"}, 2, "к!от", {"к!от", "в!от"},
         {"р!от"}},
        // Words compared without their marks: а!в!от is ав!от.
        {"SameWordMarkedOtherwise", {"ав!от", "а!в!от", "к!от", "и"}, 3, "а!в!от", {}, {"к!от"}},
        // обор!от is fresh but as long as the line: only к!от fits, and it
        // repeats the word; the line is still written.
        {"FreshRhymeTooLongForTheLine", {"к!от", "обор!от", "и"}, 3, "к!от", {}, {"к!от"}},
    }),
    testing_support::rowName);
// clang-format on

// Word draws that give the same words whatever the list holds, after the one
// draw a call makes.
class FixedDraws final : public prosody::WordDraws {
public:
    FixedDraws(std::string word, std::string rhyme) : word_(cp(word)), rhyme_(cp(rhyme)) {}
    std::string_view FindSlLen(std::int16_t, prosody::RandomSource& random) const override {
        random.draw();
        return word_;
    }
    std::string_view FindRifm(std::string_view, prosody::RandomSource& random) const override {
        random.draw();
        return rhyme_;
    }

private:
    std::string word_;
    std::string rhyme_;
};

TEST(FreshRhymeBoundTest, RhymeThatKeepsRepeatingFallsBackToThePlainRuleAtTheBound) {
    // в!от would be fresh, but every rhyme drawn is к!от again: each draw
    // refused starts the line over, and the start-overs are counted. Once
    // they run out the plain rule takes the rhyme it draws.
    const Vocabulary vocabulary = vocabularyOf({"к!от", "в!от", "и"});
    const FixedDraws draws("и", "к!от");
    SystemRandom random;
    random.seed(4);
    int yields = 0;
    std::string rifma = cp("к!от");

    const auto outcome = WriteStr(2, 1, 0, -1, rifma,
                                  Composer{vocabulary, random, [&] { ++yields; }, &draws, kBothOn});

    ASSERT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
    EXPECT_EQ(utf8(outcome.line), "и к!от");
    // Each refused start yields once; the plain search's start and its one
    // division yield once each.
    EXPECT_EQ(yields, verse::kMaxStartOvers + 1 + 2);
    EXPECT_EQ(utf8(rifma), "к!от");
}

// With every setting off a rhymed line draws its rhyme as the plain rule
// does: after a free line ending in either word, both words come up as the
// rhyme, the free line's own word among them.
TEST(FreshRhymeStanzaTest, OffTheRhymedLineDrawsAnyRhymeAgain) {
    const Vocabulary vocabulary = vocabularyOf({"к!от", "в!от"});
    auto module = verse_testing::schemeOf({{1, 1, 0, "a"}, {2, 1, 0, "a"}});
    std::map<std::string, std::set<std::string>> rhymesAfter;  // by the free line's word
    for (int run = 0; run < 40; ++run) {
        SystemRandom random;
        random.seed(30 + static_cast<std::uint64_t>(run));
        FakeWindow window;
        verse::runCustomStanza(*module, vocabulary, random, window, kPlainVerse);
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), 1u);
        rhymesAfter[utf8(stanzas[0][0])].insert(utf8(lastWordOf(stanzas[0][1])));
    }
    const std::set<std::string> both = {"кот", "вот"};
    EXPECT_EQ(rhymesAfter,
              (std::map<std::string, std::set<std::string>>{{"кот", both}, {"вот", both}}));
}

// Each rhyme group of this dictionary has two words, neither ending the
// other: a common stanza's rhymed line ends in the other word of its pair.
const std::vector<std::string> kTwoOfEachRhyme = {"к!от",  "в!от",  "вод!а",
                                                  "рук!а", "д!ома", "ист!ома"};

TEST(FreshRhymeStanzaTest, CommonStanzaNeverRhymesAWordWithItself) {
    const Vocabulary vocabulary = vocabularyOf(kTwoOfEachRhyme);
    SystemRandom random;
    random.seed(17);
    FakeWindow window;
    constexpr int kStanzas = 150;
    for (int i = 0; i < kStanzas; ++i) {
        verse::runFixedStanza(FixedForm::Common, vocabulary, random, window, kBothOn);
    }
    ASSERT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), static_cast<std::size_t>(kStanzas));
    const std::map<std::string, std::string> otherOfPair = {{"кот", "вот"},     {"вот", "кот"},
                                                            {"вода", "рука"},   {"рука", "вода"},
                                                            {"дома", "истома"}, {"истома", "дома"}};
    for (std::size_t s = 0; s < stanzas.size(); ++s) {
        SCOPED_TRACE("stanza " + std::to_string(s + 1));
        ASSERT_EQ(stanzas[s].size(), 4u);
        for (const std::size_t free : {0u, 1u}) {
            const std::string freeWord = utf8(lastWordOf(stanzas[s][free]));
            const std::string rhyme = utf8(lastWordOf(stanzas[s][free + 2]));
            ASSERT_TRUE(otherOfPair.contains(freeWord)) << freeWord;
            EXPECT_EQ(rhyme, otherOfPair.at(freeWord)) << "line " << free + 3;
        }
    }
}

TEST(FreshRhymeStanzaTest, RhymeThatOnlyRepeatsItselfStillWritesTheStanza) {
    // ист!ома and вод!а rhyme with nothing but themselves.
    const Vocabulary vocabulary = vocabularyOf({"вод!а", "ист!ома"});
    SystemRandom random;
    random.seed(18);
    FakeWindow window;
    for (int i = 0; i < 20; ++i) {
        verse::runFixedStanza(FixedForm::Common, vocabulary, random, window, kBothOn);
    }
    EXPECT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), 20u);
    const std::vector<std::string> expected = {
        cp("вода вода вода истома"), cp("вода вода вода вода"), cp("вода вода вода истома"),
        cp("вода вода вода вода")};
    for (const auto& stanza : stanzas) EXPECT_EQ(stanza, expected);
}

// A scheme of lines that all rhyme together, in a one-syllable foot: the
// stanza engine tells each rhymed line every word the group has ended in.
struct GroupCase {
    std::string name;
    std::vector<std::string> words;
    int lines;
    std::size_t distinct;  // how many of the first lines end in pairwise different words
};

class FreshRhymeGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(FreshRhymeGroupTest, EveryRhymedLineAvoidsEveryEarlierEndOfItsGroup) {
    const GroupCase& c = GetParam();
    const Vocabulary vocabulary = vocabularyOf(c.words);
    auto module = verse_testing::schemeOf(
        std::vector<verse_testing::SchemeLine>(static_cast<std::size_t>(c.lines), {3, 1, 0, "a"}));
    SystemRandom random;
    random.seed(19);
    FakeWindow window;
    constexpr int kStanzas = 60;
    for (int i = 0; i < kStanzas; ++i) {
        verse::runCustomStanza(*module, vocabulary, random, window, kBothOn);
    }
    ASSERT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), static_cast<std::size_t>(kStanzas));
    for (std::size_t s = 0; s < stanzas.size(); ++s) {
        std::set<std::string> ends;
        for (std::size_t i = 0; i < c.distinct; ++i) ends.insert(lastWordOf(stanzas[s][i]));
        EXPECT_EQ(ends.size(), c.distinct) << "stanza " << s + 1;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Schemes, FreshRhymeGroupTest,
    ::testing::ValuesIn(std::vector<GroupCase>{
        {"ThreeRhymesForThreeLines", {"к!от", "в!от", "р!от"}, 3, 3},
        // The third line finds no word the group has not ended in yet, and
        // takes any rhyme.
        {"TwoRhymesForThreeLines", {"к!от", "в!от"}, 3, 2},
        // д!ом rhymes with nothing else: the free line ends in к!от or в!от.
        {"WordWithoutAnotherRhymeNeverEndsTheFreeLine", {"к!от", "в!от", "д!ом"}, 2, 2},
        // д!ом and с!ом are one rhyme too few for two rhymed lines.
        {"GroupTooSmallForItsLinesNeverEndsTheFreeLine", {"к!от", "в!от", "р!от", "д!ом", "с!ом"},
         3, 3},
    }),
    testing_support::rowName);
// clang-format on

// ------------------------------------------------------------ true endings

// Words of the known dictionary that carry a stress mark: with them every
// line ending is a stressed word.
std::vector<std::string> markedKnownWords() {
    std::vector<std::string> words;
    for (const auto& known : verse_testing::kKnownWords) {
        if (known.stressed != 0) words.push_back(known.word);
    }
    return words;
}

struct EndingCase {
    std::string name;
    FixedForm form;
    std::vector<std::string> words;
    // Syllables after the last word's stress, by the line's syllables.
    std::map<int, int> after;
};

class TrueEndingTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(TrueEndingTest, EveryLineOfALengthEndsAlike) {
    const EndingCase& c = GetParam();
    const Vocabulary vocabulary = vocabularyOf(c.words);
    SystemRandom random;
    random.seed(23);
    FakeWindow window;
    constexpr int kStanzas = 150;
    for (int i = 0; i < kStanzas; ++i) {
        verse::runFixedStanza(c.form, vocabulary, random, window, kBothOn);
    }
    ASSERT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), static_cast<std::size_t>(kStanzas));
    for (std::size_t s = 0; s < stanzas.size(); ++s) {
        for (const std::string& line : stanzas[s]) {
            SCOPED_TRACE("stanza " + std::to_string(s + 1) + ": " + utf8(line));
            int syllables = 0;
            const std::vector<std::string> words = split(line, " ");
            for (const std::string& word : words) {
                const auto known = verse_testing::knownByPrint().find(word);
                ASSERT_NE(known, verse_testing::knownByPrint().end()) << utf8(word);
                syllables += known->second.syllables;
            }
            const verse_testing::KnownWord& last = verse_testing::knownByPrint().at(words.back());
            ASSERT_TRUE(c.after.contains(syllables));
            // A word without a stress mark ends a line as well as any.
            if (last.stressed == 0) continue;
            EXPECT_EQ(last.syllables - last.stressed, c.after.at(syllables));
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Forms, TrueEndingTest,
    ::testing::ValuesIn(std::vector<EndingCase>{
        // Nine syllables end on the eighth, eight on the eighth.
        {"CommonStanza", FixedForm::Common, markedKnownWords(), {{9, 1}, {8, 0}}},
        // Twelve on the twelfth, thirteen on the twelfth.
        {"Rubai", FixedForm::Rubai, markedKnownWords(), {{12, 0}, {13, 1}}},
        // Eleven on the ninth, six on the sixth; only и fills the syllables
        // between the beats of a three-syllable foot.
        {"Limerick", FixedForm::Limerick, verse_testing::knownDictionary(), {{11, 2}, {6, 0}}},
    }),
    testing_support::rowName);
// clang-format on

// A word without a stress mark never ends a free line with true endings:
// и fills any syllable, but the last word is stressed on the last beat.
TEST(TrueEndingUnstressedTest, UnstressedWordNeverEndsAFreeLine) {
    const Vocabulary vocabulary = vocabularyOf({"и", "к!от", "вод!а"});
    std::map<bool, std::set<std::string>> ends;  // by true endings on
    for (const bool on : {true, false}) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            SystemRandom random;
            random.seed(seed);
            std::string rifma;
            const auto outcome = WriteStr(
                3, 1, 0, 0, rifma,
                Composer{vocabulary, random, {}, nullptr, on ? kTrueEndingsOnly : kPlainVerse});
            ASSERT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
            ends[on].insert(utf8(rifma));
        }
    }
    EXPECT_EQ(ends[true], (std::set<std::string>{"к!от", "вод!а"}));
    EXPECT_TRUE(ends[false].contains("и"));
}

// A free line that no word can end on its last beat is composed by the plain
// rule: the same line from the same draws as with true endings off.
struct NoTrueEndingCase {
    std::string name;
    std::vector<std::string> words;
    int slog, ritm, sdvig;
};

class NoTrueEndingTest : public ::testing::TestWithParam<NoTrueEndingCase> {};

TEST_P(NoTrueEndingTest, LineIsThePlainRulesDrawForDraw) {
    const NoTrueEndingCase& c = GetParam();
    const Vocabulary vocabulary = vocabularyOf(c.words);
    for (const std::uint64_t seed : {5, 6, 7}) {
        std::string lines[2];
        int yields[2] = {0, 0};
        float nextDraw[2] = {0.0f, 0.0f};
        for (const int plain : {0, 1}) {
            SystemRandom random;
            random.seed(seed);
            std::string rifma = cp("прежнее");
            const auto outcome =
                WriteStr(static_cast<std::int16_t>(c.slog), static_cast<std::int16_t>(c.ritm),
                         static_cast<std::int16_t>(c.sdvig), 0, rifma,
                         Composer{vocabulary, random, [&] { ++yields[plain]; }, nullptr,
                                  plain ? kPlainVerse : kTrueEndingsOnly});
            ASSERT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
            EXPECT_EQ(rifma, outcome.lastWord);
            lines[plain] = outcome.line;
            nextDraw[plain] = random.draw();
        }
        EXPECT_EQ(utf8(lines[0]), utf8(lines[1])) << "seed " << seed;
        EXPECT_EQ(yields[0], yields[1]) << "seed " << seed;
        EXPECT_EQ(nextDraw[0], nextDraw[1]) << "seed " << seed << ": other draws were made";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, NoTrueEndingTest,
    ::testing::ValuesIn(std::vector<NoTrueEndingCase>{
        // вод!а вод!а баб!абабаба fills nine syllables in the metre, but its
        // last word is stressed on the sixth, and no word can be on the eighth.
        {"NineSyllablesEndingOnlyOnTheSixth", {"вод!а", "баб!абабаба"}, 9, 2, 0},
        // A one-syllable foot stresses every syllable; no word is stressed
        // on its last one.
        {"NoWordStressedOnItsLastSyllable", {"ба!ота", "!ота"}, 5, 1, 0},
        // Stresses on the odd syllables of seven: д!ома д!ома г!олову keeps
        // them, but its last word is stressed on the fifth.
        {"ShiftedFootEndsOnTheSeventh", {"д!ома", "г!олову"}, 7, 2, 1},
        {"OnlyMama", {"м!ама"}, 4, 1, 0},
    }),
    testing_support::rowName);
// clang-format on

TEST(TrueEndingCommandTest, FreeLineTheRuleMakesImpossibleIsStillWritten) {
    const Vocabulary vocabulary = vocabularyOf({"вод!а", "баб!абабаба"});
    SystemRandom random;
    random.seed(8);
    FakeWindow window;
    ASSERT_TRUE(verse::runFixedStanza(FixedForm::Common, vocabulary, random, window, kBothOn));

    EXPECT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
    EXPECT_EQ(window.spelledCaption(), "Ready");
    const auto stanzas = stanzasIn(window.text());
    ASSERT_EQ(stanzas.size(), 1u);
    const std::vector<std::string> expected = {
        cp("вода вода бабабабаба"), cp("вода вода вода вода"), cp("вода вода бабабабаба"),
        cp("вода вода вода вода")};
    EXPECT_EQ(stanzas[0], expected);
}

// Lines replayed draw by draw with the options on: where they change a draw.
struct OptionsReplayCase {
    std::string name;
    std::vector<std::string> words;
    VerseOptions options;
    int slog, ritm, rifmed;
    std::string rifmaBefore;
    std::vector<float> draws;
    std::string line;
    std::vector<std::size_t> yieldsAfterDraws;
};

class OptionsReplayTest : public ::testing::TestWithParam<OptionsReplayCase> {};

TEST_P(OptionsReplayTest, ReplaysTheScriptedDrawsExactly) {
    const OptionsReplayCase& c = GetParam();
    const Vocabulary vocabulary = vocabularyOf(c.words);
    ScriptedRandom random(c.draws);
    std::vector<std::size_t> yields;
    const Composer composer{vocabulary, random, [&] { yields.push_back(random.drawsMade()); },
                            nullptr, c.options};
    std::string rifma = cp(c.rifmaBefore);

    const auto outcome =
        WriteStr(static_cast<std::int16_t>(c.slog), static_cast<std::int16_t>(c.ritm), 0,
                 static_cast<std::int16_t>(c.rifmed), rifma, composer);

    ASSERT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
    EXPECT_EQ(utf8(outcome.line), c.line);
    EXPECT_EQ(yields, c.yieldsAfterDraws);
    EXPECT_EQ(random.drawsLeft(), 0u) << "the line was done before the script was";
}

// Words of one syllable: к!от. Two: д!ома (stress 1), вод!а (2). Three:
// вес!ёлый (2), г!олову (1), ист!ома (2), молок!о (3). Four: хромос!ома (3).
// Rhyming on "ома": д!ома, ист!ома, хромос!ома.
const std::vector<std::string> kWords = {"вес!ёлый", "к!от",    "г!олову", "д!ома",
                                         "ист!ома",  "молок!о", "вод!а",   "хромос!ома"};
const float kVesyoly = pick(0, 4), kGolovu = pick(1, 4), kMoloko = pick(3, 4);
const float kRhymeDoma = pick(0, 3), kRhymeIstoma = pick(1, 3);

// Six syllables in a two-syllable foot, slots 3 and 3; the last word drawn
// first is г!олову, stressed on the fourth syllable, a beat but not the last.
const std::vector<float> kSixInTwoSlots = {pick(1, 6), 0.25f, 0.25f, 0.25f,    0.75f,  0.75f,
                                           0.75f,      0.0f,  0.0f,  kVesyoly, kGolovu};

std::vector<float> concat(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, OptionsReplayTest,
    ::testing::ValuesIn(std::vector<OptionsReplayCase>{
        {"PlainKeepsALastWordOnAnEarlierBeat", kWords, kPlainVerse, 6, 2, 0, "",
         kSixInTwoSlots, "вес!ёлый г!олову", {0, 0}},
        {"TrueEndingDrawsTheLastWordAgain", kWords, kTrueEndingsOnly, 6, 2, 0, "",
         concat({kSixInTwoSlots, {kMoloko}}), "вес!ёлый молок!о", {0, 0}},
        // Five syllables in a two-syllable foot end on the fourth: a last
        // slot of one syllable could only hold к!от, stressed on the fifth,
        // so slots 3, 1, 1 are dealt anew at once, without a word drawn;
        // then 3 and 2.
        {"LastSlotNoWordCanEndIsDealtAnew", {"вес!ёлый", "к!от", "д!ома"}, kTrueEndingsOnly, 5,
         2, 0, "",
         {pick(2, 5), pick(0, 3), pick(0, 3), pick(0, 3), pick(1, 3), pick(2, 3), 0.0f, 0.0f, 0.0f,
          pick(1, 5), 0.25f, 0.25f, 0.25f, 0.75f, 0.75f, 0.0f, 0.0f, 0.0f, 0.0f},
         "вес!ёлый д!ома", {0, 0, 9}},
        // The rhyme drawn first is the free line's word itself: the line
        // starts over and draws ист!ома, which leaves slots 3 and 3.
        {"RepeatedRhymeStartsOver", kWords, kFreshRhymesOnly, 9, 2, -1, "д!ома",
         concat({{kRhymeDoma, kRhymeIstoma, pick(1, 6)},
                 {0.25f, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f},
                 {0.0f, 0.0f},
                 {kVesyoly, kGolovu}}),
         "вес!ёлый г!олову ист!ома", {0, 1, 2}},
    }),
    testing_support::rowName);
// clang-format on

}  // namespace
