// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real contacts with the outside world: Qt's dialogs and the system clock.

#include "ui/seams.h"

namespace ui {

// QInputDialog::getText, titled as asked or with the program's name.
class DialogPrompter final : public Prompter {
public:
    std::optional<QString> ask(QWidget* parent, const QString& prompt, const QString& defaultAnswer,
                               const QString& title = QString()) override;
};

// QMessageBox, titled with the program's name.
class MessageBoxNotifier final : public Notifier {
public:
    void tell(QWidget* parent, const QString& message) override;
    bool confirmSave(QWidget* parent, const QString& message) override;
};

// The system's local time.
class SystemClock final : public Clock {
public:
    std::uint64_t nanosecondsSinceMidnight() const override;
};

}  // namespace ui
