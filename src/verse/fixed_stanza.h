// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three fixed stanza commands: the common stanza, the rubai and the
// limerick, each a form's lines as data for the stanza engine.
//
// A command: caption gate -> the form's lines through writeStanza, rhyme
// words A and B as its slots -> the failure, if any.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "verse/failure.h"
#include "verse/stanza.h"
#include "verse/stanza_window.h"
#include "verse/verse_options.h"

namespace verse {

// The three fixed forms: the quatrain rhymed ABAB, the rubai (AABA) and the
// limerick (AABBA).
enum class FixedForm : std::uint8_t { Common, Rubai, Limerick };

// The slots of a fixed form's rhyme words.
inline constexpr std::size_t kRhymeA = 0;
inline constexpr std::size_t kRhymeB = 1;

// A fixed form as data for the stanza engine: its lines, which use the
// slots kRhymeA and kRhymeB, and its English name, as reports label it.
struct FormPlan {
    std::string_view name;
    std::span<const StanzaLine> lines;
};
FormPlan planOf(FixedForm form);

// Writes one stanza of `form` into `window`, as its command does, without
// telling the user anything: nothing at all while the caption reads
// "Dictionary isn't loaded"; otherwise the caption goes through the form's
// "Thinking..." texts to "Ready". `vocabulary` is read afresh at every draw,
// so a load inside a yield takes effect at once. When a line cannot be
// built, the stanza is composed afresh from its first line; when that keeps
// failing, nothing is appended and the result tells why: the form, and the
// line's fault. `options` refine every line's search. Abandoned (from a
// yield) passes through.
std::optional<Failure> writeFixedStanza(FixedForm form, const prosody::Vocabulary& vocabulary,
                                        prosody::RandomSource& random, StanzaWindow& window,
                                        VerseOptions options = {});

// The stanza command: writeFixedStanza, and its failure shown to the user.
// False when the stanza could not be written.
bool runFixedStanza(FixedForm form, const prosody::Vocabulary& vocabulary,
                    prosody::RandomSource& random, StanzaWindow& window, VerseOptions options = {});

}  // namespace verse
