// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/rhyme_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "edge/windows1251.h"
#include "prosody/syllables.h"

namespace ui {

using edge::fromWindows1251;
using edge::toWindows1251;

namespace {

QString kindName(scansion::RhymeKind kind) {
    switch (kind) {
        case scansion::RhymeKind::Loose:
            return RhymeWindow::tr("other consonant");
        case scansion::RhymeKind::SameRoot:
            return RhymeWindow::tr("same ending word");
        case scansion::RhymeKind::BySound:
            return RhymeWindow::tr("by sound");
        case scansion::RhymeKind::Inexact:
            return RhymeWindow::tr("inexact");
        case scansion::RhymeKind::Close:
            break;
    }
    // Reached by Close, and by any value outside the enumeration.
    return RhymeWindow::tr("close");
}

QString syllablesName(int syllables) {
    return syllables == 1 ? RhymeWindow::tr("1 syllable")
                          : RhymeWindow::tr("%n syllables", nullptr, syllables);
}

}  // namespace

// Drops the stress marks and shows the stress as a capital: with the mark before its second vowel,
// собака comes out as собАка, its а going from 0xE0 to 0xC0. The subtraction holds for small
// letters only.
QString withStressShown(const std::string& entry) {
    std::string shown;
    // The stressed vowel is the first after the last mark.
    const std::size_t mark = entry.rfind(prosody::kStressMark);
    // An entry without a mark counts as already dealt with, so none of its vowels is raised.
    bool found = mark == std::string::npos;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] == prosody::kStressMark) continue;
        const auto c = static_cast<unsigned char>(entry[i]);
        // Consonants between the mark and the vowel are passed over, and once one vowel is found
        // the later ones stay small.
        const bool stressed = !found && i > mark && prosody::isVowel(c);
        found = found || stressed;
        // A small vowel's capital lies 0x20 below it; ё, always stressed, stays.
        shown += stressed && c != 0xB8 ? static_cast<char>(c - 0x20) : entry[i];
    }
    return fromWindows1251(shown);
}

