#pragma once
// The main window's caption is the program's status line and its only record
// of whether a dictionary is loaded: every status text, and the one test
// that the commands needing a dictionary begin with.

#include <string_view>

namespace verse {

inline constexpr std::string_view kNotLoadedCaption = "Dictionary isn't loaded";
inline constexpr std::string_view kLoadedCaption = "Ready!";
inline constexpr std::string_view kReadyCaption = "Ready";
// Followed by the share of a stanza's lines begun, "Thinking... 25%".
inline constexpr std::string_view kThinkingCaption = "Thinking... ";

// A dictionary counts as loaded unless the caption is exactly "Dictionary
// isn't loaded" (case and trailing spaces count).
inline bool dictionaryLoaded(std::string_view caption) { return caption != kNotLoadedCaption; }

}  // namespace verse
