#pragma once
// A verse check as text, one line for each verse line of the text:
//
//   3   9 syllables   iamb, 4 feet   A   off the beat: дорога; does not rhyme with line 1
//
// the line's number (from 1), its syllables, the stanza's metre with the
// line's feet, its rhyme label, and what is wrong with it, or "ok". An
// inexact rhyme ("inexact rhyme with line 1") and words the dictionary lacks
// ("not in the dictionary: ...") are named but are no fault.
// Windows-1251, lines ended by "\n".

#include <string>

#include "scansion/metre_check.h"

namespace scansion {

std::string reportOf(const VerseCheck& check);

}  // namespace scansion
