// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tools > Find rhymes: a window beside the main window that lists the
// dictionary's rhymes for the word typed into it, as it is typed.
//
// txtWord -> the lookup the main window gives (its loaded dictionary) ->
// lblStatus (what was looked up, or why nothing was) and lstRhymes: one
// group per syllable count, the close rhymes first within each -> a
// double-click, or Enter, puts the rhyme without stress marks at the cursor
// of the main window's text box.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "scansion/rhyme_finder.h"

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

class RhymeWindow final : public QWidget {
    Q_OBJECT

public:
    // The rhymes for a typed word (Windows-1251), or nothing when no
    // dictionary is loaded.
    using Lookup = std::function<std::optional<scansion::RhymeLookup>(const std::string& typed)>;
    // Puts a chosen word at the text box's cursor.
    using Insert = std::function<void(const QString& word)>;

    RhymeWindow(Lookup lookup, Insert insert, QWidget* parent);

    // Looks the typed word up again (after another dictionary was loaded).
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtWord_Change();
    void lstRhymes_DblClick(QTreeWidgetItem* item);
    void insertCurrent();
    void showLookup(const scansion::RhymeLookup& lookup);

    Lookup lookup_;
    Insert insert_;
    QLineEdit* txtWord = nullptr;
    QLabel* lblStatus = nullptr;
    QTreeWidget* lstRhymes = nullptr;
};

// A word with its stressed vowel as a capital, as stress is shown in plain
// text (корОва); ё, always stressed, stays as it is.
QString withStressShown(const std::string& entry);

}  // namespace ui
