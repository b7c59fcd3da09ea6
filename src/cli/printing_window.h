#pragma once
// A stanza window that prints: what a text box would be given goes to
// standard output, CR LF as "\n", in the chosen encoding; messages go to
// standard error. The caption reads "Ready!" from the start, as after a load.

#include <cstddef>
#include <string>

#include "verse/stanza_window.h"
#include "verse/status.h"

namespace cli {

class PrintingWindow final : public verse::StanzaWindow {
public:
    PrintingWindow(bool utf8, bool stressMarks) : utf8_(utf8), stressMarks_(stressMarks) {}
    ~PrintingWindow() override { flush(); }

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    std::string text() const override { return {}; }
    void setText(const std::string&) override {}
    std::size_t textLength() const override { return 0; }
    void appendText(const std::string& text) override;
    void yieldToEvents() override {}
    void showMessage(const std::string& message) override;
    bool keepsStressMarks() const override { return stressMarks_; }

    // How many messages were shown: a stanza that could not be written.
    int messages() const { return messages_; }
    // Ends the output with a line end once anything was printed.
    void finish();

private:
    void flush();

    bool utf8_;
    bool stressMarks_;
    std::string caption_{verse::kLoadedCaption};
    std::string out_;
    bool printed_ = false;
    int messages_ = 0;
};

}  // namespace cli
