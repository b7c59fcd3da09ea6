// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stanza engine every stanza command runs on: a stanza is a list of
// lines (syllables, foot, shift, whether it rhymes, and which rhyme word slot
// it reads or fills) composed in order against a span of rhyme word slots.
//
// for line i of n: caption "Thinking... P%" -> WriteStr with the line's
// metre, its slot and the words already ending lines of that slot -> the
// line kept; a line that cannot be built composes the stanza afresh from its
// first line, up to kStanzaAttempts times -> the lines joined by CR LF ->
// AddStih (CR LF, the separator line, CR LF, the stanza without its stress
// marks) -> caption "Ready".

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "verse/line_composer.h"
#include "verse/stanza_window.h"

namespace verse {

// How many times a stanza is composed, each time afresh from its first line,
// before the command gives up and tells the user which line the dictionary
// could not give. A free line refused at once (the dictionary cannot make up
// its syllables at all) is refused alike on every try, so that ends the
// search at its first composition.
inline constexpr int kStanzaAttempts = 50;

// One line of a stanza. `slot` indexes the rhyme word slots: a free line
// (`Rifmed` 0) leaves its last word there, a rhymed line rhymes with it.
struct StanzaLine {
    std::int16_t Slog;
    std::int16_t Ritm;
    std::int16_t Sdvig;
    std::int16_t Rifmed;
    std::size_t slot;
};

// The caption before line `index` (0-based) of `count`: "Thinking... P%",
// P the whole part of (index / count) x 100 in double precision.
Caption thinkingCaption(std::size_t index, std::size_t count);

struct StanzaOutcome {
    bool built = false;
    std::vector<std::string> lines;  // with stress marks, when built
    std::size_t failedLine = 0;      // 0-based, when not built
    LineOutcome failure;             // of that line, when not built
};

// Composes the stanza: before each line its caption, then WriteStr with the
// line's slot of `slots` as the rhyme word and the words ending the earlier
// lines of that slot (every slot a line names must lie in `slots`). The
// composer's options apply to every line. Abandoned (from a yield) passes
// through.
StanzaOutcome composeStanza(std::span<const StanzaLine> lines, std::span<std::string> slots,
                            const Composer& composer, StanzaWindow& window);

// The stanza text: the lines joined by CR LF, none after the last.
std::string joinLines(const std::vector<std::string>& lines);

inline constexpr std::string_view kSeparatorLine = "                   ***";

// Appends CR LF, the separator line, CR LF and `stanza` without its stress
// marks (with them, for a window that keeps them).
void AddStih(StanzaWindow& window, std::string_view stanza);

// A stanza command's run, once its caption gate has let it through:
// composeStanza from the vocabulary with the window's yield, AddStih of the
// stanza when it was built, and the caption "Ready" either way. The outcome
// tells the command what to keep or to say.
StanzaOutcome writeStanza(std::span<const StanzaLine> lines, std::span<std::string> slots,
                          const prosody::Vocabulary& vocabulary, prosody::RandomSource& random,
                          StanzaWindow& window, VerseOptions options);

}  // namespace verse
