// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dictionaries the benchmarks run on: the shipped default dictionary and
// synthetic ones made here, the same on every run: two of 1,000,000 entries,
// and one of 10,000,000 for the load alone.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "prosody/vocabulary.h"

namespace bench {

enum class Dictionary { Default, Synthetic1m, Shaped1m, Shaped10m };

// The dictionaries every benchmark runs on.
inline constexpr Dictionary kDictionaries[] = {Dictionary::Default, Dictionary::Synthetic1m,
                                               Dictionary::Shaped1m};

// "default", "synthetic1m", "shaped1m" or "shaped10m", the suffix of every
// benchmark name.
std::string_view name(Dictionary dictionary);

// `base` and the dictionary's name: "BM_Load" gives "BM_Load/default".
std::string benchmarkName(std::string_view base, Dictionary dictionary);

// Entries of the synthetic dictionary.
inline constexpr std::size_t kSyntheticEntries = 1'000'000;
// No rhyme tail of the synthetic dictionary has more entries than this, so
// FindRifm always answers with a word there.
inline constexpr std::size_t kSyntheticTailLimit = 1000;

// The synthetic dictionary file's bytes (Windows-1251, CR LF, "@" after the
// last entry): words of 1 to 8 syllables, each with its stress mark, spread
// over 2,000 rhyme tails of 1 to 3 syllables.
std::string syntheticDictionaryBytes();

// The shaped dictionary file's bytes: `entries` entries whose rhyme tails are
// spread as the default dictionary's are, scaled up. The group sizes fall
// with their rank as in the default, at most 1001 entries each, until they
// make up all the entries: for 1,000,000 entries about 60,000 tails, a few
// crowded ones of exactly 1001 entries, most of a few dozen; for 10,000,000
// millions of tails, most of one or two entries. The tails are of 1 to 15
// bytes, their lengths in the default's proportions (an eighth longer than 8
// bytes), the crowded groups going to the short ones; the entries in random
// order.
std::string shapedDictionaryBytes(std::size_t entries);

// The bytes of a dictionary made here (not the default one).
std::string madeDictionaryBytes(Dictionary dictionary);

// Writes `bytes` as the file at `path`, in place; false when it cannot.
bool writeFile(const std::filesystem::path& path, const std::string& bytes);

// The dictionary's file, or an empty path (and `whyMissing` set) when there
// is none. A synthetic one is written to a temporary file on first use and
// removed when the program ends.
std::filesystem::path dictionaryFile(Dictionary dictionary, std::string& whyMissing);

// The dictionary loaded and indexed, kept for the whole run; nullptr (and
// `whyMissing` set) when its file is missing or holds no entry.
const prosody::Vocabulary* loadedVocabulary(Dictionary dictionary, std::string& whyMissing);

}  // namespace bench
