#pragma once
// The line composer: one verse line of a given number of syllables whose
// stressed syllables fall on the metre's positions, free or ending in a rhyme.
//
// rhyme word (FindRifm) -> budget -> division into word slots and a random
// deal of the syllables -> every slot tested for a word of its count
// (FindSlLen) -> words drawn slot by slot, each kept only when its stress
// fits the metre -> the line, its words joined by single spaces.
//
// A failed slot sends the search back to a new division; a slot that no word
// fills within 100 draws sends it back to the start. Both returns are
// counted, so a line that the dictionary cannot give ends in a reason instead
// of an endless search; a line that plainly cannot be built is refused at
// once, before any draw.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"

namespace verse {

// The most word draws tested for one slot; the draw after them throws the
// line away and starts it over.
inline constexpr int kDrawsPerSlot = 100;
// The most times one line starts over (a rhyme word leaving no syllables, or
// a slot that no word fills).
inline constexpr int kMaxStartOvers = 2000;
// The most times one line is divided anew because a slot got no syllable or
// a syllable count the dictionary lacks, over all its start-overs.
inline constexpr int kMaxRedivisions = 20000;
// The most divisions a rhymed line tries with one rhyme word before it
// starts over with another.
inline constexpr int kRedivisionsPerRhyme = 200;

// The two word draws, for a composer that takes them from elsewhere than the
// vocabulary's index (a plain scan of the same list, to compare against).
class WordDraws {
public:
    virtual ~WordDraws() = default;
    virtual std::string_view FindSlLen(std::int16_t Slog, prosody::RandomSource& random) const = 0;
    virtual std::string_view FindRifm(std::string_view word,
                                      prosody::RandomSource& random) const = 0;
};

// What the composer reads and draws from. `yieldToEvents` runs at every start
// and start-over of a line and at every new division, nowhere else; it may
// throw (the window's Abandoned), which passes through. Empty: no yield.
// `draws`, when set, makes every FindSlLen and FindRifm of the search; the
// refusals before the search still read the vocabulary's index.
struct Composer {
    const prosody::Vocabulary& vocabulary;
    prosody::RandomSource& random;
    std::function<void()> yieldToEvents;
    const WordDraws* draws = nullptr;
};

// Why a line was not built.
enum class LineFault {
    None,
    NoSyllables,           // Slog is 0 or less
    ZeroFoot,              // Ritm is 0: there is no metre to test against
    BudgetCannotBeFilled,  // no mix of the dictionary's syllable counts makes up the line
    MetreCannotBeFilled,   // no mix of its words makes up the line with every stress on the metre
    NoUsableRhyme,         // every rhyme is too long or leaves syllables no words fill in the metre
    SearchBoundReached,    // the counted start-overs or redivisions ran out
};

struct LineOutcome {
    bool built = false;
    std::string line;  // with stress marks, when built
    LineFault fault = LineFault::None;
    std::string reason;  // Windows-1251, for the user, when not built; e.g.
                         // "this dictionary has no words to make a line of 9 syllables"
};

// Composes a line of `Slog` syllables in feet of `Ritm` syllables, stressed
// where the position leaves the remainder `Sdvig`. A free line (`Rifmed` 0)
// writes its last word into `Rifma` once built; a rhymed line (any other
// `Rifmed`) ends in a rhyme of `Rifma` and leaves it as it was. A line not
// built leaves `Rifma` untouched.
LineOutcome WriteStr(std::int16_t Slog, std::int16_t Ritm, std::int16_t Sdvig, std::int16_t Rifmed,
                     std::string& Rifma, const Composer& composer);

}  // namespace verse
