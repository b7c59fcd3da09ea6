#pragma once
// The three fixed stanza commands (common stanza, rubai, limerick) and the
// stanza output AddStih shared with the custom stanza command.
//
// A command: caption gate -> for each line, its "Thinking..." caption and
// WriteStr -> lines joined by CR LF -> AddStih -> caption "Ready".

#include <string>
#include <string_view>

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "verse/stanza_window.h"

namespace verse {

inline constexpr std::string_view kNotLoadedCaption = "Dictionary isn't loaded";
inline constexpr std::string_view kSeparatorLine = "                   ***";

enum class FixedForm { Common, Rubai, Limerick };

// Appends CR LF, the separator line, CR LF and `stanza` without its stress marks.
void AddStih(StanzaWindow& window, std::string_view stanza);

// Runs one fixed stanza command against `window`. Does nothing while the
// caption reads "Dictionary isn't loaded". `vocabulary` is read afresh at
// every draw, so a load inside a yield takes effect at once.
// Abandoned (from the window's yield) passes through.
void runFixedStanza(FixedForm form, const prosody::Vocabulary& vocabulary,
                    prosody::RandomSource& random, StanzaWindow& window);

}  // namespace verse
