/*
 * Puts the window's prompts, messages and clock readings through Qt's modal dialogs and the local
 * time, keeping no state between calls.
 */
#include "ui/seams.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTime>

namespace ui {

std::optional<QString> DialogPrompter::ask(QWidget* parent, const QString& prompt,
                                           const QString& defaultAnswer) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, QString::fromLatin1(kProgramName), prompt,
                                                 QLineEdit::Normal, defaultAnswer, &ok);
    // getText gives an empty string on Cancel too, so only ok tells it from an empty answer.
    if (!ok) return std::nullopt;
    return answer;
}

void MessageBoxNotifier::tell(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QString::fromLatin1(kProgramName), message);
}

bool MessageBoxNotifier::confirmSave(QWidget* parent, const QString& message) {
    return QMessageBox::question(parent, QString::fromLatin1(kProgramName), message,
                                 QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Save;
}

float SystemClock::secondsSinceMidnight() const {
    // 01:00:00.500 is 3600500 ms and gives 3600.5; late in the day a float's steps are 1/128 s, so
    // single milliseconds are lost.
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

}  // namespace ui
