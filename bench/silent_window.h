// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A main window for the benchmarks that shows nothing: it keeps the caption
// and counts what is appended and the messages, so the stanza commands do
// all their work without a screen.

#include <cstddef>
#include <cstdint>
#include <string>

#include "verse/stanza_window.h"

namespace bench {

class SilentWindow final : public verse::StanzaWindow {
public:
    verse::Caption caption() const override { return caption_; }
    void setCaption(verse::Caption caption) override { caption_ = caption; }
    std::string text() const override { return {}; }
    void setText(const std::string&) override { length_ = 0; }
    std::size_t textLength() const override { return length_; }
    void appendText(const std::string& text) override {
        length_ += text.size();
        appended_ += text.size();
    }
    void yieldToEvents() override {}
    void showFailure(const verse::Failure&) override { ++messages_; }

    std::uint64_t appended() const { return appended_; }
    std::uint64_t messages() const { return messages_; }

private:
    verse::Caption caption_ = verse::Caption::loaded();
    std::size_t length_ = 0;
    std::uint64_t appended_ = 0;
    std::uint64_t messages_ = 0;
};

}  // namespace bench
