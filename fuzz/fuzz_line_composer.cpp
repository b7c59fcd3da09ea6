// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The line composer on a small dictionary and a line's metre, both from the
// input, the draws too: WriteStr always ends, with a line of the asked
// syllables or with a reason, within the yields and draws that its counted
// start-overs and redivisions and its bound of draws allow.
//
// Input: Slog, Ritm, Sdvig, Rifmed, options, rhymes to follow, group ends
// (bytes), then the rhyme word up to a zero byte, the dictionary up to the
// next zero byte, and the draws.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "lexicon/dictionary_file.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"
#include "verse/line_composer.h"

namespace {

// Kept small, so that every run is short.
constexpr int kLowestSlog = -3;
constexpr int kHighestSlog = 20;
constexpr std::size_t kDictionaryBytes = 600;

// Kept small, so that every run is short; the program's own bound is far
// larger, and the plain search ends only there.
constexpr std::uint64_t kMostSearchDraws = 20'000;

// Under the settings every start of the line and every start-over yields
// once, and so does every division: the failed ones are counted by the
// redivisions, and at most one a start succeeds.
constexpr std::uint64_t kMostStarts = verse::kMaxStartOvers + 1;
constexpr std::uint64_t kMostDivisions = verse::kMaxRedivisions + 1 + kMostStarts;
constexpr std::uint64_t kMostRuledYields = kMostStarts + kMostDivisions;

// A start draws the rhyme word once and fills the slots of its division,
// each slot testing at most kDrawsPerSlot + 1 words. A division draws the
// word count, one draw a syllable and one word a slot, or, for natural
// lines, one draw a slot as it is filled; a natural slot whose draws ran
// out is drawn and filled again, which counts as a redivision.
std::uint64_t fillDraws(std::uint64_t s) { return s * (verse::kDrawsPerSlot + 1); }
std::uint64_t divisionDraws(std::uint64_t s) { return 1 + 2 * s + fillDraws(s); }

// The search under the settings stops at its counted bounds; the plain one
// that follows it stops once the draws pass kMostSearchDraws, which the
// last start (its rhyme word, one division and its words) may overshoot.
std::uint64_t mostDraws(int slog) {
    const auto s = static_cast<std::uint64_t>(slog);
    const std::uint64_t ruled =
        kMostStarts * (1 + fillDraws(s)) + kMostDivisions * divisionDraws(s);
    const std::uint64_t overshoot = 1 + divisionDraws(s) + fillDraws(s);
    return ruled + kMostSearchDraws + overshoot;
}

// The plain search yields at each start and each division, and each of them
// draws at least once before the next yield but for a free line's start,
// whose first draw is its division's.
std::uint64_t mostYields(int slog) { return kMostRuledYields + 2 * mostDraws(slog) + 2; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const auto Slog =
        static_cast<std::int16_t>(kLowestSlog + input.byte() % (kHighestSlog - kLowestSlog + 1));
    const auto Ritm = static_cast<std::int16_t>(static_cast<std::int8_t>(input.byte()));
    const auto Sdvig = static_cast<std::int16_t>(static_cast<std::int8_t>(input.byte()));
    const std::uint8_t rifmedByte = input.byte();
    const std::int16_t Rifmed = rifmedByte % 2 == 0 ? 0 : (rifmedByte % 4 == 1 ? -1 : rifmedByte);
    const std::uint8_t optionBits = input.byte();
    const int rhymesToFollow = input.byte() % 4 - 1;
    const std::uint8_t endsPicked[2] = {input.byte(), input.byte()};
    std::string Rifma(input.until('\0'));
    std::string dictionary(input.until('\0').substr(0, kDictionaryBytes));
    const std::string drawBytes(input.rest());

    const prosody::Vocabulary vocabulary{lexicon::parseDictionary(dictionary)};
    const lexicon::Glossary& list = vocabulary.glossary();
    std::vector<std::string> ends;
    for (const std::uint8_t pick : endsPicked) {
        if (pick % 2 == 0 || list.empty()) continue;
        ends.emplace_back(list[static_cast<std::int32_t>(pick / 2 % list.size())]);
    }

    fuzzing::BytesRandom random(drawBytes);
    std::uint64_t yields = 0;
    const std::uint64_t yieldsAllowed = mostYields(Slog > 0 ? Slog : 0);
    verse::Composer composer{vocabulary, random, [&yields, yieldsAllowed] {
                                 if (++yields > yieldsAllowed) {
                                     std::fprintf(stderr, "more yields than the search allows\n");
                                     __builtin_trap();
                                 }
                             }};
    composer.maxDraws = kMostSearchDraws;
    composer.options.freshRhymes = (optionBits & 1) != 0;
    composer.options.trueEndings = (optionBits & 2) != 0;
    composer.options.naturalLines = (optionBits & 4) != 0;
    composer.options.closeRhymes = (optionBits & 8) != 0;
    const verse::GroupSoFar group{ends, rhymesToFollow};

    const std::string rhymeBefore = Rifma;
    const verse::LineOutcome outcome =
        verse::WriteStr(Slog, Ritm, Sdvig, Rifmed, Rifma, composer, group);

    FUZZ_CHECK(random.draws() <= mostDraws(Slog > 0 ? Slog : 0),
               "more draws than the search allows");
    if (Slog <= 0 || Ritm == 0) {
        FUZZ_CHECK(!outcome.built, "such a line is refused");
        FUZZ_CHECK(outcome.fault ==
                       (Slog <= 0 ? verse::LineFault::NoSyllables : verse::LineFault::ZeroFoot),
                   "refused for its own reason");
        FUZZ_CHECK(yields == 0 && random.draws() == 0, "refused at once");
    }
    if (outcome.built) {
        FUZZ_CHECK(outcome.fault == verse::LineFault::None, "a line built has no fault");
        FUZZ_CHECK(prosody::Slogs(outcome.line) == Slog, "the line has its syllables");
        if (Rifmed == 0) {
            FUZZ_CHECK(Rifma == outcome.lastWord, "a free line leaves its last word");
        } else {
            FUZZ_CHECK(Rifma == rhymeBefore, "a rhymed line keeps the rhyme word");
        }
    } else {
        FUZZ_CHECK(outcome.fault != verse::LineFault::None, "a refusal has a fault");
        FUZZ_CHECK(outcome.syllables == Slog, "a refusal tells the line's syllables");
        FUZZ_CHECK(Rifma == rhymeBefore, "a refusal leaves the rhyme word");
    }
    return 0;
}
