// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stanza schemes shipped beside the program, as data: each a file name,
// a line saying what it is, and its scheme lines.
//
// ReadyScheme -> fillModule (the editor's Add, line by line) -> a Module1
// that Start! groups and the custom stanza command writes verse to, or that
// SaveScheme writes as the file users load by its name.
//
// Labels follow the usual notation: a capital letter marks a feminine line,
// one syllable longer than its last beat, a small one a masculine line, whose
// last syllable is a beat. The composer only keeps stresses on the beats, so
// a line's last word may still be stressed on an earlier beat. The program
// compares labels case and all, so "A" and "a" are different rhymes.

#include <cstdint>
#include <span>
#include <string_view>

#include "scheme/scheme_state.h"

namespace scheme {

// One scheme line: syllables, foot, shift and rhyme label (Windows-1251,
// padded to kLabelLength when added).
struct ReadyLine {
    std::int16_t Slog;
    std::int16_t Ritm;
    std::int16_t Sdvig;
    std::string_view label;
};

struct ReadyScheme {
    std::string_view fileName;     // no extension: typed as it stands at the prompt
    std::string_view description;  // one line of English
    std::span<const ReadyLine> lines;
};

// Every ready-made scheme, in the order the program lists them.
std::span<const ReadyScheme> readySchemes();

// The ready-made scheme saved as `fileName`; nullptr when there is none.
const ReadyScheme* findReadyScheme(std::string_view fileName);

// Makes `ready`'s lines the scheme's lines 1..n: StrCount starts from 0 and
// each line is added as the editor's Add adds it, its label padded. The
// grouping is left to GroupRifms, as Start! leaves it. False, with the lines
// added so far kept, when the scheme does not fit in kCapacity lines.
bool fillModule(Module1& module, const ReadyScheme& ready);

}  // namespace scheme
