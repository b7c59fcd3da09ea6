// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scansion/rhyme_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/cp1251_literal.h"
#include "support/table_rows.h"
#include "support/vocabulary_of.h"
#include "verse/word_classes.h"

namespace {

using testing_support::cp;
using testing_support::PrintTo;
using testing_support::utf8;

// Rhymes of every kind for кот and кос!а, a word with two stressings, and
// words the lookup must leave out (рот and от have no stress mark).
const std::vector<std::string> kWords = {
    "к!от",    "в!от",   "пол!ёт", "кот!ёнок", "рот",      "эшаф!от",  "кос!а",
    "полос!а", "вин!а",  "рос!а",  "з!амок",   "зам!ок",   "п!олок",   "ост!ок",
    "н!ос",    "замок!", "кр!от",  "нав!ек",   "самол!ёт", "водом!ёт", "оп!ёнок",
    "от",      "на",     "п!олет", "к!олет",
};

std::vector<std::string> rhymesOf(const std::string& typed, const prosody::Vocabulary& vocabulary,
                                  const scansion::SpellingIndex& spellings) {
    std::vector<std::string> words;
    for (const auto& rhyme :
         scansion::findRhymes(cp(typed), vocabulary, spellings, {.commonFirst = false}).rhymes)
        words.push_back(utf8(rhyme.entry));
    return words;
}

struct LookupCase {
    const char* name;
    std::string typed;
    scansion::RhymeLookup::Status status;
    std::vector<std::string> stressings;
    std::vector<std::string> rhymes;  // best first
};

class FindRhymesTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindRhymesTest, GivesTheDictionarysRhymesBestFirst) {
    const auto vocabulary = testing_support::vocabularyOf(kWords);
    const scansion::SpellingIndex spellings(vocabulary.glossary());
    const auto lookup = scansion::findRhymes(cp(GetParam().typed), vocabulary, spellings);
    EXPECT_EQ(lookup.status, GetParam().status);
    std::vector<std::string> stressings;
    for (const auto& s : lookup.stressings) stressings.push_back(utf8(s));
    EXPECT_EQ(stressings, GetParam().stressings);
    EXPECT_EQ(rhymesOf(GetParam().typed, vocabulary, spellings), GetParam().rhymes);
}

using Status = scansion::RhymeLookup::Status;

INSTANTIATE_TEST_SUITE_P(
    Words, FindRhymesTest,
    ::testing::ValuesIn(std::vector<LookupCase>{
        // One syllable first, then two, three; the word itself left out;
        // "рот" has no mark, so its tail is the whole word and it is no rhyme.
        {"UnmarkedWordTakesTheDictionarysStress",
         "кот",
         Status::Found,
         {"к!от"},
         {"в!от", "кр!от", "эшаф!от", "пол!ёт", "водом!ёт", "самол!ёт"}},
        {"MarkedWordAsTyped", "кот!ёнок", Status::Found, {"кот!ёнок"}, {"оп!ёнок"}},
        {"CapitalsAndPunctuationIgnored",
         "  Кот, ",
         Status::Found,
         {"к!от"},
         {"в!от", "кр!от", "эшаф!от", "пол!ёт", "водом!ёт", "самол!ёт"}},
        // An open tail: the same letter before the vowel first (полос!а), the
        // others after it.
        {"OpenTailPrefersTheSameConsonant",
         "кос!а",
         Status::Found,
         {"кос!а"},
         {"рос!а", "полос!а", "вин!а"}},
        // Both stressings of замок, each with its own rhymes.
        {"EveryStressingOfTheSpelling", "замок", Status::Found, {"з!амок", "зам!ок"}, {"ост!ок"}},
        {"UnknownMonosyllableTakesItsVowel",
         "дрот",
         Status::Found,
         {"др!от"},
         {"в!от", "к!от", "кр!от", "эшаф!от", "пол!ёт", "водом!ёт", "самол!ёт"}},
        {"UnknownWordWithYoTakesTheYo",
         "бабаёт",
         Status::Found,
         {"баба!ёт"},
         {"водом!ёт", "самол!ёт", "пол!ёт", "эшаф!от", "в!от", "к!от", "кр!от"}},
        // A typed ё is the stress: п!олет, spelled the same but for its dots, is
        // another word; without the dots the word may be either.
        {"TypedYoIsTheStress",
         "полёт",
         Status::Found,
         {"пол!ёт"},
         {"водом!ёт", "самол!ёт", "в!от", "к!от", "кр!от", "эшаф!от"}},
        {"UndottedYoMayBeEither",
         "полет",
         Status::Found,
         {"пол!ёт", "п!олет"},
         {"к!олет", "водом!ёт", "самол!ёт", "в!от", "к!от", "кр!от", "эшаф!от"}},
        {"UnknownWordNeedsItsMark", "абырвалг", Status::NeedsStressMark, {}, {}},
        {"NothingTyped", "  ", Status::NoWord, {}, {}},
        {"TwoWords", "кот вот", Status::SeveralWords, {}, {}},
        {"LatinLetters", "xyz", Status::NotRussian, {}, {}},
        {"NoVowel", "вк", Status::NoVowel, {}, {}},
    }),
    testing_support::rowName);

