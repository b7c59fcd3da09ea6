// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prosody/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "lexicon/dictionary_file.h"
#include "prosody/index_build.h"
#include "prosody/syllables.h"
#include "prosody/tail_table.h"
#include "support/cp1251_literal.h"
#include "support/full_scan_draws.h"
#include "support/scripted_random.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"
#include "support/vocabulary_of.h"

namespace {

using testing_support::PrintTo;

using prosody::Vocabulary;
using testing_support::cp;
using testing_support::FullScanDraws;
using testing_support::ScriptedRandom;

using testing_support::vocabularyOf;

// The largest float below one, used to pick the last candidate: with five candidates it gives
// index 4.
const float kLargest = std::nextafter(1.0f, 0.0f);

// Entries: 0 к!от, 1 д!ом, 2 м!ама, 3 д!ом, 4 (empty), 5 шш, 6 !кот, 7 К!ОТ, 8 кот
const std::vector<std::string> kSmall = {"к!от", "д!ом", "м!ама", "д!ом", "",
                                         "шш",   "!кот", "К!ОТ",  "кот"};

// The two makers of the word draws, held to the same hand-written answers:
// the vocabulary's index, and a full scan of its list.
struct Maker {
    const char* name;
    bool fullScan;
};
const Maker kMakers[] = {{"Index", false}, {"FullScan", true}};

// A vocabulary and its draws as one maker makes them.
class Draws {
public:
    // Members are initialized in the order of their declaration, so vocabulary_ is ready before
    // scan_ is built over its glossary. The scan must use the member, because the parameter has
    // been moved from by then. Declaring scan_ first would hand it a vocabulary not yet
    // constructed.
    Draws(Vocabulary vocabulary, const Maker& maker)
        : vocabulary_(std::move(vocabulary)),
          scan_(std::make_unique<FullScanDraws>(vocabulary_.glossary())),
          fullScan_(maker.fullScan) {}
    const prosody::WordDraws& operator*() const {
        if (fullScan_) return *scan_;
        return vocabulary_;
    }
    // The first star is applied to this, the second calls operator* above, so both operators
    // choose the maker in one place.
    const prosody::WordDraws* operator->() const { return &**this; }

private:
    Vocabulary vocabulary_;
    std::unique_ptr<FullScanDraws> scan_;
    bool fullScan_;
};

struct DrawCase {
    const char* name;
    int slog;  // for FindSlLen; ignored when `word` is set
    const char* word;
    float r;
    const char* expected;
};

using DrawParam = std::tuple<DrawCase, Maker>;

// Puts the maker first, as in Index_FirstCandidate. Each case runs once per maker, so the case
// name alone would occur twice, and GoogleTest needs unique names within a suite.
std::string drawCaseName(const ::testing::TestParamInfo<DrawParam>& info) {
    return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
}

class FindSlLenTest : public ::testing::TestWithParam<DrawParam> {};

TEST_P(FindSlLenTest, DrawsAmongEntriesOfThatCountInListOrder) {
    const auto& [c, maker] = GetParam();
    const Draws draws(vocabularyOf(kSmall), maker);
    ScriptedRandom random({c.r});
    EXPECT_EQ(std::string(draws->FindSlLen(static_cast<std::int16_t>(c.slog), random)),
              cp(c.expected));
    // One draw is spent even when no entry has the count, so an empty answer still moves the
    // random sequence on by one.
    EXPECT_EQ(random.drawsMade(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindSlLenTest,
    ::testing::Combine(::testing::Values(
                           // One syllable: к!от д!ом д!ом !кот кот (К!ОТ has capital vowels only).
                           DrawCase{"FirstCandidate", 1, nullptr, 0.0f, "к!от"},
                           DrawCase{"SecondOfFive", 1, nullptr, 0.2f, "д!ом"},
                           DrawCase{"DuplicateCountsTwice", 1, nullptr, 0.4f, "д!ом"},
                           DrawCase{"LastCandidate", 1, nullptr, kLargest, "кот"},
                           DrawCase{"NoVowelsEmptyEntryFirst", 0, nullptr, 0.0f, ""},
                           DrawCase{"NoVowelsCapitals", 0, nullptr, kLargest, "К!ОТ"},
                           DrawCase{"NoSuchCountIsEmpty", 5, nullptr, 0.5f, ""},
                           DrawCase{"NegativeCountIsEmpty", -1, nullptr, 0.5f, ""}),
                       ::testing::ValuesIn(kMakers)),
    drawCaseName);

class FindRifmTest : public ::testing::TestWithParam<DrawParam> {};

TEST_P(FindRifmTest, DrawsAmongEntriesWithTheSameTail) {
    const auto& [c, maker] = GetParam();
    const Draws draws(vocabularyOf(kSmall), maker);
    ScriptedRandom random({c.r});
    EXPECT_EQ(std::string(draws->FindRifm(cp(c.word), random)), cp(c.expected));
    // As with syllable counts, a query without a rhyme spends its draw too.
    EXPECT_EQ(random.drawsMade(), 1u);
}

// Tails are compared byte for byte: "От" from г!От matches neither "от" nor "ОТ". For д!ом the
// candidates are entries 1 and 3, and the largest draw takes the later one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindRifmTest,
    ::testing::Combine(
        ::testing::Values(
            DrawCase{"WordIsItsOwnRhyme", 0, "м!ама", kLargest, "м!ама"},
            DrawCase{"DuplicatesBothCandidates", 0, "д!ом", kLargest, "д!ом"},
            // Tail "кот": !кот (its text after "!") and кот (no mark: the whole word).
            DrawCase{"UnmarkedWordTailIsWholeWord", 0, "кот", 0.0f, "!кот"},
            DrawCase{"UnmarkedWordRhymesWithItself", 0, "кот", kLargest, "кот"},
            DrawCase{"CaseMatters", 0, "г!От", 0.0f, ""},
            DrawCase{"CapitalTail", 0, "Т!ОТ", 0.0f, "К!ОТ"},
            DrawCase{"TailOt", 0, "г!от", 0.0f, "к!от"},
            DrawCase{"EmptyWordFindsEmptyEntry", 0, "", 0.0f, ""},
            DrawCase{"NoRhymeIsEmpty", 0, "сл!он", 0.3f, ""}),
        ::testing::ValuesIn(kMakers)),
    drawCaseName);

// The draws' limits, for each maker.
class DrawLimitTest : public ::testing::TestWithParam<Maker> {};

// No entry here has an empty tail, so the group is empty and the answer is "", not an error.
TEST_P(DrawLimitTest, EmptyWordWithoutEmptyEntriesGivesEmpty) {
    const Draws draws(vocabularyOf({"к!от", "д!ом"}), GetParam());
    ScriptedRandom random({0.0f});
    EXPECT_EQ(draws->FindRifm("", random), "");
    EXPECT_EQ(random.drawsMade(), 1u);
}

// Entries sharing the tail "ок": w0!ок, w1!ок, ...
std::vector<std::string> manyOfOneTail(int count) {
    // The "w" and the digits hold no vowels, so each entry also has exactly one syllable. The
    // syllable test below relies on that to reuse this list.
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("w" + std::to_string(i) + "!ок");
    return lines;
}

// 1001 is the largest group a rhyme query draws from. The largest draw gives index 1000, so even
// the last entry can be reached.
TEST_P(DrawLimitTest, ExactlyCapacityDrawsAmongAll) {
    const Draws draws(vocabularyOf(manyOfOneTail(1001)), GetParam());
    ScriptedRandom random({kLargest});
    EXPECT_EQ(std::string(draws->FindRifm(cp("б!ок"), random)), cp("w1000!ок"));
}

// One entry past the limit. The error comes back before the random source is touched; the empty
// script would throw on a draw.
TEST_P(DrawLimitTest, OverCapacityGivesErrorWithoutDraw) {
    const Draws draws(vocabularyOf(manyOfOneTail(1002)), GetParam());
    ScriptedRandom random({});
    EXPECT_EQ(draws->FindRifm(cp("б!ок"), random), prosody::kUnexpectedError);
    EXPECT_EQ(random.drawsMade(), 0u);
}

// The limit of 1001 applies to rhymes, not to syllable counts: with 1500 candidates the largest
// draw still reaches w1499!ок, and zero gives w0!ок.
TEST_P(DrawLimitTest, MoreThanThousandOfOneCountDrawsAmongAll) {
    for (int count : {1000, 1500}) {
        const Draws draws(vocabularyOf(manyOfOneTail(count)), GetParam());
        ScriptedRandom random({kLargest, 0.0f});
        EXPECT_EQ(std::string(draws->FindSlLen(1, random)),
                  cp("w" + std::to_string(count - 1) + "!ок"));
        EXPECT_EQ(std::string(draws->FindSlLen(1, random)), cp("w0!ок"));
    }
}

INSTANTIATE_TEST_SUITE_P(Makers, DrawLimitTest, ::testing::ValuesIn(kMakers),
                         testing_support::rowName);

// Having no list is told apart from having no rhyme: the first gives the error and spends nothing,
// the second gives an empty word and spends a draw.
TEST(FindRifmLimitTest, NoListGivesErrorWithoutDraw) {
    const Vocabulary v;
    ScriptedRandom random({});
    EXPECT_EQ(v.FindRifm(cp("б!ок"), random), prosody::kUnexpectedError);
}

TEST(VocabularyTest, ReplacingTheListLeavesNothingOfTheOld) {
    Vocabulary v = vocabularyOf(
        {"к!от", "д!ом", "м!ама", "р!ама", "л!ама", "г!ам", "с!ом", "т!ом", "п!от", "н!ос"});
    const Vocabulary& seenByComposer = v;
    v = vocabularyOf({"сл!он", "б!ок"});
    EXPECT_EQ(seenByComposer.glossary().GlossaryLast(), 1);
    ScriptedRandom random({0.0f, 0.0f, kLargest});
    EXPECT_EQ(std::string(seenByComposer.FindRifm(cp("д!ом"), random)), "");
    EXPECT_EQ(std::string(seenByComposer.FindSlLen(1, random)), cp("сл!он"));
    EXPECT_EQ(std::string(seenByComposer.FindSlLen(1, random)), cp("б!ок"));
}

TEST(VocabularyTest, FillableBudgetsAreTheSumsOfTheCountsTheListHas) {
    // Only words of 3 and 5 syllables (and one of none, which fills nothing):
    // 1, 2, 4, 7 cannot be made; 8 = 3 + 5; every budget from 8 on can.
    const Vocabulary v = vocabularyOf({"мол!око", "малок!овато", "шш"});
    const std::vector<char> fillable = v.fillableBudgets(32767);
    ASSERT_EQ(fillable.size(), 32768u);
    EXPECT_TRUE(fillable[0]);
    for (int b : {1, 2, 4, 7}) EXPECT_FALSE(fillable[static_cast<std::size_t>(b)]) << b;
    for (int b : {3, 5, 6, 8, 9, 10, 11, 32767})
        EXPECT_TRUE(fillable[static_cast<std::size_t>(b)]) << b;
    EXPECT_EQ(v.fillableBudgets(7), std::vector<char>(fillable.begin(), fillable.begin() + 8));
    EXPECT_TRUE(v.fillableBudgets(-3).empty());
    EXPECT_TRUE(v.hasSyllableCount(0));
    EXPECT_FALSE(v.hasSyllableCount(1));
}

std::string tailOf(std::string_view w) { return std::string(prosody::rhymeTail(w)); }

TEST(VocabularyDifferentialTest, IndexAnswersAsAFullScanDoes) {
    std::mt19937 gen(20261223);
    const std::string letters = cp("аоуэкмтрлн");
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen);
    };
    std::vector<float> draws;
    for (int i = 0; i < 4000; ++i)
        draws.push_back(std::generate_canonical<float, 24>(gen) * 0.999f);

