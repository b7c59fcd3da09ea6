// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The custom stanza command: one stanza to the user's scheme, one verse line
// per scheme line, each line's rhyme word kept in its group's RifmWords slot.
//
// caption gate -> for line i of StrCount, "Thinking... P%" and WriteStr with
// the line's Slog, Ritm, Sdvig, Rifmed and RifmWords[RifmGroup[i]] -> the
// texts in StihLines -> AddStih -> caption "Ready".

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_state.h"
#include "verse/stanza_window.h"
#include "verse/verse_options.h"

namespace verse {

// Runs the custom stanza command on `module`'s scheme. Does nothing while the
// caption reads "Dictionary isn't loaded". A scheme without lines writes
// nothing and tells the user so. A line never grouped (group 0) is composed
// as a free line whose rhyme word no other line reads. When the scheme
// cannot be written, nothing is appended, the caption reads "Ready" and the
// window shows a message naming the scheme line. `options` refine every
// line's search. Abandoned passes through.
void runCustomStanza(scheme::Module1& module, const prosody::Vocabulary& vocabulary,
                     prosody::RandomSource& random, StanzaWindow& window,
                     VerseOptions options = {});

}  // namespace verse
