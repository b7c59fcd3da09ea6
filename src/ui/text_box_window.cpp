#include "ui/text_box_window.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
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

std::size_t TextBoxWindow::textLength() const {
    // The document counts a final paragraph separator of its own.
    return static_cast<std::size_t>(std::max(0, box_.document()->characterCount() - 1));
}

void TextBoxWindow::appendText(const std::string& text) {
    // Inserted at the end by a cursor of its own, so what the box holds is not
    // re-encoded; the user's cursor and the view stay where they were.
    const QTextCursor user = box_.textCursor();
    const int userPosition = user.position();
    const int userAnchor = user.anchor();
    const int vertical = box_.verticalScrollBar()->value();

    QTextCursor end(box_.document());
    end.movePosition(QTextCursor::End);
    end.insertText(boxTextFrom1251(text));

    if (box_.textCursor().position() != userPosition || box_.textCursor().anchor() != userAnchor) {
        QTextCursor kept(box_.document());
        kept.setPosition(userAnchor);
        kept.setPosition(userPosition, QTextCursor::KeepAnchor);
        box_.setTextCursor(kept);
    }
    box_.verticalScrollBar()->setValue(vertical);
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
