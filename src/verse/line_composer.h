// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The line composer: one verse line of a given number of syllables whose
// stressed syllables fall on the metre's positions, free or ending in a rhyme.
//
// plan, worked out once per line: what the dictionary allows it (the budgets
// its words can fill, in the metre), the refusals, the last beat, and the
// policy of each setting that applies ->
// rhyme word (FindRifm), drawn again while the rhyme policy refuses it ->
// budget -> division into word slots and a random deal of the syllables ->
// every slot tested for a word of its count (FindSlLen) -> words drawn slot
// by slot, each kept only when its stress fits the metre (a free line's last
// word only when the ending policy lets it, and rather one that the
// last-word policy prefers) -> the line, its words joined by single spaces.
// With natural lines each slot's count is drawn as the slot is filled, among
// the counts whose words fit where it stands (natural_division.h).
//
// A failed slot sends the search back to a new division with the same rhyme
// word; a slot that no word fills within 100 draws, or a rhyme word that
// repeats the group, sends it back to the start. The search's draws are
// counted, so a line that the dictionary cannot give ends in a reason instead
// of an endless search; under the settings the returns are counted too, and
// a search that runs out of them hands the line to the plain rule. A line
// that plainly cannot be built is refused at once, before any draw.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "prosody/word_draws.h"
#include "verse/verse_options.h"

namespace verse {

// The most word draws tested for one slot; the draw after them throws the
// line away and starts it over.
inline constexpr int kDrawsPerSlot = 100;
// Under the settings, the most times one line starts over (a rhyme word
// leaving no syllables or refused, or a slot that no word fills) before the
// plain rule has its turn.
inline constexpr int kMaxStartOvers = 2000;
// Under the settings, the most times one line is divided anew because a slot
// got no syllable or a syllable count the dictionary lacks, over all its
// start-overs.
inline constexpr int kMaxRedivisions = 20000;
// Under the settings, the most divisions a rhymed line tries with one rhyme
// word before it starts over with another; the plain search keeps its rhyme
// word through every failed division.
inline constexpr int kRedivisionsPerRhyme = 200;
// With grammatical lines, how many starts of a line (each with its own rhyme
// word) try the templates before the line's words are drawn as without it.
inline constexpr int kGrammaticalStarts = 5;
// The most random draws one search for a line makes, about two seconds of
// drawing and testing words (a division alone is quicker): the plain search
// starts over and divides anew as often as it needs within them, so a hard
// line (a metre that few words fit) is found, and one that never comes,
// such as a plain division of thousands of syllables, gives up there. Counted
// in draws, not time, so that a seed gives the same verse on every machine.
inline constexpr std::uint64_t kMaxSearchDraws = 100'000'000;

// What the composer reads and draws from. `yieldToEvents` runs at every start
// and start-over of a line and at every new division, nowhere else; it may
// throw (the window's Abandoned), which passes through. Empty: no yield.
// `draws`, when set, makes every FindSlLen and FindRifm of the search in the
// vocabulary's stead; the refusals before the search still read the
// vocabulary's index, and so do the check whether a group offers a fresh or
// close rhyme at all, the draw among close rhymes and the natural division.
// `options` picks the refinements of the search; `maxDraws` bounds each
// search's work.
struct Composer {
    const prosody::Vocabulary& vocabulary;
    prosody::RandomSource& random;
    std::function<void()> yieldToEvents;
    const prosody::WordDraws* draws = nullptr;
    VerseOptions options = {};
    std::uint64_t maxDraws = kMaxSearchDraws;

    // Where the search's draws come from: `draws` when set, else the vocabulary.
    const prosody::WordDraws& wordDraws() const { return draws ? *draws : vocabulary; }
};

// What a line knows of its rhyme group in the stanza being composed.
struct GroupSoFar {
    // The words already ending lines of the group (the free line's last word
    // and the rhyme words after it), which a rhymed line's fresh rhyme avoids.
    std::span<const std::string> ends;
    // For a free line: how many rhymed lines of its group follow it.
    int rhymesToFollow = 0;
};

// Why a line was not built.
enum class LineFault {
    None,
    NoSyllables,           // Slog is 0 or less
    ZeroFoot,              // Ritm is 0: there is no metre to test against
    BudgetCannotBeFilled,  // no mix of the dictionary's syllable counts makes up the line
    MetreCannotBeFilled,   // no mix of its words makes up the line with every stress on the metre
    NoUsableRhyme,         // every rhyme is too long or leaves syllables no words fill in the metre
    SearchBoundReached,    // under the settings, the counted start-overs or redivisions ran out
    WorkBoundReached,      // the search made its most draws (kMaxSearchDraws) in vain
};

struct LineOutcome {
    bool built = false;
    std::string line;      // with stress marks, when built
    std::string lastWord;  // the line's last word (a rhymed line's rhyme word), when built
    LineFault fault = LineFault::None;
    // When not built, what the user is told besides the fault: the line's
    // syllables, whether it was to rhyme and with which word (Windows-1251,
    // without stress marks; empty for an empty word), and, when the search
    // made its most draws, whether Natural lines divided the line.
    std::int16_t syllables = 0;
    bool rhymed = false;
    std::string rhyme;
    bool naturalLines = false;
};

// Composes a line of `Slog` syllables in feet of `Ritm` syllables, stressed
// where the position leaves the remainder `Sdvig`. A free line (`Rifmed` 0)
// writes its last word into `Rifma` once built; a rhymed line (any other
// `Rifmed`) ends in a rhyme of `Rifma` and leaves it as it was. A line not
// built leaves `Rifma` untouched. `group` tells the line of the rest of its
// rhyme group for fresh rhymes; a rhymed line avoids `Rifma` whether or not
// it is among the group's ends.
LineOutcome WriteStr(std::int16_t Slog, std::int16_t Ritm, std::int16_t Sdvig, std::int16_t Rifmed,
                     std::string& Rifma, const Composer& composer, const GroupSoFar& group = {});

}  // namespace verse
