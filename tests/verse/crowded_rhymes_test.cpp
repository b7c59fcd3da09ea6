// Fresh and close rhymes on crowded rhyme tails, which the vocabulary's
// rhyme leads answer without reading each entry: the same answers as the
// plain walk over the entries, for every word of a dictionary whose crowded
// tails hold short words, repeated words, words that end others, extra
// stress marks and the bare tail itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/dictionary_file.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"
#include "verse/rhyme_rules.h"
#include "verse/verse_fixtures.h"

namespace {

using prosody::Vocabulary;
using verse::CloseRhyme;
using verse_testing::cp;

// How many fresh rhymes freshRhymesFor finds for `word`, walking every
// entry of its tail: the plain walk, to its end.
int plainFreshRhymes(std::string_view word, bool close, const Vocabulary& vocabulary) {
    const auto candidates = vocabulary.rhymeCandidates(word);
    const CloseRhyme closeness(word);
    const bool closeOnly = close && closeness.applies();
    std::vector<std::string_view> found;
    for (const auto entry : candidates) {
        const std::string_view rhyme = vocabulary.glossary()[entry];
        if (closeOnly && !closeness.close(rhyme)) continue;
        if (!verse::freshRhyme(rhyme, word, {})) continue;
        bool apart = true;
        for (const std::string_view other : found)
            apart = apart && !verse::sameWordEnding(rhyme, other);
        if (apart) found.push_back(rhyme);
    }
    return static_cast<int>(found.size());
}

// A few hundred words on each of a few tails, open and closed, of one to
// six letters: a prefix of up to three syllables from a small alphabet, so
// that many words repeat or end one another, now and then an extra mark.
Vocabulary crowdedVocabulary() {
    const std::vector<std::string> tails = {"а", "о", "ой", "ами", "ость", "ающий", "ка"};
    const std::vector<std::string> syllables = {"ба", "ка", "ра", "о", "ло", "ми", "ст"};
    std::uint64_t state = 12345;
    const auto below = [&](std::size_t n) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return static_cast<std::size_t>(state % n);
    };
    std::string bytes;
    for (int i = 0; i < 2400; ++i) {
        const std::string& tail = tails[below(tails.size())];
        std::string word;
        const std::size_t before = below(4);
        for (std::size_t s = 0; s < before; ++s) word += syllables[below(syllables.size())];
        if (below(9) == 0) word.insert(below(word.size() + 1), "!");
        word += below(11) == 0 ? "!!" : "!";
        word += tail;
        if (below(40) == 0) word = tail;  // the bare tail, without a mark
        bytes += cp(word) + "\r\n";
    }
    return Vocabulary(lexicon::parseDictionary(bytes));
}

// Asked for exactly as many as the walk finds, and for one more.
TEST(CrowdedRhymesTest, FreshRhymesAsThePlainWalkGivesThem) {
    const Vocabulary vocabulary = crowdedVocabulary();
    const auto& list = vocabulary.glossary();
    std::vector<int> counts;
    for (std::int32_t e = 0; e <= list.GlossaryLast(); ++e) {
        const std::string_view word = list[e];
        ASSERT_FALSE(vocabulary.rhymeLeads(word).empty()) << "every tail is crowded";
        for (const bool close : {false, true}) {
            const int found = plainFreshRhymes(word, close, vocabulary);
            counts.push_back(found);
            const auto where = [&] {
                return verse_testing::utf8(std::string(word)) + (close ? " close" : "");
            };
            if (found > 0) {
                EXPECT_TRUE(verse::freshRhymesFor(word, found, close, vocabulary)) << where();
            }
            EXPECT_FALSE(verse::freshRhymesFor(word, found + 1, close, vocabulary)) << where();
        }
    }
    // Words with none, and words with many.
    EXPECT_EQ(*std::min_element(counts.begin(), counts.end()), 0);
    EXPECT_GT(*std::max_element(counts.begin(), counts.end()), 10);
}

TEST(CrowdedRhymesTest, CloseRhymesTellFromTheirLeads) {
    const Vocabulary vocabulary = crowdedVocabulary();
    const auto& list = vocabulary.glossary();
    for (std::int32_t e = 0; e <= list.GlossaryLast(); ++e) {
        const CloseRhyme closeness(list[e]);
        if (!closeness.applies()) continue;
        const auto candidates = vocabulary.rhymeCandidates(list[e]);
        const auto leads = vocabulary.rhymeLeads(list[e]);
        ASSERT_EQ(leads.size(), candidates.size());
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            ASSERT_EQ(closeness.closeLead(leads[k]), closeness.close(list[candidates[k]]))
                << verse_testing::utf8(std::string(list[e])) << " / "
                << verse_testing::utf8(std::string(list[candidates[k]]));
        }
    }
}

}  // namespace
