// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A dictionary loaded while a stanza is being composed replaces the word list
// under the running composition: nothing the composition keeps may point
// into the old list. Run under AddressSanitizer, any view that outlives its
// list is reported here.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scheme/scheme_state.h"
#include "verse/custom_stanza.h"
#include "verse/fixed_stanza.h"
#include "verse/known_words.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::SystemRandom;
using prosody::Vocabulary;
using verse_testing::FakeWindow;
using verse_testing::knownDictionary;
using verse_testing::stanzasIn;
using verse_testing::vocabularyOf;

// The known words in another order and each twice: the same words, so the
// stanza stays checkable, in a list whose entries lie elsewhere.
std::vector<std::string> otherDictionary() {
    std::vector<std::string> words = knownDictionary();
    std::reverse(words.begin(), words.end());
    const std::vector<std::string> once = words;
    words.insert(words.end(), once.begin(), once.end());
    return words;
}

// Loads the other list at every yield of the stanza's rhymed lines, so the
// rhyme word just drawn and the words of the lines before came from a list
// that is gone by the time they are used.
TEST(NestedLoadTest, FixedStanzaSurvivesADifferentDictionaryAtEveryRhymedYield) {
    Vocabulary vocabulary = vocabularyOf(knownDictionary());
    SystemRandom random;
    random.seed(61);
    for (int round = 0; round < 20; ++round) {
        FakeWindow window;
        bool other = false;
        window.onYield = [&] {
            if (window.spelledCaption() != "Thinking... 50%" &&
                window.spelledCaption() != "Thinking... 75%")
                return;
            vocabulary = vocabularyOf(other ? knownDictionary() : otherDictionary());
            other = !other;
        };
        verse::runFixedStanza(verse::FixedForm::Common, vocabulary, random, window);
        ASSERT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), 1u);
        verse_testing::expectStanzaOfShape(stanzas[0], {{9, 8, 9, 8}, 2, 0, "abab"});
    }
}

TEST(NestedLoadTest, CustomStanzaSurvivesADifferentDictionaryAtEveryYield) {
    Vocabulary vocabulary = vocabularyOf(knownDictionary());
    auto module = std::make_unique<scheme::Module1>();
    for (const char* label : {"a", "a", "b", "a"}) {
        scheme::StrParam line;
        line.Slog = 7;
        line.Ritm = 2;
        line.Rifma = scheme::padLabel(label);
        ASSERT_TRUE(scheme::addLine(*module, line));
    }
    scheme::GroupRifms(*module);
    SystemRandom random;
    random.seed(62);
    for (int round = 0; round < 20; ++round) {
        FakeWindow window;
        bool other = false;
        window.onYield = [&] {
            vocabulary = vocabularyOf(other ? knownDictionary() : otherDictionary());
            other = !other;
        };
        verse::runCustomStanza(*module, vocabulary, random, window);
        ASSERT_TRUE(window.failures.empty()) << ::testing::PrintToString(window.failures.front());
        const auto stanzas = stanzasIn(window.text());
        ASSERT_EQ(stanzas.size(), 1u);
        verse_testing::expectStanzaOfShape(stanzas[0], {{7, 7, 7, 7}, 2, 0, "aaba"});
    }
}

}  // namespace
