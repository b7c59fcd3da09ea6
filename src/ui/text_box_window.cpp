// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/text_box_window.h"

#include <QCoreApplication>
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

TextBoxWindow::TextBoxWindow(QWidget& window, QPlainTextEdit& box, Notifier& notifier,
                             std::function<bool()> closing, Now now)
    : window_(window),
      box_(box),
      notifier_(notifier),
      closing_(std::move(closing)),
      now_(now ? std::move(now) : Now(&std::chrono::steady_clock::now)),
      shownCaption_(window.windowTitle()) {}

TextBoxWindow::~TextBoxWindow() { insertGathered(); }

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
    insertGathered();
    // Replaced through the document's undo history, so that Undo brings back
    // what Test or a poem replaced.
    QTextCursor all(box_.document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(boxTextFrom1251(text));
    all.endEditBlock();
    QTextCursor start(box_.document());
    box_.setTextCursor(start);
    if (follow_) showNewText(0);
}

std::size_t TextBoxWindow::textLength() const {
    // The document counts a final paragraph separator of its own.
    return static_cast<std::size_t>(std::max(0, box_.document()->characterCount() - 1)) +
           static_cast<std::size_t>(gathered_.size());
}

void TextBoxWindow::appendText(const std::string& text) {
    // A long poem appends stanzas far faster than the eye can follow: during
    // a batch they are gathered and go in together at the platform's next
    // turn, as one edit that the box lays out and paints once, before the
    // platform can show the box or let the user act on it.
    if (batches_ > 0) {
        gatheredNewestAt_ = gathered_.size();
        appendBoxTextFrom1251(text, gathered_);
        return;
    }
    insertAtEnd(boxTextFrom1251(text), 0);
}

void TextBoxWindow::insertAtEnd(const QString& text, qsizetype newestAt) {
    const int vertical = box_.verticalScrollBar()->value();
    int newest = 0;
    {
        // Inserted by a cursor of its own, so what the box holds is not
        // re-encoded; a user's cursor at the end would move on with the
        // text, and is put back.
        const CursorKeeper user(box_);
        // Placed, not moved: placing lays nothing out, where a move lays out
        // the line the cursor stood on; and laying out the line the box had
        // taken for its widest can make it measure every line of the
        // document again, giving each a layout of its own of some 300
        // bytes: over 100 MB for a box at the poem's text limit.
        QTextCursor end(box_.document());
        end.setPosition(box_.document()->characterCount() - 1);
        newest = end.position() + static_cast<int>(newestAt);
        end.insertText(text);
    }
    if (follow_) {
        showNewText(newest);
    } else {
        // The view stays where it was.
        box_.verticalScrollBar()->setValue(vertical);
    }
}

void TextBoxWindow::insertGathered() {
    if (gathered_.isEmpty()) return;
    const QString text = std::exchange(gathered_, QString());
    insertAtEnd(text, gatheredNewestAt_);
}

void TextBoxWindow::showNewText(int at) {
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
    insertGathered();
    throw verse::Abandoned{};
}

void TextBoxWindow::showFailure(const verse::Failure& failure) {
    notifier_.tell(&window_, edge::failureText(failure));
}

}  // namespace ui
