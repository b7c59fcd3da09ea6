#include "ui/text_box_window.h"

#include <utility>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include "ui/box_text.h"
#include "ui/seams.h"

namespace ui {

TextBoxWindow::TextBoxWindow(QWidget& window, QPlainTextEdit& box, Notifier& notifier,
                             std::function<bool()> closing)
    : window_(window), box_(box), notifier_(notifier), closing_(std::move(closing)) {}

std::string TextBoxWindow::caption() const { return toWindows1251(window_.windowTitle()); }

void TextBoxWindow::setCaption(const std::string& caption) {
    window_.setWindowTitle(fromWindows1251(caption));
}

std::string TextBoxWindow::text() const {
    return boxTextTo1251(box_.document()->toRawText()).bytes;
}

void TextBoxWindow::setText(const std::string& text) { box_.setPlainText(boxTextFrom1251(text)); }

void TextBoxWindow::appendText(const std::string& text) {
    // A cursor of its own: what the box holds is not re-encoded, and the
    // user's cursor and the scroll position stay where they are.
    QTextCursor end(box_.document());
    end.movePosition(QTextCursor::End);
    end.insertText(boxTextFrom1251(text));
}

void TextBoxWindow::yieldToEvents() {
    if (closing_()) throw verse::Abandoned{};
    QCoreApplication::processEvents();
    if (closing_()) throw verse::Abandoned{};
}

void TextBoxWindow::showMessage(const std::string& message) {
    notifier_.tell(&window_, fromWindows1251(message));
}

}  // namespace ui
