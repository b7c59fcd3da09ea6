// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Find rhymes on the default dictionary, as the window and the command line
// ask: a poet's classic rhyme among the first ten for everyday words.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "default_dictionary_fixture.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"
#include "scansion/rhyme_finder.h"
#include "scansion/spelling_index.h"
#include "support/cp1251_literal.h"
#include "verse/word_classes.h"

namespace {

using testing_support::cp;
using testing_support::utf8;

// Checks that expected rhymes come near the top of what the finder returns for the shipped
// dictionary. The suite loads word classes once, on top of the vocabulary and spelling index its
// base fixture holds, and its tests share them. Each query goes from UTF-8 to Windows-1251 for the
// lookup, and the entries found come back as unmarked UTF-8 that can be compared with plain
// literals.
class RhymesOnDefaultDictionary : public testing_support::DefaultDictionaryFixture {
protected:
    static void SetUpTestSuite() {
        DefaultDictionaryFixture::SetUpTestSuite();
        // With no vocabulary there is no glossary to load classes for, so the pointer stays null,
        // which the teardown's delete accepts.
        if (vocabulary_ == nullptr) return;
        wordClasses_ = new verse::WordClasses(
            verse::loadWordClasses(vocabulary_->glossary(), STIHOPLET_GRAMMAR));
        ASSERT_GT(wordClasses_->covered(), 0u);
    }
    static void TearDownTestSuite() {
        delete wordClasses_;
        // Cleared so that a repeated setup that returns early cannot leave a dangling pointer
        // behind.
        wordClasses_ = nullptr;
        DefaultDictionaryFixture::TearDownTestSuite();
    }
    // The first `count` rhymes of `typed` (UTF-8), without stress marks, as
    // the settings' defaults give them (Close rhymes on).
    static std::vector<std::string> firstRhymes(const std::string& typed, std::size_t count) {
        const scansion::RhymeLookup lookup = scansion::findRhymes(
            cp(typed), *vocabulary_, *spellings_, {.closeOnly = true, .wordClasses = wordClasses_});
        std::vector<std::string> words;
        for (const scansion::Rhyme& rhyme : lookup.rhymes) {
            // Tested before adding, so a count of 0 gives an empty list and a shorter lookup is
            // returned whole.
            if (words.size() == count) break;
            // An entry written рек!а becomes река, the form the expected words take.
            words.push_back(utf8(prosody::Unsign(rhyme.entry)));
        }
        return words;
    }

    static inline verse::WordClasses* wordClasses_ = nullptr;
};

TEST_F(RhymesOnDefaultDictionary, ClassicRhymeAmongTheFirstTen) {
    const struct {
        const char* word;
        const char* rhyme;
    } cases[] = {
        {"рука", "река"},      {"мечта", "красота"}, {"весна", "она"},    {"друг", "вдруг"},
        {"свет", "ответ"},     {"любовь", "кровь"},  {"душа", "хороша"},  {"ночь", "прочь"},
        {"время", "племя"},    {"огонь", "ладонь"},  {"день", "тень"},    {"море", "горе"},
        {"окно", "давно"},     {"звезда", "когда"},  {"слово", "готово"}, {"любовь", "вновь"},
        {"глаза", "слеза"},    {"мир", "пир"},       {"земля", "поля"},   {"тоска", "рука"},
        {"дорога", "тревога"}, {"небо", "хлеба"},    {"луна", "она"},     {"суета", "мечта"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> first = firstRhymes(c.word, 10);
        // A non-fatal check, so one run reports every pair that misses.
        EXPECT_NE(std::find(first.begin(), first.end(), c.rhyme), first.end())
            << c.word << " -> " << c.rhyme << " not in " << ::testing::PrintToString(first);
    }
}

}  // namespace
