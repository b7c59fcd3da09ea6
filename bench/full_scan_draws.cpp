#include "full_scan_draws.h"

#include <vector>

#include "prosody/syllables.h"
#include "prosody/vocabulary.h"

namespace bench {

std::string_view FullScanDraws::FindSlLen(std::int16_t Slog, prosody::RandomSource& random) const {
    ++calls_;
    // A candidate list made afresh in every call, in word-list order. It holds
    // views rather than copies of the entries, which only flatters the scan.
    std::vector<std::string_view> candidates;
    for (std::int32_t i = 0; i <= list_.GlossaryLast(); ++i) {
        if (prosody::Slogs(list_[i]) == Slog) candidates.push_back(list_[i]);
    }
    const float r = random.draw();
    if (candidates.empty()) return {};
    return candidates[prosody::scaledIndex(r, candidates.size())];
}

std::string_view FullScanDraws::FindRifm(std::string_view word, prosody::RandomSource& random) const {
    ++calls_;
    const std::string_view tail = prosody::rhymeTail(word);
    std::vector<std::string_view> candidates;
    for (std::int32_t i = 0; i <= list_.GlossaryLast(); ++i) {
        if (prosody::rhymeTail(list_[i]) != tail) continue;
        // One candidate beyond the list's room ends the call.
        if (candidates.size() == prosody::kRhymeCapacity) return prosody::kUnexpectedError;
        candidates.push_back(list_[i]);
    }
    const float r = random.draw();
    if (candidates.empty()) return {};
    return candidates[prosody::scaledIndex(r, candidates.size())];
}

}  // namespace bench
