// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tools > Check metre, shown over the main window's text box without
// touching its text or its undo history: the words off the beat underlined
// in red, the last word of a line that should rhyme and does not in blue,
// the words the dictionary lacks dotted; a tooltip over a checked line says
// what the check found there. The marks go at the text's next change.
//
// box's blocks -> Windows-1251 lines -> scansion::checkVerse -> extra
// selections over the words, and one report line per verse line.

#include <QList>
#include <QObject>
#include <QString>
#include <QTextEdit>
#include <vector>

#include "scansion/metre_check.h"

class QPlainTextEdit;

namespace ui {

class MetreMarks final : public QObject {
    Q_OBJECT

public:
    explicit MetreMarks(QPlainTextEdit& box);

    // The box's lines as Windows-1251, one per block.
    std::vector<std::string> lines() const;
    // Marks the box with `check` of its lines().
    void show(const scansion::VerseCheck& check);
    void clear();
    bool shown() const { return !notes_.isEmpty(); }
    // What the check said of block `block`, empty when nothing.
    QString noteOf(int block) const;

signals:
    // The marks went, the text having changed.
    void cleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit& box_;
    QList<QTextEdit::ExtraSelection> marks_;
    QList<QString> notes_;  // by block; empty for a block that holds no verse line
};

// One verse line's check as a user reads it: "9 syllables, iamb, 4 feet,
// rhyme A: ok" or the faults.
QString lineNote(const scansion::CheckedStanza& stanza, const scansion::CheckedLine& line);

}  // namespace ui
