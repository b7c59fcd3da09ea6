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
inline constexpr std::string_view kReadyCaption = "Ready";

// How many times a command composes its stanza, each time afresh from the
// first line with new rhyme words, before it gives up and tells the user
// which line of the form the dictionary could not give. A free line refused
// at once (the dictionary cannot make up its syllables at all) is refused
// alike on every try, so that ends the command at its first composition.
inline constexpr int kStanzaAttempts = 50;

enum class FixedForm { Common, Rubai, Limerick };

// Appends CR LF, the separator line, CR LF and `stanza` without its stress marks.
void AddStih(StanzaWindow& window, std::string_view stanza);

// Runs one fixed stanza command against `window`. Does nothing while the
// caption reads "Dictionary isn't loaded". `vocabulary` is read afresh at
// every draw, so a load inside a yield takes effect at once.
// Abandoned (from the window's yield) passes through. When a line cannot be
// built, the stanza is composed afresh from its first line; when that keeps
// failing, nothing is appended, the caption reads "Ready" and the window
// shows a message naming the form and the line it could not build.
void runFixedStanza(FixedForm form, const prosody::Vocabulary& vocabulary,
                    prosody::RandomSource& random, StanzaWindow& window);

}  // namespace verse
