// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The verse commands' captions and failures as the user reads them: each
// sentence written once, here, in the language shown (Russian where the
// program's translation is installed), for the windows and the command
// line alike.

#include <QString>

#include "verse/failure.h"
#include "verse/stanza_window.h"

namespace edge {

// "Dictionary isn't loaded", "Ready!", "Thinking... 25%", "Ready".
QString captionText(const verse::Caption& caption);

// What the command could not do, such as "Could not write a rubai: this
// dictionary has no words to make a line of 13 syllables. The poem stopped
// after 1 stanza."
QString failureText(const verse::Failure& failure);

// What Test shows for a word without a rhyme to draw: "Unexpected error".
QString unexpectedErrorText();

}  // namespace edge
