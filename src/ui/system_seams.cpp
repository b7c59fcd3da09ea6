#include "ui/system_seams.h"

#include <chrono>

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QDateTime>

namespace ui {

std::optional<QString> DialogPrompter::ask(QWidget* parent, const QString& prompt,
                                           const QString& defaultAnswer, const QString& title) {
    bool ok = false;
    const QString caption = title.isEmpty() ? QString::fromLatin1(kProgramName) : title;
    const QString answer =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, defaultAnswer, &ok);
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

std::uint64_t SystemClock::nanosecondsSinceMidnight() const {
    using namespace std::chrono;
    constexpr std::int64_t kDay = 86'400'000'000'000;
    const std::int64_t utc =
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t offset =
        static_cast<std::int64_t>(QDateTime::currentDateTime().offsetFromUtc()) * 1'000'000'000;
    return static_cast<std::uint64_t>((((utc + offset) % kDay) + kDay) % kDay);
}

}  // namespace ui
