// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A poem: a batch of stanzas of one fixed form written in one go into the
// main window's text box, which is emptied first.
//
// empty the text box -> stanza 1, 2, ... while k <= count (fixed stanza
// command) -> stop at the first stanza that cannot be written, or when the
// text box holds kPoemTextLimit characters, with one message.

#include <cstddef>
#include <cstdint>

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "verse/fixed_stanza.h"
#include "verse/stanza_window.h"
#include "verse/verse_options.h"

namespace verse {

// A poem stops once the text box holds this many characters, so that a
// count of a billion ends cleanly instead of exhausting memory. A text box
// takes about 14 bytes for each character it holds (its text, a record and
// an undo record for each line, and what their growth leaves behind): at
// this limit the whole program peaked at up to 300 MB, and at 308 and
// 325 MB when limericks were then saved in Windows-1251 and in UTF-8; at
// 360 MB with the shortest lines a dictionary can give (a poem of "и"). The
// limit holds about 110,000 rubais, 122,000 limericks or 141,000 common
// stanzas, so a poem of 100,000 stanzas of any form fits (rubais, the
// longest, take 17.1 million characters).
inline constexpr std::size_t kPoemTextLimit = std::size_t{18} * 1024 * 1024;

// Empties the text box, then writes stanzas of `form` for k = 1, 2, ... as
// long as k <= `count` (a fractional count gives its whole part; none for a
// count below 1). Without a dictionary the box is only emptied. A stanza
// that cannot be written, or a full text box, ends the poem with one message
// that says how many stanzas were written. `options` refine every stanza's
// search. Abandoned (the program closing) passes through and ends the poem
// at once. Returns the stanzas written.
std::uint64_t runPoem(FixedForm form, double count, const prosody::Vocabulary& vocabulary,
                      prosody::RandomSource& random, StanzaWindow& window,
                      VerseOptions options = {});

}  // namespace verse
