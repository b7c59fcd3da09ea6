// Common words: everyday words are drawn more often than rare ones, which
// still come; a dictionary of rare words alone still writes its lines.

#include "prosody/common_words.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "prosody/random_source.h"
#include "verse/line_composer.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::SystemRandom;
using prosody::Vocabulary;
using testing_support::PrintTo;
using verse::Composer;
using verse::VerseOptions;
using verse_testing::cp;
using verse_testing::split;
using verse_testing::utf8;
using verse_testing::vocabularyOf;

constexpr VerseOptions kCommonOnly{.freshRhymes = false,
                                   .trueEndings = false,
                                   .naturalLines = false,
                                   .closeRhymes = false,
                                   .commonWords = true};
constexpr int kRuns = 400;

// How often each word ends the line over seeded runs: a line of `slog`
// syllables in a two-syllable foot stressed on the even positions, free or
// rhyming with `rifma`.
std::map<std::string, int> lastWords(const std::vector<std::string>& words, int slog,
                                     const std::string& rifma, const VerseOptions& options) {
    const Vocabulary vocabulary = vocabularyOf(words);
    std::map<std::string, int> count;
    for (std::uint64_t seed = 1; seed <= kRuns; ++seed) {
        SystemRandom random;
        random.seed(seed);
        std::string r = cp(rifma);
        const auto outcome =
            verse::WriteStr(static_cast<std::int16_t>(slog), 2, 0, rifma.empty() ? 0 : -1, r,
                            Composer{vocabulary, random, {}, nullptr, options});
        EXPECT_TRUE(outcome.built) << static_cast<int>(outcome.fault);
        if (outcome.built) ++count[utf8(split(outcome.line, " ").back())];
    }
    return count;
}

struct DrawCase {
    std::string name;
    std::vector<std::string> words;
    int slog;
    std::string rifma;
    std::vector<std::string> common;  // of the commonest level
    std::string rare;                 // of none
};

class CommonWordsDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(CommonWordsDrawTest, DrawsEverydayWordsMoreOftenAndRareOnesStill) {
    const DrawCase& c = GetParam();
    for (const std::string& word : c.common) {
        ASSERT_EQ(prosody::useOf(cp(word)).level, prosody::kMostCommon) << word;
    }
    ASSERT_EQ(prosody::useOf(cp(c.rare)).level, 0) << c.rare;
    const auto share = [&](const VerseOptions& options) {
        auto count = lastWords(c.words, c.slog, c.rifma, options);
        int common = 0;
        for (const std::string& word : c.common) common += count[word];
        return std::pair{common, count[c.rare]};
    };
    const auto [commonOn, rareOn] = share(kCommonOnly);
    const auto [commonOff, rareOff] = share(verse::kPlainVerse);
    // Off, each word is as likely as another; on, a rare word far less
    // likely than an everyday one, never ruled out.
    EXPECT_NEAR(static_cast<double>(rareOff) / kRuns, 1.0 / (1.0 + c.common.size()), 0.08);
    EXPECT_LT(rareOn * 5, commonOn / static_cast<int>(c.common.size()));
    EXPECT_GT(rareOn, 0);
    EXPECT_EQ(commonOn + rareOn, kRuns);
    EXPECT_EQ(commonOff + rareOff, kRuns);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Words, CommonWordsDrawTest,
    ::testing::ValuesIn(std::vector<DrawCase>{
        {"FreeLine", {"зим!а", "эст!амп"}, 2, "", {"зим!а"}, "эст!амп"},
        {"Rhyme", {"пок!ой", "дом!ой", "гоб!ой", "и"}, 3, "дом!ой", {"пок!ой", "дом!ой"}, "гоб!ой"},
    }),
    testing_support::rowName);
// clang-format on

TEST(CommonWordsTest, UseInTextsCountsBesideTheLevel) {
    // товар, which the list's levels call rare, is met often in use and so
    // drawn as often as зима; бирюк, which the thesaurus names but no text
    // uses, is drawn as rarely as a word of the level below, far less often
    // than зима.
    const prosody::WordUse often = prosody::useOf(cp("тов!ар"));
    ASSERT_EQ(often.level, 0);
    ASSERT_GE(often.uses, prosody::kOftenUsed);
    const prosody::WordUse unused = prosody::useOf(cp("бир!юк"));
    ASSERT_EQ(unused.level, 2);
    ASSERT_EQ(unused.uses, 0u);
    ASSERT_EQ(prosody::useOf(cp("зим!а")).level, prosody::kMostCommon);
    auto count = lastWords({"зим!а", "тов!ар", "бир!юк", "эст!амп"}, 2, "", kCommonOnly);
    EXPECT_GT(count["тов!ар"] * 3, count["зим!а"] * 2);
    EXPECT_GT(count["зим!а"] * 3, count["тов!ар"] * 2);
    EXPECT_LT(count["бир!юк"] * 3, count["зим!а"]);
    EXPECT_LT(count["эст!амп"] * 5, count["зим!а"]);
    EXPECT_GT(count["бир!юк"], 0);
}

TEST(CommonWordsTest, RareWordsAloneStillMakeTheLine) {
    // Every word rare: each slot takes a rare word, at the latest once its
    // refusals run out, so every line is built.
    const auto count = lastWords({"эст!амп", "шунт!ы", "и"}, 4, "", kCommonOnly);
    int built = 0;
    for (const auto& [word, n] : count) built += n;
    EXPECT_EQ(built, kRuns);
}

}  // namespace