    for (int round = 0; round < 200; ++round) {
        // Short words over few letters, so tails and counts collide often;
        // some without "!", some empty, some with two "!", some repeated.
        std::vector<std::string> words;
        const std::size_t size = 1 + pick(30);
        for (std::size_t i = 0; i < size; ++i) {
            if (!words.empty() && pick(6) == 0) {
                words.push_back(words[pick(words.size())]);
                continue;
            }
            std::string w;
            const std::size_t len = pick(5);
            for (std::size_t k = 0; k < len; ++k) {
                if (pick(4) == 0) w += '!';
                w += letters[pick(letters.size())];
            }
            words.push_back(w);
        }
        std::string bytes;
        for (const auto& w : words) bytes += w + "\r\n";
        const Vocabulary v(lexicon::parseDictionary(bytes));
        const lexicon::Glossary& g = v.glossary();
        const prosody::WordDraws& index = v;
        const FullScanDraws scan(g);

        ScriptedRandom indexed(draws), scanned(draws);
        for (int q = 0; q < 15; ++q) {
            const int slog = static_cast<int>(pick(6));
            ASSERT_EQ(index.FindSlLen(static_cast<std::int16_t>(slog), indexed),
                      scan.FindSlLen(static_cast<std::int16_t>(slog), scanned))
                << "round " << round << " slog " << slog;
            const std::string word = pick(3) == 0
                                         ? std::string(g[static_cast<std::int32_t>(pick(g.size()))])
                                         : words[pick(words.size())] + (pick(2) ? "" : "!");
            ASSERT_EQ(index.FindRifm(word, indexed), scan.FindRifm(word, scanned))
                << "round " << round;
            // The stress the index keeps is the one a walk over the word finds.
            const auto kept = index.drawBySyllables(static_cast<std::int16_t>(slog), indexed);
            const std::string_view walked =
                scan.FindSlLen(static_cast<std::int16_t>(slog), scanned);
            ASSERT_EQ(kept.word, walked) << "round " << round << " slog " << slog;
            ASSERT_EQ(kept.stressed, prosody::NumOfUd(walked)) << "round " << round;
            ASSERT_EQ(indexed.drawsMade(), scanned.drawsMade());
        }
    }
}

