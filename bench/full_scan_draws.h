#pragma once
// The two word draws done the plain way, for comparison with the index: every
// call scans the whole word list, counts the syllables or takes the rhyme tail
// of every entry again, and keeps nothing between calls.

#include <cstdint>
#include <string_view>

#include "lexicon/glossary.h"
#include "prosody/random_source.h"
#include "verse/line_composer.h"

namespace bench {

class FullScanDraws final : public verse::WordDraws {
public:
    explicit FullScanDraws(const lexicon::Glossary& list) : list_(list) {}

    // The same answers, with the same one draw per call, as
    // prosody::Vocabulary::FindSlLen and FindRifm.
    std::string_view FindSlLen(std::int16_t Slog, prosody::RandomSource& random) const override;
    std::string_view FindRifm(std::string_view word, prosody::RandomSource& random) const override;

    // Calls made so far (both draws together).
    std::uint64_t calls() const { return calls_; }

private:
    const lexicon::Glossary& list_;
    mutable std::uint64_t calls_ = 0;
};

}  // namespace bench