// Rhymes spelled otherwise: exact ones first, then those that sound alike,
// then the inexact ones, each of its kind.
const std::vector<std::string> kSoundWords = {
    "с!ердце", "дв!ерце",   "чуд!есный", "прел!естный", "к!от", "г!од",  "т!учи", "лет!учий",
    "н!овой",  "багр!овый", "тр!усь",    "бо!юсь",      "л!ёд", "ид!ёт", "н!ебо", "хл!еба",
    "в!етер",  "св!ете",    "п!есня",    "интер!есней", "д!уб", "з!уб",  "т!уп",  "ж!изнь",
};

struct SoundCase {
    const char* name;
    std::string typed;
    std::vector<std::pair<std::string, scansion::RhymeKind>> rhymes;  // best first
};

class RhymesBySoundTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(RhymesBySoundTest, HearsWhatTheLettersHide) {
    const auto vocabulary = testing_support::vocabularyOf(kSoundWords);
    const scansion::SpellingIndex spellings(vocabulary.glossary());
    const auto lookup =
        scansion::findRhymes(cp(GetParam().typed), vocabulary, spellings, {.commonFirst = false});
    std::vector<std::pair<std::string, scansion::RhymeKind>> rhymes;
    for (const auto& rhyme : lookup.rhymes) rhymes.emplace_back(utf8(rhyme.entry), rhyme.kind);
    EXPECT_EQ(rhymes, GetParam().rhymes);
}

using scansion::RhymeKind;

INSTANTIATE_TEST_SUITE_P(
    Words, RhymesBySoundTest,
    ::testing::ValuesIn(std::vector<SoundCase>{
        {"FinalDevoicingAndYo",
         "кот",
         {{"г!од", RhymeKind::BySound},
          {"л!ёд", RhymeKind::BySound},
          {"ид!ёт", RhymeKind::BySound}}},
        {"DevoicingAfterTheExact",
         "дуб",
         {{"з!уб", RhymeKind::Close}, {"т!уп", RhymeKind::BySound}}},
        {"SilentD", "сердце", {{"дв!ерце", RhymeKind::BySound}}},
        {"SilentT", "чудесный", {{"прел!естный", RhymeKind::BySound}}},
        {"ReducedVowelAfterTheStress", "небо", {{"хл!еба", RhymeKind::BySound}}},
        {"UnstressedOyAndYy", "новой", {{"багр!овый", RhymeKind::BySound}}},
        {"YuAfterAVowel", "трусь", {{"бо!юсь", RhymeKind::BySound}}},
        {"UndottedYo",
         "лед",
         {{"г!од", RhymeKind::BySound},
          {"к!от", RhymeKind::BySound},
          {"ид!ёт", RhymeKind::BySound}}},
        {"ClosingYotIsInexact", "тучи", {{"лет!учий", RhymeKind::Inexact}}},
        {"ClosingConsonantIsInexact", "ветер", {{"св!ете", RhymeKind::Inexact}}},
        {"ReducedAndInexact", "песня", {{"интер!есней", RhymeKind::Inexact}}},
        {"NoRhymeAtAll", "жизнь", {}},
    }),
    testing_support::rowName);

// A poet's order: common words first within each kind of rhyme (строка
// and река are everyday words, бачка and брюшка are not), and with Close
// rhymes no open rhyme of another consonant (вода).
TEST(FindRhymesTest, CommonWordsFirstAndCloseRhymesOnly) {
    const auto vocabulary = testing_support::vocabularyOf(
        {"тоск!а", "бачк!а", "брюшк!а", "строк!а", "рек!а", "вод!а", "кот!ёнок", "реб!ёнок"});
    const scansion::SpellingIndex spellings(vocabulary.glossary());
    const auto listed = [&](const scansion::RhymeChoice& choice) {
        std::vector<std::string> words;
        for (const auto& rhyme :
             scansion::findRhymes(cp("тоска"), vocabulary, spellings, choice).rhymes)
            words.push_back(utf8(rhyme.entry));
        return words;
    };
    EXPECT_EQ(listed({}),
              (std::vector<std::string>{"рек!а", "строк!а", "бачк!а", "брюшк!а", "вод!а"}));
    EXPECT_EQ(listed({.closeOnly = true}),
              (std::vector<std::string>{"рек!а", "строк!а", "бачк!а", "брюшк!а"}));
    EXPECT_EQ(listed({.commonFirst = false}),
              (std::vector<std::string>{"бачк!а", "брюшк!а", "рек!а", "строк!а", "вод!а"}));
}

