// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What became of a file the program read or wrote, as the user reads it:
// each sentence written once, here, in the language shown, for the windows
// and the command line alike.

#include <QString>

#include "lexicon/add_word.h"
#include "lexicon/files/file_writer.h"
#include "lexicon/files/text_file.h"

namespace edge {

// Why a file could not be read or written, such as "There is no such
// file."; "Done." for no error.
QString fileErrorText(lexicon::FileError error);

// A failed write: why, and what became of the old file ("There is no room
// left on the disk. The file is as it was."). The place of a copy of a
// damaged file is the window's to add.
QString writeResultText(const lexicon::WriteResult& result);

// Why a word cannot be an entry of a dictionary.
QString wordRefusalText(lexicon::WordRefusal refusal);

// How Add word ended: why it failed, or "The word was added.". A word
// Windows-1251 cannot store is said without naming its characters, which
// only the window that has the typed text can name.
QString addWordText(const lexicon::AddWordResult& result);

}  // namespace edge
