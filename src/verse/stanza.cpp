// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/stanza.h"

#include <string>
#include <utility>
#include <vector>

#include "prosody/syllables.h"
#include "verse/stanza_window.h"

namespace verse {
namespace {

// Whether composing afresh could change the outcome: a free line refused
// before its search fails the same way whatever the rhyme words, and a line
// whose search ran out of work would take as long again.
bool worthComposingAfresh(const StanzaOutcome& outcome, std::span<const StanzaLine> lines) {
    if (outcome.failure.fault == LineFault::WorkBoundReached) return false;
    return lines[outcome.failedLine].Rifmed != 0 ||
           outcome.failure.fault == LineFault::SearchBoundReached;
}

// follow[i]: for a free line, how many rhymed lines of its slot come after
// it before the slot's next free line; 0 for a rhymed line.
std::vector<int> rhymesToFollow(std::span<const StanzaLine> lines, std::size_t slotCount) {
    std::vector<int> follow(lines.size(), 0);
    std::vector<int> pending(slotCount, 0);
    for (std::size_t i = lines.size(); i-- > 0;) {
        int& count = pending[lines[i].slot];
        if (lines[i].Rifmed != 0) {
            ++count;
        } else {
            follow[i] = count;
            count = 0;
        }
    }
    return follow;
}

StanzaOutcome composeOnce(std::span<const StanzaLine> lines, std::span<std::string> slots,
                          const std::vector<int>& follow, const Composer& composer,
                          StanzaWindow& window) {
    StanzaOutcome outcome;
    outcome.lines.reserve(lines.size());
    // ends[slot]: the words ending the lines of that slot in this
    // composition (its free line's last word, its rhymed lines' rhyme
    // words), which the slot's later rhymed lines avoid for fresh rhymes.
    std::vector<std::vector<std::string>> ends(slots.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const StanzaLine& row = lines[i];
        window.setCaption(thinkingCaption(i, lines.size()));
        std::vector<std::string>& groupEnds = ends[row.slot];
        LineOutcome line = WriteStr(row.Slog, row.Ritm, row.Sdvig, row.Rifmed, slots[row.slot],
                                    composer, GroupSoFar{groupEnds, follow[i]});
        if (!line.built) {
            outcome.failedLine = i;
            outcome.failure = std::move(line);
            return outcome;
        }
        groupEnds.push_back(std::move(line.lastWord));
        outcome.lines.push_back(std::move(line.line));
    }
    outcome.built = true;
    return outcome;
}

}  // namespace

Caption thinkingCaption(std::size_t index, std::size_t count) {
    const double share = static_cast<double>(index) / static_cast<double>(count) * 100.0;
    return Caption::thinking(static_cast<int>(share));
}

StanzaOutcome composeStanza(std::span<const StanzaLine> lines, std::span<std::string> slots,
                            const Composer& composer, StanzaWindow& window) {
    StanzaOutcome outcome;
    if (lines.empty()) {
        outcome.built = true;
        return outcome;
    }
    const std::vector<int> follow = rhymesToFollow(lines, slots.size());
    for (int attempt = 0; attempt < kStanzaAttempts; ++attempt) {
        outcome = composeOnce(lines, slots, follow, composer, window);
        if (outcome.built || !worthComposingAfresh(outcome, lines)) break;
    }
    return outcome;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

void AddStih(StanzaWindow& window, std::string_view stanza) {
    std::string addition = "\r\n";
    addition += kSeparatorLine;
    addition += "\r\n";
    addition += window.keepsStressMarks() ? std::string(stanza) : prosody::Unsign(stanza);
    window.appendText(addition);
}

StanzaOutcome writeStanza(std::span<const StanzaLine> lines, std::span<std::string> slots,
                          const prosody::Vocabulary& vocabulary, prosody::RandomSource& random,
                          StanzaWindow& window, VerseOptions options) {
    const Composer composer{vocabulary, random, [&window] { window.yieldToEvents(); }, nullptr,
                            options};
    StanzaOutcome outcome = composeStanza(lines, slots, composer, window);
    if (outcome.built) AddStih(window, joinLines(outcome.lines));
    window.setCaption(Caption::ready());
    return outcome;
}

}  // namespace verse
