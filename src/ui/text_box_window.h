#pragma once
// The stanza commands' view of a Qt window: its title is the caption, a
// QPlainTextEdit is the text box, QCoreApplication::processEvents the yield.

#include <chrono>
#include <functional>
#include <string>

#include <QTimer>

#include "verse/stanza_window.h"

class QPlainTextEdit;
class QWidget;

namespace ui {

class Notifier;

class TextBoxWindow final : public verse::StanzaWindow {
public:
    // The longest the text box waits to show what was appended to it.
    static constexpr std::chrono::milliseconds kRepaintInterval{40};

    // `closing` tells whether the window is going away; a yield then abandons
    // the running composition.
    TextBoxWindow(QWidget& window, QPlainTextEdit& box, Notifier& notifier,
                  std::function<bool()> closing);

    std::string caption() const override;
    void setCaption(const std::string& caption) override;
    std::string text() const override;
    void setText(const std::string& text) override;
    std::size_t textLength() const override;
    void appendText(const std::string& text) override;
    void yieldToEvents() override;
    void showMessage(const std::string& message) override;

private:
    QWidget& window_;
    QPlainTextEdit& box_;
    Notifier& notifier_;
    std::function<bool()> closing_;
    // Paints the box again and brings the newest text into view.
    void showNewText();

    QTimer repaint_;      // while running, the box's painting waits
    int newTextAt_ = -1;  // where the newest text begins, until it has been shown
};

}  // namespace ui
