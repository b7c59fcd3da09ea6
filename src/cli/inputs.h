// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the verse is made from, read as the request names it: the dictionary
// (a file, a pipe or standard input) and, for stanzas to a scheme, the
// scheme file (in the current folder or, for a bare name, beside the
// program, where the ready-made schemes are).

#include <QString>
#include <memory>
#include <optional>

#include "cli/options.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_state.h"
#include "verse/word_classes.h"

namespace cli {

struct Inputs {
    prosody::Vocabulary vocabulary;
    // The grammar of its entries, for Grammatical lines.
    verse::WordClasses wordClasses;
    // For stanzas to a scheme: its lines, grouped as Start! groups them.
    std::unique_ptr<scheme::Module1> scheme;
};

// The sentence for a request that reads standard input while it is closed
// (`<&-`). Asked before anything else opens a file, which would take
// standard input's place.
std::optional<QString> closedStandardInput(const Request& request);

// Reads the dictionary and the scheme that `request` names into `inputs`;
// the sentence of the failure when one cannot be read or used. Needs the
// QCoreApplication (for the program's folder).
std::optional<QString> readInputs(const Request& request, Inputs& inputs);

}  // namespace cli
