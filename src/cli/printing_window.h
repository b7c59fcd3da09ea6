// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A stanza window that prints: what a text box would be given goes to
// standard output, CR LF as "\n", in the chosen encoding; messages go to
// standard error. The caption reads "Ready!" from the start, as after a load.
// Once standard output is lost, the window is closing: the next yield to
// its events throws verse::Abandoned, which ends the stanza commands.

#include <cstddef>
#include <string>

#include "cli/standard_output.h"
#include "verse/stanza_window.h"

namespace cli {

class PrintingWindow final : public verse::StanzaWindow {
public:
    PrintingWindow(StandardOutput& out, bool utf8, bool stressMarks)
        : out_(out), utf8_(utf8), stressMarks_(stressMarks) {}

    verse::Caption caption() const override { return caption_; }
    void setCaption(verse::Caption caption) override { caption_ = caption; }
    std::string text() const override { return {}; }
    void setText(const std::string&) override {}
    std::size_t textLength() const override { return 0; }
    void appendText(const std::string& text) override;
    void yieldToEvents() override;
    void showFailure(const verse::Failure& failure) override;
    bool keepsStressMarks() const override { return stressMarks_; }

    // How many messages were shown: a stanza that could not be written.
    int messages() const { return messages_; }
    // Writes what is still gathered, ended with a line end once anything
    // was printed.
    void finish();

private:
    void flush();

    StandardOutput& out_;
    bool utf8_;
    bool stressMarks_;
    verse::Caption caption_ = verse::Caption::loaded();
    std::string pending_;
    bool printed_ = false;
    int messages_ = 0;
};

}  // namespace cli
