#pragma once
// The core's captions and sentences as the user reads them. The core writes
// them in English, Windows-1251; where the program's translation is
// installed they are shown translated, each number, word and file name in
// them kept. The translation knows each sentence by its shape (for example
// "Could not write a stanza to the scheme: line 3 of 4: ..." around the
// line's reason), so a new sentence in the core needs a rule here.

#include <QString>
#include <string_view>

namespace edge {

// `windows1251`, a caption or sentence of the core, translated when the
// program's translation is installed and it knows the sentence; otherwise
// the same text as Unicode.
QString coreText(std::string_view windows1251);

}  // namespace edge
