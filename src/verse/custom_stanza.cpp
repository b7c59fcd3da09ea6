// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/custom_stanza.h"

#include <algorithm>
#include <string>
#include <vector>

#include "verse/stanza.h"
#include "verse/stanza_window.h"

namespace verse {
namespace {

// The scheme's lines 1..count for the stanza engine, each reading and filling
// its group's slot of RifmWords (numbered from 1, as the groups are). A line
// that no grouping has reached (group 0) gets slot 0, which no group owns,
// and is composed free, so it neither rhymes with a word of another stanza
// nor leaves its word where a group would read it.
std::vector<StanzaLine> linesOf(const scheme::Module1& module, int count) {
    std::vector<StanzaLine> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const scheme::StrParam& param = module.StrParams[static_cast<std::size_t>(i)];
        const std::int16_t group = module.RifmGroup[static_cast<std::size_t>(i)];
        const bool grouped = group >= 1 && group <= scheme::kCapacity;
        lines.push_back({param.Slog, param.Ritm, param.Sdvig,
                         grouped ? param.Rifmed : scheme::kFalse,
                         grouped ? static_cast<std::size_t>(group) : 0});
    }
    return lines;
}

}  // namespace

void runCustomStanza(scheme::Module1& module, const prosody::Vocabulary& vocabulary,
                     prosody::RandomSource& random, StanzaWindow& window, VerseOptions options) {
    if (!window.dictionaryLoaded()) return;

    // The count is taken once: the editor may change the scheme during a yield.
    const int count = std::clamp<int>(module.StrCount, 0, scheme::kCapacity);
    if (count == 0) {
        Failure empty;
        empty.kind = Failure::Kind::EmptyScheme;
        window.showFailure(empty);
        return;
    }

    const std::vector<StanzaLine> lines = linesOf(module, count);
    const StanzaOutcome outcome =
        writeStanza(lines, module.RifmWords, vocabulary, random, window, options);
    if (outcome.built) {
        for (std::size_t i = 0; i < outcome.lines.size(); ++i)
            module.StihLines[i + 1] = outcome.lines[i];
        return;
    }
    Failure failure = lineFailure(outcome.failure);
    failure.line = outcome.failedLine + 1;
    failure.lines = static_cast<std::size_t>(count);
    window.showFailure(failure);
}

}  // namespace verse