TEST(VocabularyDifferentialTest, LimitAgreesWithTheScan) {
    // Two sizes within the rhyme limit and two beyond it. Within it both sides spend their single
    // draw; beyond it both return the error and spend none.
    for (int count : {1000, 1001, 1002, 1500}) {
        const Vocabulary v = vocabularyOf(manyOfOneTail(count));
        const prosody::WordDraws& index = v;
        const FullScanDraws scan(v.glossary());
        ScriptedRandom indexed({0.7f}), scanned({0.7f});
        EXPECT_EQ(index.FindRifm(cp("!ок"), indexed), scan.FindRifm(cp("!ок"), scanned)) << count;
        EXPECT_EQ(indexed.drawsMade(), scanned.drawsMade()) << count;
    }
}

}  // namespace

namespace {

// Each pattern as syllables, stress and entries.
std::vector<std::tuple<int, int, int>> patternsOf(const prosody::Vocabulary& v) {
    std::vector<std::tuple<int, int, int>> out;
    for (const auto p : v.stressPatterns()) out.emplace_back(p.syllables, p.stressed, p.entries);
    return out;
}

TEST(StressPatternTest, DistinctPatternsBySyllablesWhateverTheLongestEntry) {
    const std::vector<std::string> words = {"м!ама",   "к!от", "кот",  "п!апа",
                                            "молок!о", "",     "в!от", "м!ама"};
    const std::vector<std::tuple<int, int, int>> expected = {
        {0, 1, 1}, {1, 1, 2}, {1, 2, 1}, {2, 1, 3}, {3, 3, 1}};
    EXPECT_EQ(patternsOf(vocabularyOf(words)), expected);

    // Entries of 300 vowels take the other way of collecting them.
    std::string vowels;
    for (int i = 0; i < 300; ++i) vowels += "а";
    auto withLong = words;
    withLong.push_back(vowels);
    withLong.push_back(vowels);
    auto expectedLong = expected;
    expectedLong.emplace_back(300, 301, 2);
    EXPECT_EQ(patternsOf(vocabularyOf(withLong)), expectedLong);
}

}  // namespace