// Within each kind the words most used come first, whatever their level
// (тоска, level 2, is used more than бока, level 3), then the commoner
// ones; the kinds keep their order (вода, another consonant, last).
TEST(FindRhymesTest, MostUsedFirstWithinEachKind) {
    const auto vocabulary = testing_support::vocabularyOf(
        {"рук!а", "бок!а", "бачк!а", "пок!а", "тоск!а", "рек!а", "доск!а", "вод!а"});
    const scansion::SpellingIndex spellings(vocabulary.glossary());
    ASSERT_LT(vocabulary.use(4).level, vocabulary.use(1).level);  // тоска, бока
    std::vector<std::string> words;
    for (const auto& rhyme : scansion::findRhymes(cp("рука"), vocabulary, spellings).rhymes)
        words.push_back(utf8(rhyme.entry));
    EXPECT_EQ(words, (std::vector<std::string>{"пок!а", "рек!а", "доск!а", "тоск!а", "бок!а",
                                               "бачк!а", "вод!а"}));
}

// A word that ends with another shares its root unless the grammar makes
// them different parts of speech: вдруг, an adverb, rhymes closely with
// друг, a noun, and ты, a pronoun, with мечты; two verbs or two nouns stay
// of one root, and so does a word the grammar does not know.
TEST(FindRhymesTest, GrammarTellsAWordEndingWithAnotherFromItsRoot) {
    const auto vocabulary = testing_support::vocabularyOf(
        {"др!уг", "вдр!уг", "пользов!алась", "использов!алась", "старшекл!ассников",
         "первокл!ассников", "т!ы", "мечт!ы", "зв!он", "перезв!он"});
    const scansion::SpellingIndex spellings(vocabulary.glossary());
    const verse::WordClasses grammar(vocabulary.glossary(),
                                     cp("=1\tNmsn-\n=2\tD\n=3\tVps-f\n=4\tN-paa N-pg-\n"
                                        "=5\tY-sn-\n=6\tN-pai N-pn- Nfsg-\n"
                                        "друг\t1\nвдруг\t2\nпользовалась\t3\n"
                                        "использовалась\t3\nстаршеклассников\t4\n"
                                        "первоклассников\t4\nты\t5\nмечты\t6\n"));
    using scansion::RhymeKind;
    const struct {
        const char* typed;
        const char* rhyme;
        RhymeKind withGrammar;
    } cases[] = {
        {"друг", "вдр!уг", RhymeKind::Close},
        {"вдруг", "др!уг", RhymeKind::Close},
        {"ты", "мечт!ы", RhymeKind::Close},
        {"пользовалась", "использов!алась", RhymeKind::SameRoot},
        {"старшеклассников", "первокл!ассников", RhymeKind::SameRoot},
        {"звон", "перезв!он", RhymeKind::SameRoot},
    };
    const auto kindOf = [&](const char* typed, const char* rhyme, const verse::WordClasses* g) {
        for (const auto& found :
             scansion::findRhymes(cp(typed), vocabulary, spellings, {.wordClasses = g}).rhymes) {
            if (found.entry == cp(rhyme)) return found.kind;
        }
        ADD_FAILURE() << rhyme << " is no rhyme of " << typed;
        return RhymeKind::Inexact;
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kindOf(c.typed, c.rhyme, &grammar), c.withGrammar) << c.typed;
        EXPECT_EQ(kindOf(c.typed, c.rhyme, nullptr), RhymeKind::SameRoot) << c.typed;
    }
}

TEST(RhymeKindTest, SharedRootIsTheWeakest) {
    EXPECT_EQ(scansion::rhymeKindOf(cp("пользов!алась"), cp("использов!алась")),
              scansion::RhymeKind::SameRoot);
    EXPECT_EQ(scansion::rhymeKindOf(cp("кос!а"), cp("вин!а")), scansion::RhymeKind::Loose);
    EXPECT_EQ(scansion::rhymeKindOf(cp("кос!а"), cp("полос!а")), scansion::RhymeKind::Close);
    EXPECT_EQ(scansion::rhymeKindOf(cp("х!од"), cp("в!ыход")), scansion::RhymeKind::SameRoot);
    EXPECT_EQ(scansion::rhymeKindOf(cp("старшекл!ассников"), cp("первокл!ассников")),
              scansion::RhymeKind::SameRoot);
    EXPECT_EQ(scansion::rhymeKindOf(cp("р!ука"), cp("м!ука")), scansion::RhymeKind::Close);
    EXPECT_EQ(scansion::rhymeKindOf(cp("пол!ёт"), cp("водом!ёт")), scansion::RhymeKind::Close);
}

}  // namespace
