// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/printing_window.h"

#include <cstdio>

#include "edge/program_name.h"
#include "edge/verse_texts.h"
#include "edge/windows1251.h"
#include "lexicon/cp1251.h"

namespace cli {
namespace {

// Output is gathered and written in pieces of this size.
constexpr std::size_t kBuffer = std::size_t{1} << 16;

}  // namespace

void PrintingWindow::appendText(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines += text[i];
    }
    pending_ += utf8_ ? lexicon::cp1251::toUtf8(lines) : lines;
    printed_ = true;
    if (pending_.size() >= kBuffer) flush();
}

void PrintingWindow::yieldToEvents() {
    if (out_.lost()) throw verse::Abandoned{};
}

void PrintingWindow::showFailure(const verse::Failure& failure) {
    flush();
    // Written in the output's encoding, as the verse is.
    const std::string shown = edge::toWindows1251(edge::failureText(failure));
    std::fprintf(stderr, "%s: ", edge::kProgramName);
    std::fputs((utf8_ ? lexicon::cp1251::toUtf8(shown) : shown).c_str(), stderr);
    std::fputc('\n', stderr);
    ++messages_;
}

void PrintingWindow::finish() {
    if (printed_) pending_ += '\n';
    flush();
}

void PrintingWindow::flush() {
    out_.write(pending_);
    pending_.clear();
}

}  // namespace cli
