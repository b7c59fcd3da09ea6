// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A metre check as the user reads it, in the user's language: what is
// wrong with each line and what is noted, and the command line's report,
// one line for each verse line of the text:
//
//   3   9 syllables   iamb, 4 feet   A   off the beat: дорога; does not rhyme with line 1
//
// the line's number (from 1), its syllables, the stanza's metre with the
// line's feet, its rhyme label, and what is wrong with it, or "ok". An
// inexact rhyme ("inexact rhyme with line 1") and words the dictionary lacks
// ("not in the dictionary: ...") are named but are no fault.

#include <QString>

#include "scansion/metre_check.h"

namespace edge {

// The metre a check names: "iamb", "trochee", "dactyl", "amphibrach", "anapaest".
QString metreText(scansion::Metre metre);

// What is wrong with `line`, or "ok", then what is noted of it, joined by "; ".
QString lineRemarks(const scansion::CheckedLine& line);

// The report of `check`, each line ended by "\n".
QString checkReport(const scansion::VerseCheck& check);

}  // namespace edge
