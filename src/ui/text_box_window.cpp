#include "ui/text_box_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "edge/verse_texts.h"
#include "edge/windows1251.h"
#include "ui/box_text.h"
#include "ui/seams.h"

namespace ui {

namespace {

// Keeps the user's cursor and selection in `box` where they were while the
// program inserts or moves its own cursors: put back, within the text, when
// it goes out of scope.
class CursorKeeper {
public:
    explicit CursorKeeper(QPlainTextEdit& box)
        : box_(box), position_(box.textCursor().position()), anchor_(box.textCursor().anchor()) {}
    ~CursorKeeper() {
        const QTextCursor now = box_.textCursor();
        if (now.position() == position_ && now.anchor() == anchor_) return;
        const int length = std::max(0, box_.document()->characterCount() - 1);
        QTextCursor kept(box_.document());
        kept.setPosition(std::min(anchor_, length));
        kept.setPosition(std::min(position_, length), QTextCursor::KeepAnchor);
        box_.setTextCursor(kept);
    }
    CursorKeeper(const CursorKeeper&) = delete;
    CursorKeeper& operator=(const CursorKeeper&) = delete;

private:
    QPlainTextEdit& box_;
    int position_;
    int anchor_;
};

}  // namespace

// Tells the text box window what happens to the widgets it looks after.
class TextBoxWindow::Watcher final : public QObject {
public:
    explicit Watcher(TextBoxWindow& owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &owner_.window_) {
            // The window is about to paint what changed.
            if (event->type() == QEvent::UpdateRequest) owner_.closeEdit();
            return false;
        }
        // Before the box paints, and before the user acts on its text.
        switch (event->type()) {
            case QEvent::Paint:
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::ContextMenu:
            case QEvent::Drop:
                owner_.closeEdit();
                break;
            default:
                break;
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
      shownCaption_(window.windowTitle()) {
    repaint_.setSingleShot(true);
    repaint_.setInterval(kRepaintInterval);
    QObject::connect(&repaint_, &QTimer::timeout, &box_, [this] { showNewText(); });
    window_.installEventFilter(watcher_.get());
    box_.installEventFilter(watcher_.get());
    box_.viewport()->installEventFilter(watcher_.get());
}

TextBoxWindow::~TextBoxWindow() {
    closeEdit();
    window_.removeEventFilter(watcher_.get());
    box_.removeEventFilter(watcher_.get());
    box_.viewport()->removeEventFilter(watcher_.get());
}

verse::Caption TextBoxWindow::caption() const { return caption_; }

void TextBoxWindow::setCaption(verse::Caption caption) {
    caption_ = caption;
    shownCaption_ = edge::captionText(caption);
    captionPending_ = true;
    paceCaption();
}

void TextBoxWindow::paceCaption() {
    if (captionPending_ && (batches_ == 0 || now_() - shownAt_ >= kBatchCaptionInterval)) {
        showCaption();
    }
}

void TextBoxWindow::showCaption() {
    captionPending_ = false;
    if (shownCaption_ == window_.windowTitle()) return;
    shownAt_ = now_();
    window_.setWindowTitle(shownCaption_);
}

void TextBoxWindow::batchBegins() { ++batches_; }

void TextBoxWindow::batchEnds() {
    if (batches_ > 0) --batches_;
    if (batches_ > 0) return;
    insertGathered();
    paceCaption();
}

std::string TextBoxWindow::text() const {
    return boxTextTo1251(box_.document()->toRawText() + gathered_).bytes;
}

void TextBoxWindow::setText(const std::string& text) {
    closeEdit();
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
    return static_cast<std::size_t>(std::max(0, box_.document()->characterCount() - 1)) +
           static_cast<std::size_t>(gathered_.size());
}

void TextBoxWindow::appendText(const std::string& text) {
    // A long poem appends stanzas far faster than the eye can follow. What
    // comes within one interval goes in as one edit, so that the box lays it
    // out and paints it once, when the edit closes, not once per stanza; and
    // during a batch the stanzas are gathered and go in together at the
    // platform's next turn, before anything else can look at the box.
    if (!edit_) {
        edit_.emplace(box_.document());
        edit_->beginEditBlock();
    }
    if (!repaint_.isActive()) repaint_.start();
    if (batches_ > 0) {
        gatheredNewestAt_ = gathered_.size();
        appendBoxTextFrom1251(text, gathered_);
        return;
    }
    insertAtEnd(boxTextFrom1251(text), 0);
}

void TextBoxWindow::insertAtEnd(const QString& text, qsizetype newestAt) {
    // Inserted by a cursor of its own, so what the box holds is not
    // re-encoded; a user's cursor at the end would move on with the text,
    // and is put back.
    const CursorKeeper user(box_);
    // Placed, not moved: within the open edit placing lays nothing out,
    // where a move lays out the line the cursor stood on; and laying out the
    // line the box had taken for its widest can make it measure every line
    // of the document again, giving each a layout of its own of some 300
    // bytes: over 100 MB for a box at the poem's text limit.
    edit_->setPosition(box_.document()->characterCount() - 1);
    newTextAt_ = edit_->position() + static_cast<int>(newestAt);
    edit_->insertText(text);
}

void TextBoxWindow::insertGathered() {
    if (gathered_.isEmpty() || !edit_) return;
    const QString text = std::exchange(gathered_, QString());
    insertAtEnd(text, gatheredNewestAt_);
}

void TextBoxWindow::closeEdit() {
    insertGathered();
    if (!edit_) return;
    // The view stays where it was while the box lays out the new text;
    // only showNewText, when following new stanzas, moves it.
    const int vertical = box_.verticalScrollBar()->value();
    QTextCursor edit = *edit_;
    edit_.reset();
    edit.endEditBlock();
    box_.verticalScrollBar()->setValue(vertical);
}

void TextBoxWindow::showNewText() {
    closeEdit();
    if (newTextAt_ < 0) return;
    const int at = newTextAt_;
    newTextAt_ = -1;
    if (!follow_) return;

    // The view moves to the newest text: first to the end, then back to where
    // that text begins, so as much of it shows as fits, its first line at
    // the top when it is taller than the box. The user's cursor and
    // selection are put back where they were.
    int vertical = 0;
    {
        const CursorKeeper user(box_);
        QTextCursor probe(box_.document());
        probe.movePosition(QTextCursor::End);
        box_.setTextCursor(probe);
        box_.ensureCursorVisible();
        probe.setPosition(std::min(at, probe.position()));
        box_.setTextCursor(probe);
        box_.ensureCursorVisible();
        vertical = box_.verticalScrollBar()->value();
    }
    box_.verticalScrollBar()->setValue(vertical);
}

void TextBoxWindow::yieldToEvents() {
    if (closing_()) abandon();
    // The program's own posted events (queued calls, a command started
    // meanwhile) run at every yield; the platform, each of whose turns
    // costs a poll of its connection, gets one at most every kPollInterval,
    // with the box holding everything appended so far.
    const auto now = now_();
    if (now - polledAt_ >= kPollInterval) {
        polledAt_ = now;
        insertGathered();
        paceCaption();
        QCoreApplication::processEvents();
    } else {
        QCoreApplication::sendPostedEvents();
    }
    if (closing_()) abandon();
}

void TextBoxWindow::abandon() {
    closeEdit();
    throw verse::Abandoned{};
}

void TextBoxWindow::showFailure(const verse::Failure& failure) {
    notifier_.tell(&window_, edge::failureText(failure));
}

}  // namespace ui
