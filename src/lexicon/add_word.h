#pragma once
// Adding a word to a dictionary file: the old file's bytes and the word in,
// the new file's bytes out. Every line is kept, its final "@" dropped; the
// word goes after them as the one marker line. The window reads and writes.

#include <optional>
#include <string>
#include <string_view>

namespace lexicon {

// Why `word` (Windows-1251) cannot go into a dictionary, as a sentence; nothing when it can.
std::optional<std::string> refuseWord(std::string_view word);

// The bytes of the dictionary `oldFile` with `word` added as its last entry.
std::string addWordTo(std::string_view oldFile, std::string_view word);

}  // namespace lexicon