namespace {

// Word lists of the shapes the tail table treats apart, as raw Windows-1251
// bytes: the index must group them exactly as a plain scan does.
struct ShapeCase {
    const char* name;
    // Called inside the test, so the long lists aren't built while the cases are being registered.
    std::vector<std::string> (*words)();
};

std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

std::vector<std::string> longTails() {
    // Tails of 9 to 20 bytes; some agree in their first or last 8 bytes.
    const std::string a = cp("абвгдежзи");  // 9 bytes
    std::vector<std::string> words;
    // Tail lengths run from 9 to 20 bytes. At extra = 0 the first three words share the tail a
    // itself; later the к and л words still share one, so a group always has more than one entry
    // to keep in order.
    for (int extra = 0; extra < 12; ++extra) {
        const std::string tail = a + repeated(cp("о"), extra);
        words.push_back(cp("к!") + tail);
        words.push_back(cp("л!") + tail);
        words.push_back(cp("м!") + repeated(cp("у"), extra) + a);  // same last 9 bytes
        words.push_back(cp("н!") + a.substr(0, 8) + repeated(cp("ы"), extra + 1));  // same first 8
    }
    words.push_back(cp("п!") + a.substr(0, 8));  // exactly 8 bytes: the first 8 of the long ones
    words.push_back(cp("р!") + a.substr(0, 8));
    return words;
}

std::vector<std::string> shortKeyCollisions() {
    // Tails that are the same bytes padded with zero bytes, of every length
    // up to 9: the bytes agree, only the lengths tell them apart.
    std::vector<std::string> words;
    for (int zeros = 0; zeros <= 8; ++zeros) {
        for (const char* head : {"к!", "т!", "п!"}) {
            words.push_back(cp(head) + cp("а") +
                            std::string(static_cast<std::size_t>(zeros), '\0'));
            words.push_back(cp(head) + std::string(static_cast<std::size_t>(zeros), '\0'));
        }
    }
    return words;
}

std::vector<std::string> emptyTailsAndNoMarks() {
    // A mark at the end leaves an empty tail (the whole word is its tail);
    // no mark at all, the same; an empty entry's tail is empty.
    return {cp("кот!"),
            cp("кот"),
            cp("!кот"),
            "",
            cp("!"),
            cp("!!"),
            "",
            cp("к!от!"),
            cp("от"),
            cp("к!от"),
            cp("кот!"),
            cp("ко!т!"),
            cp("!"),
            cp("абвгдежзик"),
            cp("абвгдежзик!"),
            cp("!абвгдежзик")};
}

std::vector<std::string> duplicates() {
    std::vector<std::string> words;
    for (int round = 0; round < 5; ++round) {
        for (const char* w :
             {"д!ом", "д!ом", "с!ом", "к!от", "д!ом", "абв!гдежзикл", "абв!гдежзикл"}) {
            words.push_back(cp(w));
        }
    }
    return words;
}

std::vector<std::string> crowdedTails() {
    // One tail of exactly 1001 entries, one of 1002, among others.
    std::vector<std::string> words;
    // The three tails are interleaved, so no group is a run of neighbours. "ум" comes at 0, 10,
    // ... 1000, which makes 101 entries.
    for (int i = 0; i < 1002; ++i) {
        words.push_back(cp("w") + std::to_string(i) + cp("!ок"));
        if (i < 1001) words.push_back(cp("w") + std::to_string(i) + cp("!ака"));
        if (i % 10 == 0) words.push_back(cp("w") + std::to_string(i) + cp("!ум"));
    }
    return words;
}

std::vector<std::string> aroundSixteenBytes() {
    // Entries of 12 to 20 bytes, the index's one-step walk taking those of up
    // to 16: a mark at every place, vowels at both ends, the last mark
    // counting; and such entries where the text ends within 16 bytes.
    std::vector<std::string> words;
    for (std::size_t length = 12; length <= 20; ++length) {
        for (std::size_t mark = 0; mark <= length; ++mark) {
            std::string w = repeated(cp("к"), static_cast<int>(length));
            w[0] = cp("а")[0];
            w[length - 1] = cp("я")[0];
            if (length > 4) w[length / 2] = cp("ё")[0];
            if (mark < length) {
                w[mark] = '!';
            } else {
                w[1] = '!';
                w[length - 2] = '!';
            }
            words.push_back(w);
        }
    }
    for (const char* w : {"!ааааааааааааааа", "ааааааааааааааа!", "а!", "!"})
        words.push_back(cp(w));
    return words;
}

std::vector<std::string> manyTails() {
    // Thousands of distinct tails, short and long, in few entries each: the
    // table must grow while it is built.
    std::mt19937 gen(7);
    const std::string letters = cp("аоуэкмтрлн");
    std::vector<std::string> words;
    for (int i = 0; i < 12000; ++i) {
        std::string tail;
        // Takes the generator's raw output with a remainder, not a distribution, so this list is
        // the same with every standard library. Lengths run from 1 to 14.
        const std::size_t length = 1 + gen() % 14;
        for (std::size_t k = 0; k < length; ++k) tail += letters[gen() % letters.size()];
        words.push_back(cp("б!") + tail);
    }
    return words;
}

std::vector<std::string> firstPartEmpty() {
    // Thousands of tails, none of which falls in the first part of a build
    // in parts (their hashes' top bit is set): the table, sized by what the
    // first part foretells, must grow while the parts are placed.
    std::vector<std::string> words;
    for (const std::string& w : manyTails()) {
        if (prosody::tails::keyOf(tailOf(w)).home >> 63 != 0) words.push_back(w);
    }
    return words;
}

std::vector<std::string> oneEntry() { return {cp("к!от")}; }

// The two ways a vocabulary is built: from a list already read, and in the
// walk that splits a file's lines off, each line ending in CR LF or in a
// lone CR (so that the lines move down by one byte each).
struct Build {
    const char* name;
    const char* lineEnd;
    bool fromFile;
};
const Build kBuilds[] = {
    {"Parsed", "\r\n", false}, {"Loaded", "\r\n", true}, {"LoadedLoneCr", "\r", true}};

std::string linesOf(const std::vector<std::string>& words, const Build& build) {
    std::string bytes;
    for (const auto& w : words) bytes += w + build.lineEnd;
    return bytes;
}

Vocabulary built(const std::vector<std::string>& words, const Build& build) {
    if (!build.fromFile) return Vocabulary(lexicon::parseDictionary(linesOf(words, build)));
    const testing_support::TempDir dir;
    const std::filesystem::path file = dir.path() / "words.txt";
    std::ofstream(file, std::ios::binary) << linesOf(words, build);
    Vocabulary vocabulary;
    const lexicon::LoadResult result = prosody::loadVocabulary(file, vocabulary);
    EXPECT_TRUE(result.ok()) << lexicon::errorName(result.error);
    return vocabulary;
}

// A list and the tail index that an IndexBuild of `partsFrom` builds over
// it, in the walk of a list already read or of a file's lines.
struct Indexed {
    std::unique_ptr<lexicon::Glossary> list;
    prosody::TailIndex tails;
};

Indexed indexed(const std::vector<std::string>& words, const Build& how, std::size_t partsFrom) {
    prosody::IndexBuild build(partsFrom);
    Indexed out;
    if (!how.fromFile) {
        out.list =
            std::make_unique<lexicon::Glossary>(lexicon::parseDictionary(linesOf(words, how)));
        build.walk(*out.list);
    } else {
        const testing_support::TempDir dir;
        const std::filesystem::path file = dir.path() / "words.txt";
        std::ofstream(file, std::ios::binary) << linesOf(words, how);
        lexicon::LoadResult result = build.load(file, lexicon::FileKinds::RegularOnly);
        EXPECT_TRUE(result.ok()) << lexicon::errorName(result.error);
        out.list = std::make_unique<lexicon::Glossary>(std::move(result.glossary));
    }
    out.tails = build.tailIndex(*out.list);
    return out;
}

class TailShapeTest : public ::testing::TestWithParam<std::tuple<ShapeCase, Build>> {
protected:
    const char* name() const { return std::get<0>(GetParam()).name; }
    std::vector<std::string> words() const { return std::get<0>(GetParam()).words(); }
    Vocabulary vocabulary(const std::vector<std::string>& words) const {
        return built(words, std::get<1>(GetParam()));
    }
};

// Entry indices by tail, each group in word-list order, from a plain scan.
std::map<std::string, std::vector<std::int32_t>> scanGroups(const lexicon::Glossary& g) {
    std::map<std::string, std::vector<std::int32_t>> groups;
    // GlossaryLast is the last index, not the count, hence "<=". Walking upward leaves each group
    // in list order, which the index must match.
    for (std::int32_t i = 0; i <= g.GlossaryLast(); ++i) groups[tailOf(g[i])].push_back(i);
    return groups;
}

// Every entry, and words that are no entry: each entry with a byte more or
// less at either end.
std::vector<std::string> queriesAround(const lexicon::Glossary& g) {
    std::vector<std::string> queries;
    for (std::int32_t i = 0; i <= g.GlossaryLast(); ++i) {
        const std::string w(g[i]);
        queries.push_back(w);
        queries.push_back(w + cp("а"));
        queries.push_back(cp("а") + w);
        if (!w.empty()) queries.push_back(w.substr(1));
        if (!w.empty()) queries.push_back(w.substr(0, w.size() - 1));
    }
    return queries;
}

TEST_P(TailShapeTest, GroupsAreThoseOfAPlainScan) {
    const std::vector<std::string> words = this->words();
    const Vocabulary v = vocabulary(words);
    const lexicon::Glossary& g = v.glossary();
    ASSERT_EQ(g.size(), words.size());
    for (std::int32_t i = 0; i <= g.GlossaryLast(); ++i)
        ASSERT_EQ(g[i], words[static_cast<std::size_t>(i)]);

    const auto groups = scanGroups(g);
    for (const std::string& q : queriesAround(g)) {
        const auto group = v.rhymeCandidates(q);
        const auto found = groups.find(tailOf(q));
        const std::vector<std::int32_t> expected =
            found == groups.end() ? std::vector<std::int32_t>() : found->second;
        ASSERT_EQ(std::vector<std::int32_t>(group.begin(), group.end()), expected)
            << name() << ": " << testing::PrintToString(q);
    }
}

// A long list is built in parts; any list can be, and must give the same
// groups, with the same entries in the same order, as the build in one go.
TEST_P(TailShapeTest, BuiltInPartsAnswersAsBuiltInOneGo) {
    const std::vector<std::string> words = this->words();
    const Build& how = std::get<1>(GetParam());
    const Indexed whole = indexed(words, how, prosody::IndexBuild::kPartsFrom);
    const Indexed inParts = indexed(words, how, 1);
    ASSERT_EQ(inParts.list->size(), words.size());
    EXPECT_EQ(inParts.tails.tails(), scanGroups(*inParts.list).size()) << name();
    EXPECT_EQ(inParts.tails.tails(), whole.tails.tails()) << name();
    for (const std::string& q : queriesAround(*inParts.list)) {
        const std::string tail = tailOf(q);
        const auto fromWhole = whole.tails.find(tail);
        const auto fromParts = inParts.tails.find(tail);
        ASSERT_EQ(std::vector<std::int32_t>(fromParts.begin(), fromParts.end()),
                  std::vector<std::int32_t>(fromWhole.begin(), fromWhole.end()))
            << name() << ": " << testing::PrintToString(q);
    }
}

TEST(TailIndexTest, EmptyListBuiltInPartsHasNoTails) {
    const lexicon::Glossary empty = lexicon::parseDictionary("");
    prosody::IndexBuild build(1);
    build.walk(empty);
    const prosody::TailIndex tails = build.tailIndex(empty);
    EXPECT_EQ(tails.tails(), 0u);
    EXPECT_TRUE(tails.find("").empty());
    EXPECT_TRUE(tails.find(cp("от")).empty());
}

TEST_P(TailShapeTest, EveryCandidateIsDrawnAsTheScanDrawsIt) {
    const Vocabulary v = vocabulary(words());
    const lexicon::Glossary& g = v.glossary();
    const prosody::WordDraws& index = v;
    const FullScanDraws scan(g);

    // Draws that pick each candidate in turn, k of count at (k + 0.5) / count.
    const auto drawsFor = [](std::size_t count) {
        std::vector<float> draws;
        for (std::size_t k = 0; k < count; ++k) {
            draws.push_back(
                static_cast<float>((static_cast<double>(k) + 0.5) / static_cast<double>(count)));
        }
        return draws;
    };
    for (int slog = 0; slog <= 20; ++slog) {
        std::size_t count = 0;
        for (std::int32_t i = 0; i <= g.GlossaryLast(); ++i) count += prosody::Slogs(g[i]) == slog;
        // All of a small group's candidates; spread over a large one.
        const std::size_t step = std::max<std::size_t>(1, count / 100);
        std::vector<float> draws;
        for (std::size_t k = 0; k < count; k += step) draws.push_back(drawsFor(count)[k]);
        ScriptedRandom indexed(draws), scanned(draws);
        for (std::size_t k = 0; k < draws.size(); ++k) {
            // The word, and the stress the index keeps for it: the one a
            // walk over the word finds.
            const auto drawn = index.drawBySyllables(static_cast<std::int16_t>(slog), indexed);
            const std::string_view scannedWord =
                scan.FindSlLen(static_cast<std::int16_t>(slog), scanned);
            ASSERT_EQ(drawn.word, scannedWord) << name() << " slog " << slog << " #" << k;
            ASSERT_EQ(drawn.stressed, prosody::NumOfUd(scannedWord))
                << name() << ": " << testing::PrintToString(std::string(scannedWord));
        }
    }
    // Each tail's candidates, up to 40 of them, for the first 200 tails.
    const auto groups = scanGroups(g);
    std::size_t tailsChecked = 0;
    for (const auto& [tail, group] : groups) {
        if (++tailsChecked > 200) break;
        const std::int32_t i = group.front();
        const std::size_t count = group.size();
        ScriptedRandom indexed(drawsFor(count)), scanned(drawsFor(count));
        for (std::size_t k = 0; k < std::min<std::size_t>(count, 40); ++k) {
            ASSERT_EQ(index.FindRifm(g[i], indexed), scan.FindRifm(g[i], scanned))
                << name() << " entry " << i << " #" << k;
            ASSERT_EQ(indexed.drawsMade(), scanned.drawsMade());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TailShapeTest,
    ::testing::Combine(::testing::Values(ShapeCase{"LongTails", longTails},
                                         ShapeCase{"ShortKeyCollisions", shortKeyCollisions},
                                         ShapeCase{"EmptyTailsAndNoMarks", emptyTailsAndNoMarks},
                                         ShapeCase{"Duplicates", duplicates},
                                         ShapeCase{"CrowdedTails", crowdedTails},
                                         ShapeCase{"AroundSixteenBytes", aroundSixteenBytes},
                                         ShapeCase{"ManyTails", manyTails},
                                         ShapeCase{"FirstPartEmpty", firstPartEmpty},
                                         ShapeCase{"OneEntry", oneEntry}),
                       ::testing::ValuesIn(kBuilds)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
