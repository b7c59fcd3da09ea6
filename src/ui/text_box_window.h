// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stanza commands' view of a Qt window: its title is the caption, a
// QPlainTextEdit is the text box, QCoreApplication::processEvents the yield.
//
// caption set -> kept as the value it is, the state the commands' gate
// reads, and written in the language shown -> the title at once, or during
// a batch, when set and at the platform's turns (below), at most once per
// kBatchCaptionInterval by the window's clock, and at the batch's end.
// text appended -> the document at once, or during a batch gathered until
// the platform's next turn, where it goes in as one edit.
// yield -> the program's own posted events every time; the platform's turn
// (the gathered text, the held-back title, then input and painting) at most
// once per kPollInterval.
//
// One clock paces it all, the window's `now`; the platform's turn is the one
// place where what a batch held back reaches the screen.

#include <QString>
#include <chrono>
#include <functional>
#include <string>

#include "verse/stanza_window.h"

class QPlainTextEdit;
class QWidget;

namespace ui {

class Notifier;

class TextBoxWindow final : public verse::StanzaWindow {
public:
    // A yield gives the platform a turn (input, painting) at most once in
    // this interval: to the eye the window still answers at once, while a
    // composition yields tens of thousands of times a second.
    static constexpr std::chrono::milliseconds kPollInterval{8};

    // During a batch the title changes at most once in this interval: a
    // window manager that is told of thousands of titles a second falls
    // behind and stops answering.
    static constexpr std::chrono::milliseconds kBatchCaptionInterval{50};

    // The steady clock the window paces the title and the yields by.
    using Now = std::function<std::chrono::steady_clock::time_point()>;

    // `closing` tells whether the window is going away; a yield then abandons
    // the running composition. `now` is the clock (the steady clock when empty).
    TextBoxWindow(QWidget& window, QPlainTextEdit& box, Notifier& notifier,
                  std::function<bool()> closing, Now now = {});
    ~TextBoxWindow() override;

    // The caption last set, even while the title still shows an earlier one.
    verse::Caption caption() const override;
    void setCaption(verse::Caption caption) override;
    std::string text() const override;
    void setText(const std::string& text) override;
    std::size_t textLength() const override;
    void appendText(const std::string& text) override;
    void yieldToEvents() override;
    void showFailure(const verse::Failure& failure) override;
    void batchBegins() override;
    void batchEnds() override;

    // Whether the view moves to each appended stanza; off (as at the start),
    // the text box shows what it showed, however much is appended.
    void setFollowNewText(bool follow) { follow_ = follow; }

private:
    QWidget& window_;
    QPlainTextEdit& box_;
    Notifier& notifier_;
    std::function<bool()> closing_;
    Now now_;

    // Puts the caption in the title now.
    void showCaption();
    // Shows a caption not yet shown, outside a batch or once the interval
    // since the last title has passed by the window's clock.
    void paceCaption();

    // Inserts `text` at the end of the box as one edit; the newest stanza
    // begins `newestAt` characters into it. The user's cursor stays; the
    // view moves to the newest stanza when following, else stays.
    void insertAtEnd(const QString& text, qsizetype newestAt);
    // Puts the text gathered during a batch into the box.
    void insertGathered();
    // Brings the text from `at` on into view.
    void showNewText(int at);
    // Puts the gathered text in and leaves the running composition.
    [[noreturn]] void abandon();

    verse::Caption caption_;
    QString shownCaption_;                             // caption_ as the title shows it (or will)
    bool captionPending_ = false;                      // caption_ is not in the title yet
    std::chrono::steady_clock::time_point shownAt_{};  // when the title last changed
    int batches_ = 0;                                  // batches running, nested ones counted
    bool follow_ = false;
    // Text appended during a batch, not yet in the box, and where its newest
    // stanza begins.
    QString gathered_;
    qsizetype gatheredNewestAt_ = 0;
    std::chrono::steady_clock::time_point polledAt_{};  // the platform's last turn
};

}  // namespace ui
