// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/metre_marks.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>

#include "edge/check_texts.h"
#include "edge/windows1251.h"
#include "ui/box_text.h"

namespace ui {

using edge::fromWindows1251;
using edge::toWindows1251;

namespace {

// A block's text as Windows-1251, and where each byte's character begins
// in the block (characters outside the code page are one "?" byte).
struct BlockBytes {
    std::string bytes;
    // Runs parallel to bytes, one entry per byte. A line of an emoji, a space and кот gives five
    // bytes and charAt 0, 2, 3, 4, 5, since the emoji takes two UTF-16 units but one byte.
    std::vector<int> charAt;
};

// Converts one character at a time, because converting the whole text at once would lose which
// byte came from which position.
BlockBytes bytesOf(const QString& text) {
    BlockBytes block;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken whole, so that it becomes one byte and not two. A high
        // surrogate at the very end of the text counts as a single unit.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        block.bytes +=
            character == QChar(kLoneLineFeed) ? std::string("\n") : toWindows1251(character);
        // Gives every byte the character added the position of its first unit, however many bytes
        // the conversion returned.
        while (block.charAt.size() < block.bytes.size())
            block.charAt.push_back(static_cast<int>(i));
        i += length;
    }
    return block;
}

QTextEdit::ExtraSelection markOf(QTextCursor cursor, QColor colour,
                                 QTextCharFormat::UnderlineStyle style, const QString& tip) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = cursor;
    mark.format.setUnderlineStyle(style);
    mark.format.setUnderlineColor(colour);
    mark.format.setToolTip(tip);
    return mark;
}

}  // namespace

QString lineNote(const scansion::CheckedStanza& stanza, const scansion::CheckedLine& line) {
    const QString metre = edge::metreText(stanza.metre);
    // English has no plural forms of its own here: one foot is said apart.
    // Dolnik counts its stresses, the classical metres their feet.
    const int feet = static_cast<int>(line.feet);
    // tr() fills in %n from feet and leaves %1 to %4 for the arg() calls below.
    const QString note =
        stanza.metre == scansion::Metre::Dolnik
            ? (feet == 1
                   ? MetreMarks::tr("%1 syllables, %2, 1 stress, rhyme %3: %4")
                   : MetreMarks::tr("%1 syllables, %2, %n stresses, rhyme %3: %4", nullptr, feet))
            : (feet == 1
                   ? MetreMarks::tr("%1 syllables, %2, 1 foot, rhyme %3: %4")
                   : MetreMarks::tr("%1 syllables, %2, %n feet, rhyme %3: %4", nullptr, feet));
    // The three strings go in by one call, so a "%" and digit inside one of them is not taken for
    // a placeholder.
    return note.arg(line.syllables)
        .arg(metre, fromWindows1251(line.rhymeLabel), edge::lineRemarks(line));
}

// The box is the parent and so outlives this object, which makes the reference safe to keep.
// Tooltip events reach the viewport and not the box itself, hence the filter there. Extra
// selections are no part of the document, so setting them does not set off contentsChanged and
// clear themselves.
MetreMarks::MetreMarks(QPlainTextEdit& box) : QObject(&box), box_(box) {
    box_.viewport()->installEventFilter(this);
    connect(box_.document(), &QTextDocument::contentsChanged, this, &MetreMarks::clear);
}

// Empty blocks are kept as empty lines, so an index into the result is also a block number; show()
// relies on this to find a checked line's block.
std::vector<std::string> MetreMarks::lines() const {
    std::vector<std::string> lines;
    for (QTextBlock block = box_.document()->begin(); block.isValid(); block = block.next())
        lines.push_back(bytesOf(block.text()).bytes);
    return lines;
}

// The check must be of the text as it stands now: word offsets are looked up in bytes converted
// afresh from each block.
void MetreMarks::show(const scansion::VerseCheck& check) {
    clear();
    // A document has at least one block, so shown() is true from here on even when the check holds
    // no stanza.
    notes_ = QList<QString>(box_.document()->blockCount());
    for (const auto& stanza : check.stanzas) {
        for (const auto& line : stanza.lines) {
            const QTextBlock block =
                box_.document()->findBlockByNumber(static_cast<int>(line.index));
            // Also keeps the write to notes_ below within its bounds.
            if (!block.isValid()) continue;
            const QString note = lineNote(stanza, line);
            notes_[static_cast<qsizetype>(line.index)] = note;
            const BlockBytes bytes = bytesOf(block.text());
            const scansion::CheckedWord* last = nullptr;
            for (const auto& word : line.words) {
                // Ends as the last word that has a syllable, so a closing word without one is
                // passed over when the missing rhyme is marked.
                if (word.syllables > 0) last = &word;
                // Only faulty words get past this. One that is both off the beat and unknown gets
                // the red wave alone.
                if (!word.offBeat && word.known) continue;
                QTextCursor cursor(block);
                // From byte offsets to document positions: with charAt 0, 2, 3, 4, 5, a word at
                // byte 2 of length 3 spans 3 to 5 + 1 = 6 within the block. The end is the last
                // byte's character plus one, because charAt has no entry past the last byte.
                cursor.setPosition(block.position() + bytes.charAt[word.start]);
                cursor.setPosition(
                    block.position() + bytes.charAt[word.start + word.length - 1] + 1,
                    QTextCursor::KeepAnchor);
                marks_ << (word.offBeat
                               ? markOf(cursor, Qt::red, QTextCharFormat::WaveUnderline, note)
                               : markOf(cursor, Qt::darkGray, QTextCharFormat::DotLine, note));
            }
            if (line.rhymeMissing && last) {
                QTextCursor cursor(block);
                cursor.setPosition(block.position() + bytes.charAt[last->start]);
                cursor.setPosition(
                    block.position() + bytes.charAt[last->start + last->length - 1] + 1,
                    QTextCursor::KeepAnchor);
                marks_ << markOf(cursor, Qt::blue, QTextCharFormat::WaveUnderline, note);
            }
        }
    }
    box_.setExtraSelections(marks_);
}

void MetreMarks::clear() {
    // Without this, cleared() would be emitted at every edit of an unmarked text. The lists are
    // emptied before the signal, so its receivers already see shown() as false. show() comes
    // through here too, so a repeated check emits cleared() before its new marks appear.
    if (notes_.isEmpty() && marks_.isEmpty()) return;
    marks_.clear();
    notes_.clear();
    box_.setExtraSelections({});
    emit cleared();
}

QString MetreMarks::noteOf(int block) const {
    return block >= 0 && block < notes_.size() ? notes_[block] : QString();
}

bool MetreMarks::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the viewport sends events while the text box is being
    // destroyed, when the box can no longer be asked for its viewport.
    if (event->type() == QEvent::ToolTip && watched == box_.viewport() && shown()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString note = noteOf(box_.cursorForPosition(help->pos()).blockNumber());
        // Takes down the tip of a line the pointer has just left for one without a note.
        if (note.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), note, box_.viewport());
        }
        // The event stops here, so the box does not follow with a tooltip of its own.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
