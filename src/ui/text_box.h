// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's text box: a QPlainTextEdit that pastes and drops plain
// text itself. The toolkit's own paste reads the first of the offered
// formats without looking whether there is one, and an empty clipboard (as
// the X server gives it before anything is copied) offers none: its paste
// would bring the program down. Here a paste or a drop with no text does
// nothing, and one with text inserts that text, as the box always did.

#include <QPlainTextEdit>

class QMimeData;

namespace ui {

class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    // Whether `source` offers some text: the context menu's Paste and a drop ask this.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    // Inserts the text `source` offers at the cursor, over the selection; nothing when none.
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace ui
