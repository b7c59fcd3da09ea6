// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/poem.h"

#include <optional>
#include <string>

#include "verse/stanza_window.h"

namespace verse {
namespace {

// Tells the window that a batch runs, for as long as the poem does,
// however it ends.
class Batch {
public:
    explicit Batch(StanzaWindow& window) : window_(window) { window_.batchBegins(); }
    ~Batch() { window_.batchEnds(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    StanzaWindow& window_;
};

}  // namespace

std::uint64_t runPoem(FixedForm form, double count, const prosody::Vocabulary& vocabulary,
                      prosody::RandomSource& random, StanzaWindow& window, VerseOptions options) {
    const Batch batch(window);
    window.setText(std::string());
    std::uint64_t written = 0;
    // k counts in double precision, as the count does, so that any count
    // compares as typed; the loop ends at the text limit long before k
    // could stop growing.
    for (double k = 1; k <= count; k += 1) {
        // Without a dictionary every stanza command would do nothing.
        if (!window.dictionaryLoaded()) return written;
        if (window.textLength() >= kPoemTextLimit) {
            Failure full;
            full.kind = Failure::Kind::TextBoxFull;
            full.stanzasWritten = written;
            window.showFailure(full);
            return written;
        }
        std::optional<Failure> failure =
            writeFixedStanza(form, vocabulary, random, window, options);
        if (failure) {
            failure->stanzasWritten = written;
            window.showFailure(*failure);
            return written;
        }
        ++written;
    }
    return written;
}

}  // namespace verse
