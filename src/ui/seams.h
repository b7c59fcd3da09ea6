// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's contacts with the outside world that tests replace: the modal
// one-line prompt, the message box and the time of day.

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace ui {

// A modal one-line text prompt. The typed text on OK (possibly empty),
// nothing when the user cancels. An empty `title` gives the prompt the
// program's name as its title.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual std::optional<QString> ask(QWidget* parent, const QString& prompt,
                                       const QString& defaultAnswer,
                                       const QString& title = QString()) = 0;
};

// Messages to the user.
class Notifier {
public:
    virtual ~Notifier() = default;
    // Tells the user something went wrong; returns once they have read it.
    virtual void tell(QWidget* parent, const QString& message) = 0;
    // Asks whether to go on saving despite `message`: true for Save, false for Cancel.
    virtual bool confirmSave(QWidget* parent, const QString& message) = 0;
};

// The time of day.
class Clock {
public:
    virtual ~Clock() = default;
    // Nanoseconds since midnight, local time.
    virtual std::uint64_t nanosecondsSinceMidnight() const = 0;
};

}  // namespace ui
