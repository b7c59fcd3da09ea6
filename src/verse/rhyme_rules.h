// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which rhymes the settings let a line take: fresh ones, which repeat no
// word ending a line of the group, and close ones, which sound as rhymes.
// Used by the line composer's policies; none of it draws.

#include <span>
#include <string>
#include <string_view>

#include "prosody/vocabulary.h"

namespace verse {

// Whether two words end alike beyond their rhyme, read without stress
// marks: one ends with the other (the same word included), or they share
// a stem, two letters or more before the rhyme's tail and six in all.
bool sameWordEnding(std::string_view a, std::string_view b);

// Whether `word` is a fresh rhyme: neither it nor any word already ending a
// line of its group (`Rifma` and `groupEnds`) ends the same way
// (sameWordEnding), which takes in the word itself. Ends without letters
// (a rhymed line that found no rhyme) stand for no word.
bool freshRhyme(std::string_view word, std::string_view Rifma,
                std::span<const std::string> groupEnds);

// What the close rhymes of a word share with it. The word's rhymes are the
// entries whose rhyme tail equals its own; a close one has a usable stress
// mark, and when the tail is the stressed vowel alone (вод!а) it also has
// the same letter before its stress mark (год!а, not рук!а).
class CloseRhyme {
public:
    explicit CloseRhyme(std::string_view word);

    // Whether the rule says anything: the word has a usable stress mark.
    bool applies() const { return applies_; }
    // Whether `rhyme`, one of the word's rhymes, is a close one.
    bool close(std::string_view rhyme) const;
    // The same for the rhyme whose lead (prosody::rhymeLeadOf) is `lead`,
    // where the rule applies.
    bool closeLead(const prosody::RhymeLead& lead) const {
        if (!lead.marked) return false;
        const int onset = lead.count == 0 ? -1 : static_cast<int>(lead.letters & 0xFF);
        return !open_ || onset == onset_;
    }

private:
    bool applies_ = false;
    std::size_t tailSize_ = 0;
    bool open_ = false;  // the tail is its stressed vowel alone
    int onset_ = -1;     // the letter before the stressed vowel; -1: none
};

// Whether the rhymes of `word` hold `wanted` words that neither end nor are
// ended by it or one another: enough fresh rhymes for the rhymed lines that
// follow a free line ending in it; close ones only, when `close`. A word
// with more rhymes than FindRifm can draw from has none it can give.
bool freshRhymesFor(std::string_view word, int wanted, bool close,
                    const prosody::Vocabulary& vocabulary);

}  // namespace verse
