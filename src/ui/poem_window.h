// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The poem window: the form of the stanzas and how many of them to write in
// one go. It only asks; once it is hidden by OK the main window empties its
// text box and writes the poem.
//
// Option1..3 -> the form; OK -> hidden, accepted; Cancel or the close box ->
// hidden; Esc does nothing. Created once, on the first opening, and then
// only hidden, so the chosen form and the count stay for the next opening.

#include <QString>

#include "ui/escape_proof_dialog.h"
#include "verse/poem.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class Form6 final : public EscapeProofDialog {
    Q_OBJECT

public:
    explicit Form6(QWidget* parent = nullptr);

    // The form chosen: Common until an option is clicked.
    verse::FixedForm form() const { return form_; }
    // The count box's text, as typed.
    QString countText() const;

private slots:
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Command1_Click();  // OK
    void Command2_Click();  // Cancel

private:
    QRadioButton* addOption(QGroupBox* frame, const char* name, const QString& caption, int top,
                            void (Form6::*slot)());
    QPushButton* addButton(const char* name, const QString& caption, int top,
                           void (Form6::*slot)());

    verse::FixedForm form_ = verse::FixedForm::Common;
    QLineEdit* Text1 = nullptr;
};

}  // namespace ui
