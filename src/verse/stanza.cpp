#include "verse/stanza.h"

#include <utility>

namespace verse {
namespace {

// Whether composing afresh could change the outcome: a free line refused
// before its search fails the same way whatever the rhyme words.
bool worthComposingAfresh(const StanzaOutcome& outcome, std::span<const StanzaLine> lines) {
    return lines[outcome.failedLine].Rifmed != 0 ||
           outcome.failure.fault == LineFault::SearchBoundReached;
}

StanzaOutcome composeOnce(std::span<const StanzaLine> lines, std::span<std::string> slots,
                          const Composer& composer, StanzaWindow& window) {
    StanzaOutcome outcome;
    outcome.lines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const StanzaLine& row = lines[i];
        window.setCaption(thinkingCaption(i, lines.size()));
        LineOutcome line =
            WriteStr(row.Slog, row.Ritm, row.Sdvig, row.Rifmed, slots[row.slot], composer);
        if (!line.built) {
            outcome.failedLine = i;
            outcome.failure = std::move(line);
            return outcome;
        }
        outcome.lines.push_back(std::move(line.line));
    }
    outcome.built = true;
    return outcome;
}

}  // namespace

std::string thinkingCaption(std::size_t index, std::size_t count) {
    const double share = static_cast<double>(index) / static_cast<double>(count) * 100.0;
    return "Thinking... " + std::to_string(static_cast<long long>(share)) + "%";
}

StanzaOutcome composeStanza(std::span<const StanzaLine> lines, std::span<std::string> slots,
                            const Composer& composer, StanzaWindow& window) {
    StanzaOutcome outcome;
    if (lines.empty()) {
        outcome.built = true;
        return outcome;
    }
    for (int attempt = 0; attempt < kStanzaAttempts; ++attempt) {
        outcome = composeOnce(lines, slots, composer, window);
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

}  // namespace verse
