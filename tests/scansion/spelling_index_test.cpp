// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scansion/spelling_index.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lexicon/dictionary_file.h"
#include "prosody/syllables.h"
#include "scansion/text_words.h"
#include "support/cp1251_literal.h"

namespace {

using testing_support::cp;

// The plain index: every entry's spelling key written out, looked up in a map.
class PlainSpellings {
public:
    explicit PlainSpellings(const lexicon::Glossary& list) {
        for (std::int32_t i = 0; i <= list.GlossaryLast(); ++i)
            entries_[scansion::spellingKey(list[i])].push_back(i);
    }
    std::vector<std::int32_t> entriesSpelled(std::string_view word) const {
        const auto it = entries_.find(scansion::spellingKey(word));
        return it == entries_.end() ? std::vector<std::int32_t>{} : it->second;
    }

private:
    std::map<std::string, std::vector<std::int32_t>> entries_;
};

lexicon::Glossary listOf(const std::vector<std::string>& words) {
    std::string bytes;
    for (const auto& word : words) bytes += cp(word) + "\r\n";
    return lexicon::parseDictionary(bytes);
}

// Capitals, ё against е, marks anywhere, an entry twice, a mark alone and an
// empty line: each spelling's entries in list order, from the walks of the
// first lookups and from the table built after them.
TEST(SpellingIndexTest, FindsEveryEntryOfASpellingInListOrder) {
    const lexicon::Glossary list =
        listOf({"з!амок", "Зам!ок", "ёлка", "ел!ка", "!", "", "з!амок", "замок!", "ёж", "Ё!Ж"});
    const scansion::SpellingIndex built(list);
    for (int i = 0; i < scansion::SpellingIndex::kWalkedLookups; ++i)
        built.entriesSpelled(cp("кот"));
    const struct {
        const char* typed;
        std::vector<std::int32_t> entries;
    } cases[] = {
        {"замок", {0, 1, 6, 7}},
        {"ЗАМОК", {0, 1, 6, 7}},
        {"за!мок", {0, 1, 6, 7}},
        {"елка", {2, 3}},
        {"Ёлка", {2, 3}},
        {"еж", {8, 9}},
        {"", {4, 5}},
        {"!!", {4, 5}},
        {"замо", {}},
        {"замокк", {}},
        {"кот", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scansion::SpellingIndex(list).entriesSpelled(cp(c.typed)), c.entries) << c.typed;
        EXPECT_EQ(built.entriesSpelled(cp(c.typed)), c.entries) << c.typed;
    }
    EXPECT_TRUE(scansion::SpellingIndex().entriesSpelled(cp("замок")).empty());
}

// Every entry of the shipped dictionary, typed without its marks and in
// capitals, and some words it lacks: what the plain index gives (the first
// few from walks of the list, the rest from the table).
TEST(SpellingIndexTest, AgreesWithThePlainIndexOnTheDefaultDictionary) {
    const lexicon::LoadResult loaded = lexicon::loadDictionary(STIHOPLET_DEFAULT_DICTIONARY);
    ASSERT_TRUE(loaded.ok());
    const lexicon::Glossary& list = loaded.glossary;
    const scansion::SpellingIndex index(list);
    const PlainSpellings plain(list);
    std::size_t differ = 0;
    for (std::int32_t i = 0; i <= list.GlossaryLast(); ++i) {
        std::string typed = prosody::Unsign(list[i]);
        if (i % 3 == 0) {
            for (char& c : typed) {
                const auto u = static_cast<unsigned char>(c);
                if (u >= 0xE0) c = static_cast<char>(u - 0x20);
            }
        }
        if (i % 7 == 0) typed += cp("ъ");
        if (index.entriesSpelled(typed) != plain.entriesSpelled(typed) && ++differ <= 5)
            ADD_FAILURE() << "entry " << i;
    }
    EXPECT_EQ(differ, 0u);
}

}  // namespace