// The lookup is called before the constructor returns, so it must be ready to answer by then. With
// a parent this is still a separate window, but the parent deletes it.
RhymeWindow::RhymeWindow(Lookup lookup, Insert insert, QWidget* parent)
    : QWidget(parent, Qt::Window), lookup_(std::move(lookup)), insert_(std::move(insert)) {
    setObjectName(QStringLiteral("RhymeWindow"));
    setWindowTitle(tr("Find rhymes"));
    txtWord = new QLineEdit(this);
    txtWord->setObjectName(QStringLiteral("txtWord"));
    txtWord->setPlaceholderText(tr("A word, its stress marked with \"!\" if you like: кот!ёнок"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lstRhymes = new QTreeWidget(this);
    lstRhymes->setObjectName(QStringLiteral("lstRhymes"));
    lstRhymes->setColumnCount(2);
    lstRhymes->setHeaderLabels({tr("Rhyme"), tr("How it rhymes")});
    lstRhymes->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtWord);
    layout->addWidget(lblStatus);
    layout->addWidget(lstRhymes);
    resize(360, 420);

    connect(txtWord, &QLineEdit::textChanged, this, &RhymeWindow::txtWord_Change);
    connect(txtWord, &QLineEdit::returnPressed, this, &RhymeWindow::insertCurrent);
    connect(lstRhymes, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { lstRhymes_DblClick(item); });
    // Enter pressed in the list is caught by the filter; Enter in the word field arrives through
    // returnPressed. Both end in insertCurrent().
    lstRhymes->installEventFilter(this);
    // Sets the first status line, since no textChanged comes for a field that starts empty.
    txtWord_Change();
}

// Repeats the search for the same text, for when the lookup's answer may have changed without any
// typing.
void RhymeWindow::refresh() { txtWord_Change(); }

bool RhymeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstRhymes && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            insertCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Runs at each change of the text. The list is emptied first, so whichever message ends the
// search, no rhyme of an earlier word is left to insert.
void RhymeWindow::txtWord_Change() {
    lstRhymes->clear();
    const std::optional<scansion::RhymeLookup> lookup = lookup_(toWindows1251(txtWord->text()));
    if (!lookup) {
        lblStatus->setText(
            tr("No dictionary is loaded: press Load dictionary in the main window."));
        return;
    }
    showLookup(*lookup);
}

// Appends to the list, so the caller must have emptied it. Each status other than Found leaves one
// message and no rows.
void RhymeWindow::showLookup(const scansion::RhymeLookup& lookup) {
    using Status = scansion::RhymeLookup::Status;
    switch (lookup.status) {
        case Status::NoWord:
            lblStatus->setText(tr("Type one word."));
            return;
        case Status::NotRussian:
            lblStatus->setText(tr("Type a Russian word."));
            return;
        case Status::SeveralWords:
            lblStatus->setText(tr("Type one word, not several."));
            return;
        case Status::NoVowel:
            lblStatus->setText(tr("Type a word with a vowel to rhyme on."));
            return;
        case Status::NeedsStressMark:
        case Status::Found:
            break;
    }
    if (lookup.status == Status::NeedsStressMark) {
        lblStatus->setText(
            tr("The dictionary lacks this word: mark its stress with \"!\" before the vowel, "
               "as in кот!ёнок."));
        return;
    }
    QStringList forms;
    // A spelling with several stresses lists each of them, and the status line names them all,
    // joined by commas.
    for (const std::string& form : lookup.stressings) forms << withStressShown(form);
    const int count = static_cast<int>(lookup.rhymes.size());
    // As with the syllable counts, one is worded apart. In the plural tr() puts the count in for
    // %n, and %1 waits for the word forms.
    const QString status = count == 0   ? tr("The dictionary holds no rhyme for %1.")
                           : count == 1 ? tr("1 rhyme for %1")
                                        : tr("%n rhymes for %1", nullptr, count);
    lblStatus->setText(status.arg(forms.join(QStringLiteral(", "))));
    // Groups by syllable count, in the order their best rhymes come in the
    // lookup, each in the lookup's order: the list opens at its top, with
    // the best rhyme first.
    std::map<int, QTreeWidgetItem*> groups;
    for (const scansion::Rhyme& rhyme : lookup.rhymes) {
        // A count not met before yields a null pointer, and the reference stores the new heading
        // in the map. The map only finds headings; their order on screen is that of creation.
        // Rhymes of 2, 3 and 2 syllables give a heading for 2 with the first and third, then one
        // for 3 with the second.
        QTreeWidgetItem*& group = groups[rhyme.syllables];
        if (!group) {
            group = new QTreeWidgetItem(lstRhymes, {syllablesName(rhyme.syllables)});
            // Enabled but not selectable: a heading carries no word to insert.
            group->setFlags(Qt::ItemIsEnabled);
        }
        auto* item =
            new QTreeWidgetItem(group, {withStressShown(rhyme.entry), kindName(rhyme.kind)});
        // The word to insert is kept apart from the caption, whose capital vowel is for display
        // only.
        item->setData(0, Qt::UserRole, fromWindows1251(prosody::Unsign(rhyme.entry)));
    }
    lstRhymes->expandAll();
    if (lstRhymes->topLevelItemCount() > 0) {
        // A heading is made only together with its first rhyme, so child(0) exists. With the best
        // rhyme current, Enter in the word field inserts it straight away.
        lstRhymes->setCurrentItem(lstRhymes->topLevelItem(0)->child(0));
        lstRhymes->scrollToTop();
    }
}

// Does nothing for a null item, as when the list is empty, or for a heading, whose UserRole data
// is unset and reads as an empty string.
void RhymeWindow::lstRhymes_DblClick(QTreeWidgetItem* item) {
    const QString word = item ? item->data(0, Qt::UserRole).toString() : QString();
    if (!word.isEmpty()) insert_(word);
}

void RhymeWindow::insertCurrent() { lstRhymes_DblClick(lstRhymes->currentItem()); }

}  // namespace ui
