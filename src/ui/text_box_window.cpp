#include "ui/text_box_window.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include "edge/windows1251.h"
#include "ui/box_text.h"
#include "ui/seams.h"

namespace ui {

// Tells the text box window what happens to the widgets it looks after.
class TextBoxWindow::Watcher final : public QObject {
public:
    explicit Watcher(TextBoxWindow& owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &owner_.window_ && event->type() == QEvent::WindowTitleChange) {
            owner_.titleChanged();
        }
        return false;
    }

private:
    TextBoxWindow& owner_;
};

TextBoxWindow::TextBoxWindow(QWidget& window, QPlainTextEdit& box, Notifier& notifier,
                             std::function<bool()> closing, Now now)
    : window_(window),
      box_(box),
      notifier_(notifier),
      closing_(std::move(closing)),
      now_(now ? std::move(now) : Now(&std::chrono::steady_clock::now)),
      watcher_(std::make_unique<Watcher>(*this)),
      caption_(edge::toWindows1251(window.windowTitle())) {
    repaint_.setSingleShot(true);
    repaint_.setInterval(kRepaintInterval);
    QObject::connect(&repaint_, &QTimer::timeout, &box_, [this] { showNewText(); });
    captionTimer_.setSingleShot(true);
    QObject::connect(&captionTimer_, &QTimer::timeout, &window_, [this] { paceCaption(); });
    window_.installEventFilter(watcher_.get());
}

TextBoxWindow::~TextBoxWindow() { window_.removeEventFilter(watcher_.get()); }

std::string TextBoxWindow::caption() const { return caption_; }

void TextBoxWindow::setCaption(const std::string& caption) {
    caption_ = caption;
    captionPending_ = true;
    paceCaption();
}

void TextBoxWindow::paceCaption() {
    if (!captionPending_) return;
    const auto since = now_() - shownAt_;
    if (batches_ == 0 || since >= kBatchCaptionInterval) {
        showCaption();
    } else if (!captionTimer_.isActive()) {
        captionTimer_.start(
            std::chrono::ceil<std::chrono::milliseconds>(kBatchCaptionInterval - since));
    }
}

void TextBoxWindow::showCaption() {
    captionTimer_.stop();
    captionPending_ = false;
    const QString title = edge::fromWindows1251(caption_);
    if (title == window_.windowTitle()) return;
    shownAt_ = now_();
    settingTitle_ = true;
    window_.setWindowTitle(title);
    settingTitle_ = false;
}

void TextBoxWindow::titleChanged() {
    if (settingTitle_) return;
    // Set by someone else: that is the caption now.
    caption_ = edge::toWindows1251(window_.windowTitle());
    captionPending_ = false;
    captionTimer_.stop();
}

void TextBoxWindow::batchBegins() { ++batches_; }

void TextBoxWindow::batchEnds() {
    if (batches_ > 0) --batches_;
    if (batches_ == 0) paceCaption();
}

std::string TextBoxWindow::text() const {
    return boxTextTo1251(box_.document()->toRawText()).bytes;
}

void TextBoxWindow::setText(const std::string& text) {
    // Replaced through the document's undo history, so that Undo brings back
    // what Test or a poem replaced.
    QTextCursor all(box_.document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(boxTextFrom1251(text));
    all.endEditBlock();
    QTextCursor start(box_.document());
    box_.setTextCursor(start);
    newTextAt_ = 0;
    if (!repaint_.isActive()) repaint_.start();
}

std::size_t TextBoxWindow::textLength() const {
    // The document counts a final paragraph separator of its own.
    return static_cast<std::size_t>(std::max(0, box_.document()->characterCount() - 1));
}

void TextBoxWindow::appendText(const std::string& text) {
    // A long poem appends stanzas far faster than the eye can follow: the
    // box is painted at most once per interval, not once per stanza.
    if (!repaint_.isActive()) {
        box_.setUpdatesEnabled(false);
        repaint_.start();
    }

    // Inserted at the end by a cursor of its own, so what the box holds is not
    // re-encoded; the user's cursor stays where it was, and the view stays
    // until showNewText brings the new text into it.
    const QTextCursor user = box_.textCursor();
    const int userPosition = user.position();
    const int userAnchor = user.anchor();
    const int vertical = box_.verticalScrollBar()->value();

    QTextCursor end(box_.document());
    end.movePosition(QTextCursor::End);
    newTextAt_ = end.position();
    end.insertText(boxTextFrom1251(text));

    if (box_.textCursor().position() != userPosition || box_.textCursor().anchor() != userAnchor) {
        QTextCursor kept(box_.document());
        kept.setPosition(userAnchor);
        kept.setPosition(userPosition, QTextCursor::KeepAnchor);
        box_.setTextCursor(kept);
    }
    box_.verticalScrollBar()->setValue(vertical);
}

void TextBoxWindow::showNewText() {
    box_.setUpdatesEnabled(true);
    if (newTextAt_ < 0) return;
    const int at = newTextAt_;
    newTextAt_ = -1;
    if (!follow_) return;

    // The view moves to the newest text: first to the end, then back to where
    // that text begins, so as much of it shows as fits, its first line at
    // the top when it is taller than the box. The user's cursor and
    // selection are put back where they were.
    const QTextCursor user = box_.textCursor();
    const int userPosition = user.position();
    const int userAnchor = user.anchor();
    QTextCursor probe(box_.document());
    probe.movePosition(QTextCursor::End);
    box_.setTextCursor(probe);
    box_.ensureCursorVisible();
    probe.setPosition(std::min(at, probe.position()));
    box_.setTextCursor(probe);
    box_.ensureCursorVisible();
    const int vertical = box_.verticalScrollBar()->value();

    const int length = std::max(0, box_.document()->characterCount() - 1);
    QTextCursor kept(box_.document());
    kept.setPosition(std::min(userAnchor, length));
    kept.setPosition(std::min(userPosition, length), QTextCursor::KeepAnchor);
    box_.setTextCursor(kept);
    box_.verticalScrollBar()->setValue(vertical);
}

void TextBoxWindow::yieldToEvents() {
    if (closing_()) throw verse::Abandoned{};
    QCoreApplication::processEvents();
    if (closing_()) throw verse::Abandoned{};
}

void TextBoxWindow::showMessage(const std::string& message) {
    notifier_.tell(&window_, edge::fromWindows1251(message));
}

}  // namespace ui
