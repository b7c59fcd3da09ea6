#pragma once
// The dictionaries the benchmarks run on: the shipped default dictionary and
// a synthetic one of 1,000,000 entries made here, the same on every run.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "prosody/vocabulary.h"

namespace bench {

enum class Dictionary { Default, Synthetic1m };

inline constexpr Dictionary kDictionaries[] = {Dictionary::Default, Dictionary::Synthetic1m};

// "default" or "synthetic1m", the suffix of every benchmark name.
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

// The dictionary's file, or an empty path (and `whyMissing` set) when there
// is none. The synthetic one is written to a temporary file on first use and
// removed when the program ends.
std::filesystem::path dictionaryFile(Dictionary dictionary, std::string& whyMissing);

// The dictionary loaded and indexed, kept for the whole run; nullptr (and
// `whyMissing` set) when its file is missing or holds no entry.
const prosody::Vocabulary* loadedVocabulary(Dictionary dictionary, std::string& whyMissing);

}  // namespace bench
