#include "scansion/rhyme_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cp1251_literal.h"
#include "support/table_rows.h"
#include "support/vocabulary_of.h"

namespace {

using testing_support::cp;
using testing_support::PrintTo;
using testing_support::utf8;

// Rhymes of every kind for кот and кос!а, a word with two stressings, and
// words the lookup must leave out (рот and от have no stress mark).
const std::vector<std::string> kWords = {
    "к!от",  "в!от",   "пол!ёт",   "кот!ёнок", "рот",     "эшаф!от", "кос!а", "полос!а",
    "вин!а", "рос!а",  "з!амок",   "зам!ок",   "п!олок",  "ост!ок",  "н!ос",  "замок!",
    "кр!от", "нав!ек", "самол!ёт", "водом!ёт", "оп!ёнок", "от",      "на",
};

std::vector<std::string> rhymesOf(const std::string& typed, const prosody::Vocabulary& vocabulary,
                                  const scansion::SpellingIndex& spellings) {
    std::vector<std::string> words;
    for (const auto& rhyme : scansion::findRhymes(cp(typed), vocabulary, spellings).rhymes)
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
         {"в!от", "кр!от", "эшаф!от"}},
        {"MarkedWordAsTyped", "кот!ёнок", Status::Found, {"кот!ёнок"}, {"оп!ёнок"}},
        {"CapitalsAndPunctuationIgnored",
         "  Кот, ",
         Status::Found,
         {"к!от"},
         {"в!от", "кр!от", "эшаф!от"}},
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
         {"в!от", "к!от", "кр!от", "эшаф!от"}},
        {"UnknownWordWithYoTakesTheYo",
         "бабаёт",
         Status::Found,
         {"баба!ёт"},
         {"водом!ёт", "самол!ёт", "пол!ёт"}},
        {"UnknownWordNeedsItsMark", "абырвалг", Status::NeedsStressMark, {}, {}},
        {"NothingTyped", "  ", Status::NoWord, {}, {}},
        {"TwoWordsAreNoWord", "кот вот", Status::NoWord, {}, {}},
    }),
    testing_support::rowName);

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
