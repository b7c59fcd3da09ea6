// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/system_seams.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "edge/program_name.h"
#include "edge/time_of_day.h"

namespace ui {

// Callers such as Form5 treat the two empty outcomes apart: OK on an empty line gives an empty
// string, Cancel gives nullopt.
std::optional<QString> DialogPrompter::ask(QWidget* parent, const QString& prompt,
                                           const QString& defaultAnswer, const QString& title) {
    bool ok = false;
    // The default argument is a null QString, which isEmpty() also accepts.
    const QString caption = title.isEmpty() ? QString::fromLatin1(edge::kProgramName) : title;
    const QString answer =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, defaultAnswer, &ok);
    if (!ok) return std::nullopt;
    return answer;
}

void MessageBoxNotifier::tell(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QString::fromLatin1(edge::kProgramName), message);
}

bool MessageBoxNotifier::confirmSave(QWidget* parent, const QString& message) {
    // Cancel is the default button, and Escape gives Cancel as well, so true needs a deliberate
    // Save.
    return QMessageBox::question(parent, QString::fromLatin1(edge::kProgramName), message,
                                 QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Save;
}

// The count starts over at midnight, so a later reading can be smaller, and subtracting these
// unsigned values would then wrap.
std::uint64_t SystemClock::nanosecondsSinceMidnight() const {
    return edge::nanosecondsSinceMidnight();
}

}  // namespace ui
