#include "verse/grammatical_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "verse/line_composer.h"
#include "verse/verse_fixtures.h"
#include "verse/word_classes.h"

namespace {

using verse_testing::cp;
using verse_testing::utf8;
using verse_testing::vocabularyOf;

// A word of a made-up dictionary and its readings as the grammar file writes
// them (UTF-8, stress marked).
struct Tagged {
    std::string word;
    std::string readings;
};

// The grammar file of `words`: each word's readings a set of their own.
std::string grammarOf(const std::vector<Tagged>& words) {
    std::string file = "# made up for the test\n";
    int set = 0;
    for (const Tagged& w : words) {
        ++set;
        std::string spelling;
        for (const char c : cp(w.word)) {
            if (c != '!') spelling += c;
        }
        file += "=" + std::to_string(set) + "\t" + w.readings + "\n";
        file += spelling + "\t" + std::to_string(set) + "\n";
    }
    return file;
}

std::vector<std::string> wordsOf(const std::vector<Tagged>& tagged) {
    std::vector<std::string> words;
    for (const Tagged& t : tagged) words.push_back(t.word);
    return words;
}

std::int32_t entryOf(const prosody::Vocabulary& vocabulary, const std::string& word) {
    for (std::int32_t i = 0; i <= vocabulary.glossary().GlossaryLast(); ++i) {
        if (vocabulary.glossary()[i] == cp(word)) return i;
    }
    return -1;
}

// A rhymed line whose rhyme word binds the template: the words before it
// must agree with it, and among the made-up words only one line does, from
// every seed. The metre is a foot of one, so every stress fits.
struct BindingCase {
    std::string name;
    std::vector<Tagged> words;
    std::string rhyme;
    int budget;
    std::string line;  // the drawn words
};

class GrammaticalBindingTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(GrammaticalBindingTest, RhymeWordsReadingBindsTheWordsBeforeIt) {
    const BindingCase& c = GetParam();
    const prosody::Vocabulary vocabulary = vocabularyOf(wordsOf(c.words));
    const verse::WordClasses classes(vocabulary.glossary(), grammarOf(c.words));
    ASSERT_EQ(classes.covered(), c.words.size());
    verse::GrammaticalRequest request;
    request.budget = c.budget;
    request.rhymeEntry = entryOf(vocabulary, c.rhyme);
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        prosody::SystemRandom random;
        random.seed(seed);
        const auto line =
            verse::composeGrammatical(request, vocabulary.glossary(), classes, random);
        ASSERT_TRUE(line) << "seed " << seed;
        EXPECT_EQ(utf8(line->text), c.line) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readings, GrammaticalBindingTest,
    ::testing::ValuesIn(std::vector<BindingCase>{
        {"AdjectiveTakesTheNounsGenderNumberAndCase",
         {{"бел!ая", "Afsn-"},
          {"бел!ое", "Ansn-"},
          {"бел!ые", "A-pn-"},
          {"бел!ую", "Afsa-"},
          {"лис!а", "Nfsn-"}},
         "лис!а",
         3,
         "бел!ая"},
        {"PastVerbTakesItsSubjectsNumberAndGender",
         {{"лис!а", "Nfsn-"}, {"к!оты", "N-pn-"}, {"сл!он", "Nmsn-"}, {"спал!а", "Vps-f"}},
         "спал!а",
         2,
         "лис!а"},
        {"PresentVerbTakesASubjectOfItsNumber",
         {{"лис!а", "Nfsn-"}, {"к!оты", "N-pn-"}, {"сп!ит", "Vrs3-"}},
         "сп!ит",
         2,
         "лис!а"},
        {"PrepositionGovernsTheRhymesCase",
         {{"без", "Pg"}, {"над", "Pi"}, {"при", "Pl"}, {"лес!ом", "Nmsi-"}},
         "лес!ом",
         1,
         "над"},
        {"SecondPrepositionalOnlyAfterVOrNa",
         {{"о", "Pal"}, {"на", "PalL"}, {"лес!у", "NmsL-"}},
         "лес!у",
         1,
         "на"},
        // The two stresses of руки: the plural is р!уки, рук!и the genitive.
        {"StressTellsAHomographsReading",
         {{"р!уки", "N-pn- Nfsg-"}, {"рук!и", "N-pn- Nfsg-"}, {"сп!ят", "Vrp3-"}},
         "сп!ят",
         2,
         "р!уки"},
        // на б!елый would also take three syllables, but б!елый is the
        // inanimate accusative and к!ота is animate.
        {"AccusativeAdjectiveTakesTheNounsAnimacy",
         {{"в", "PalL"},
          {"на", "PalL"},
          {"бел!ого", "Amsaa Amsg-"},
          {"б!елый", "Amsai Amsn-"},
          {"к!ота", "Nmsaa Nmsg-"}},
         "к!ота",
         3,
         "в бел!ого"},
    }),
    testing_support::rowName);

// No template can be made of words that are all genitives: the line is
// written as without the setting, and counted as left to it.
TEST(GrammaticalFallbackTest, LineNoTemplateFitsIsComposedAsWithoutTheSetting) {
    const std::vector<Tagged> words = {{"к!ота", "Nmsg-"}, {"лис!ы", "Nfsg-"}, {"сл!она", "Nmsg-"}};
    const prosody::Vocabulary vocabulary = vocabularyOf(wordsOf(words));
    const verse::WordClasses classes(vocabulary.glossary(), grammarOf(words));
    for (const std::uint64_t seed : {1, 2, 3}) {
        verse::GrammarCounts counts;
        verse::VerseOptions options;
        options.wordClasses = &classes;
        options.grammarCounts = &counts;
        prosody::SystemRandom random;
        random.seed(seed);
        std::string rifma;
        const verse::LineOutcome outcome = verse::WriteStr(
            4, 1, 0, 0, rifma, verse::Composer{vocabulary, random, {}, nullptr, options});
        ASSERT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
        EXPECT_EQ(prosody::Slogs(outcome.line), 4);
        EXPECT_EQ(counts.grammatical, 0u);
        EXPECT_EQ(counts.fellBack, 1u);
    }
}

// A rhyme word the grammar lacks binds no template: the line is left to
// the plain words.
TEST(GrammaticalFallbackTest, RhymeWordWithoutReadingsFitsNoTemplate) {
    const std::vector<Tagged> tagged = {{"лис!а", "Nfsn-"}, {"бел!ая", "Afsn-"}};
    std::vector<std::string> words = wordsOf(tagged);
    words.push_back("кос!а");  // not in the grammar
    const prosody::Vocabulary vocabulary = vocabularyOf(words);
    const verse::WordClasses classes(vocabulary.glossary(), grammarOf(tagged));
    prosody::SystemRandom random;
    random.seed(1);
    verse::GrammaticalRequest request;
    request.budget = 3;
    request.rhymeEntry = entryOf(vocabulary, "кос!а");
    EXPECT_FALSE(verse::composeGrammatical(request, vocabulary.glossary(), classes, random));
    request.rhymeEntry = entryOf(vocabulary, "лис!а");
    EXPECT_TRUE(verse::composeGrammatical(request, vocabulary.glossary(), classes, random));
}

struct EuphonyCase {
    std::string name;
    std::string preposition;
    std::string next;
    std::optional<std::string> written;  // none: not drawn there
};

class EuphonyTest : public ::testing::TestWithParam<EuphonyCase> {};

TEST_P(EuphonyTest, PrepositionIsWrittenAsItsNextWordAsks) {
    const EuphonyCase& c = GetParam();
    const auto written = verse::euphonic(cp(c.preposition), cp(c.next));
    ASSERT_EQ(written.has_value(), c.written.has_value());
    if (written) {
        EXPECT_EQ(utf8(*written), *c.written);
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, EuphonyTest,
                         ::testing::ValuesIn(std::vector<EuphonyCase>{
                             {"VBeforeVAndAConsonant", "в", "вл!асти", std::nullopt},
                             {"VBeforeFAndAConsonant", "в", "фр!аке", std::nullopt},
                             {"VBeforeMne", "в", "мн!е", std::nullopt},
                             {"VBeforeVAndAVowel", "в", "вод!у", "в"},
                             {"VBeforeAnyOther", "в", "лес!у", "в"},
                             {"SBeforeSAndAConsonant", "с", "стен!ы", std::nullopt},
                             {"SBeforeZAndAConsonant", "с", "звезд!ой", std::nullopt},
                             {"SBeforeShchAndAVowel", "с", "щ!ели", "с"},
                             {"SBeforeVse", "с", "вс!еми", std::nullopt},
                             {"KBeforeVsem", "к", "вс!ем", std::nullopt},
                             {"KBeforeAnyOther", "к", "д!ому", "к"},
                             {"OBeforeAVowel", "о", "!острове", "об"},
                             {"OBeforeU", "о", "!ухе", "об"},
                             {"OBeforeYe", "о", "ел!е", "о"},
                             {"OBeforeVsyom", "о", "вс!ём", std::nullopt},
                             {"OBeforeAConsonant", "о", "л!есе", "о"},
                             {"OtherPrepositionsStayAsTheyAre", "на", "вл!асти", "на"},
                         }),
                         testing_support::rowName);

}  // namespace
