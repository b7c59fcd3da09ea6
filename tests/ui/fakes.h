// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Stand-ins for the window's prompt, message box, clock, random source and
// file writer.

#include <QString>
#include <QStringList>
#include <QTest>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "lexicon/files/file_writer.h"
#include "lexicon/files/save_file_writer.h"
#include "prosody/random_source.h"
#include "support/counting_random.h"
#include "ui/seams.h"

namespace ui_testing {

// Answers prompts from a script; an answer of std::nullopt is a cancel.
// Records each prompt with its default answer and title (as passed: empty
// for the program's name); a prompt beyond the script is counted and
// cancelled.
class ScriptedPrompter final : public ui::Prompter {
public:
    struct Asked {
        QString prompt;
        QString defaultAnswer;
        QString title;
    };
    // Stands for "the user pressed OK on the default answer".
    static inline const QString kAcceptDefault = QStringLiteral("<the default answer>");

    void script(const std::optional<QString>& answer) {
        answers_.push_back(answer ? Answer{false, *answer} : Answer{true, QString()});
    }

    std::optional<QString> ask(QWidget*, const QString& prompt, const QString& defaultAnswer,
                               const QString& title = QString()) override {
        asked.push_back({prompt, defaultAnswer, title});
        if (answers_.empty()) {
            ++unexpected;
            return std::nullopt;
        }
        const Answer answer = answers_.front();
        answers_.pop_front();
        if (answer.cancelled) return std::nullopt;
        return answer.text == kAcceptDefault ? defaultAnswer : answer.text;
    }

    std::size_t answersLeft() const { return answers_.size(); }
    std::vector<Asked> asked;
    int unexpected = 0;

private:
    struct Answer {
        bool cancelled;
        QString text;
    };
    std::deque<Answer> answers_;
};

// Records messages instead of showing them; answers "Save?" as told.
class RecordingNotifier final : public ui::Notifier {
public:
    void tell(QWidget*, const QString& message) override { told << message; }
    bool confirmSave(QWidget*, const QString& message) override {
        asked << message;
        return saveAnyway;
    }

    QStringList told;
    QStringList asked;
    bool saveAnyway = false;
};

// Checks what `notifier` told: nothing when `start` is empty, else exactly
// one message that begins with `start` and, with `saysWhy`, goes on to say why.
inline void expectTold(const RecordingNotifier& notifier, const QString& start,
                       bool saysWhy = false) {
    if (start.isEmpty()) {
        QCOMPARE(notifier.told, QStringList());
        return;
    }
    QCOMPARE(notifier.told.size(), 1);
    QVERIFY2(notifier.told[0].startsWith(start), qPrintable(notifier.told[0]));
    if (saysWhy) QVERIFY(notifier.told[0].size() > start.size() + 1);
}

class FixedClock final : public ui::Clock {
public:
    explicit FixedClock(float seconds) : seconds_(seconds) {}
    std::uint64_t nanosecondsSinceMidnight() const override {
        return static_cast<std::uint64_t>(static_cast<double>(seconds_) * 1e9);
    }

private:
    float seconds_;
};

// The real generator, recording its seeds and counting its draws.
using testing_support::CountingRandom;

// Writes through the program's writer, or fails as told without touching the
// disk (an old file then stays as it was); counts writes.
class SwitchableWriter final : public lexicon::FileWriter {
public:
    lexicon::WriteResult write(const std::filesystem::path& path,
                               const std::string& bytes) override {
        ++writes;
        if (failure == lexicon::FileError::None) return disk_.write(path, bytes);
        std::error_code ec;
        return {failure, std::filesystem::exists(path, ec) ? lexicon::WriteResult::Old::Kept
                                                           : lexicon::WriteResult::Old::None};
    }

    lexicon::FileError failure = lexicon::FileError::None;
    int writes = 0;

private:
    lexicon::SaveFileWriter disk_;
};

}  // namespace ui_testing
