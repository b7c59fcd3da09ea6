// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the lines of a text fit a metre and rhyme, read against the dictionary.
//
// lines -> stanzas (split at blank lines and lines without letters, such as
// the separator) -> each word's syllables and the stresses the dictionary
// allows it -> the metre that leaves the fewest stresses off its beats over
// the stanza -> per line: syllables, feet, the words off the beat, the words
// the dictionary lacks -> the rhyme order that best fits the stanza's line
// endings (the fixed forms', the ready-made schemes', the user's scheme) ->
// per line: whether it rhymes with the lines it should.
//
// A word fits a beat when one of its stresses falls on it; a monosyllable, a
// word the dictionary writes without a stress mark and a word it lacks fit
// anywhere.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prosody/vocabulary.h"
#include "scansion/spelling_index.h"

namespace scansion {

// The five classical metres, and dolnik: accentual verse with one or two
// unstressed syllables between its stresses, named where no classical metre
// holds the stanza.
enum class Metre : std::uint8_t { Iamb, Trochee, Dactyl, Amphibrach, Anapaest, Dolnik };

// "iamb", "trochee", "dactyl", "amphibrach", "anapaest", "dolnik".
std::string_view metreName(Metre metre);

struct CheckedWord {
    std::size_t start = 0;   // byte offset in the line
    std::size_t length = 0;  // bytes in the line
    std::string lower;
    std::int64_t syllables = 0;
    bool known = true;     // the dictionary has it
    bool offBeat = false;  // none of its stresses falls on a beat of the metre
};

struct CheckedLine {
    std::size_t index = 0;       // 0-based, among the lines given
    std::int64_t syllables = 0;  // however many: a line has no limit of its own
    std::int64_t feet = 0;       // in dolnik, its stresses
    std::vector<CheckedWord> words;
    std::string rhymeLabel;  // its label in the stanza's rhyme order
    std::size_t rhymesWith =
        0;  // for a line that should rhyme: the index of the first line of its group
    bool rhymeMissing = false;  // it should rhyme and does not
    bool rhymeInexact =
        false;  // it rhymes with its group only inexactly (тучи / летучий): no fault

    bool offBeat() const;
    bool scans() const { return !offBeat() && !rhymeMissing; }
};

struct CheckedStanza {
    Metre metre = Metre::Iamb;
    std::string rhymeOrder;      // "ABAB", or the labels joined by spaces when some are longer
    bool orderExpected = false;  // the order is a known form's, so missing rhymes are faults
    std::vector<CheckedLine> lines;
};

struct VerseCheck {
    std::vector<CheckedStanza> stanzas;
    bool allScan() const;
};

// Checks `lines` (Windows-1251, one text line each, without line ends).
// `schemeLabels` are the rhyme labels of the user's stanza scheme, one per
// scheme line: a stanza of as many lines may follow that order too. The
// ready-made schemes' orders apply to stanzas whose lines have their
// syllable counts.
VerseCheck checkVerse(std::span<const std::string> lines, const prosody::Vocabulary& vocabulary,
                      const SpellingIndex& spellings,
                      std::span<const std::string> schemeLabels = {});

}  // namespace scansion
