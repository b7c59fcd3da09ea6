// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a verse command could not do, as a value: which command, which line
// and why. The window writes the sentence from it (edge/verse_texts.h), so
// the core holds no text for the user.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "verse/line_composer.h"

namespace verse {

// The three fixed forms (fixed_stanza.h).
enum class FixedForm : std::uint8_t;

struct Failure {
    enum class Kind : std::uint8_t {
        Line,         // a line of the stanza could not be built
        EmptyScheme,  // the user's scheme has no lines
        TextBoxFull,  // a poem stopped: the text box holds as much verse as it can take
    };
    Kind kind = Kind::Line;

    // Kind::Line: the fixed form, or none for the user's scheme; for the
    // scheme, the line (from 1) and how many lines it has.
    std::optional<FixedForm> form;
    std::size_t line = 0;
    std::size_t lines = 0;
    // Why the line was not built, with its syllables and rhyme word.
    LineFault fault = LineFault::None;
    std::int16_t syllables = 0;
    bool rhymed = false;
    std::string rhyme;          // Windows-1251, without stress marks; empty for an empty word
    bool naturalLines = false;  // WorkBoundReached: whether Natural lines divided the line

    // In a poem: the stanzas written before it stopped.
    std::optional<std::uint64_t> stanzasWritten;

    bool operator==(const Failure&) const = default;
};

// The failure of a stanza whose line could not be built, as `outcome` tells.
inline Failure lineFailure(const LineOutcome& outcome) {
    Failure failure;
    failure.fault = outcome.fault;
    failure.syllables = outcome.syllables;
    failure.rhymed = outcome.rhymed;
    failure.rhyme = outcome.rhyme;
    failure.naturalLines = outcome.naturalLines;
    return failure;
}

}  // namespace verse
