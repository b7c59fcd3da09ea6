// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The grammar of Grammatical lines: what each entry of the loaded dictionary
// can be in a phrase, read from the grammar file beside the program (keyed by
// spelling, so any dictionary gains it for the words it shares with the
// default one), and the entries grouped by word class, syllables and
// stressed syllable, which the grammatical composer draws from.
//
// grammar file bytes -> each entry's spelling (its stress marks dropped)
// looked up -> its readings -> the classes each reading belongs to (a noun
// of one gender, number and case; a past verb of one number and gender; a
// preposition governing one case; ...) -> per class, its entries by shape.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexicon/glossary.h"

namespace verse {

// One reading of a spelling, as the grammar file writes it: a part of speech
// and its features, '-' where it has none.
struct Reading {
    char part = '-';     // N noun, A adjective, Y pronoun, S short adjective, V finite
                         // verb, P preposition, I infinitive, G gerund, D adverb,
                         // K comparative, X predicative, C conjunction, R particle,
                         // J interjection, M numeral
    char gender = '-';   // m f n, c either
    char number = '-';   // s p
    char gcase = '-';    // n g d a i l, L the second prepositional
    char animacy = '-';  // a i
    char tense = '-';    // p past, r present, f future
    char person = '-';   // 1 2 3
    std::string cases;   // the cases a preposition governs

    bool operator==(const Reading&) const = default;
};

// The reading a token of the grammar file writes ("Nfsn-", "Vps-f", "Pgi");
// none when the token is not one.
std::optional<Reading> parseReading(std::string_view token);

// The word classes a reading belongs to, as keys: the features agreement
// asks for and no others (a plural's gender, a non-accusative's animacy and
// a present verb's tense do not count; a noun of either gender is either).
std::vector<std::string> classKeys(const Reading& reading);

// Whether the second word can follow the first as Russian joins words: an
// adjective and a noun (or two adjectives) in one gender, number and case;
// a preposition and a noun or adjective in a case it governs; a nominative
// noun or adjective and the verb or short adjective that agrees with it,
// either way round; an adverb and a verb (its infinitive, its gerund),
// either way round; a nominative and its comparative. Judged on every pair
// of their readings.
bool agree(std::span<const Reading> first, std::span<const Reading> second);

class WordClasses {
public:
    struct Shape {
        std::int16_t syllables;
        std::int16_t stressed;  // NumOfUd; past the syllables: no usable mark
        std::uint32_t first;    // its entries: entries_[first, first + count)
        std::uint32_t count;
    };

    // No grammar: no entry covered.
    WordClasses() = default;
    // The classes of `glossary`'s entries from the grammar file's bytes.
    // Lines the file cannot mean are passed over.
    WordClasses(const lexicon::Glossary& glossary, std::string_view grammarFile);

    // How many entries have at least one reading.
    std::size_t covered() const { return covered_; }
    std::size_t entries() const { return setOf_.size(); }

    // The readings of entry `entry`; none when the grammar lacks it.
    std::span<const Reading> readingsOf(std::int32_t entry) const;

    // The class of `key`, or -1 when no entry belongs to it.
    int classOf(const std::string& key) const;
    // The shapes of class `id`, by syllables and then stressed syllable.
    std::span<const Shape> shapes(int id) const;
    // The entries of one shape, in word-list order.
    std::span<const std::int32_t> entriesOf(const Shape& shape) const;

    std::size_t memoryUsed() const;

private:
    // A spelling the dictionary writes with two stresses, as a singular and a
    // plural noun (р!уки, рук!и), is told apart by its stress: in a feminine
    // noun the form stressed on its ending is the singular, in a masculine
    // one the plural (дом!а, д!ома). Neuter nouns follow no one rule.
    void splitStressHomographs(const lexicon::Glossary& glossary);

    std::vector<std::vector<Reading>> sets_;  // set 0: no reading
    std::vector<std::uint16_t> setOf_;        // by entry
    std::size_t covered_ = 0;
    std::unordered_map<std::string, int> classIds_;
    std::vector<std::uint32_t> classStart_;  // class c owns shapes_[classStart_[c], [c + 1])
    std::vector<Shape> shapes_;
    std::vector<std::int32_t> entries_;
};

// The classes of `glossary`'s entries from the grammar file at `path`; none
// (no entry covered) when it cannot be read.
WordClasses loadWordClasses(const lexicon::Glossary& glossary, const std::filesystem::path& path);

}  // namespace verse
