// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/poem_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/command_button.h"
#include "ui/twips.h"

namespace ui {

namespace {

// The client area, and its place from the screen's top left corner.
constexpr int kClientWidth = 6510;
constexpr int kClientHeight = 1680;
constexpr int kLeft = 3930;
constexpr int kTop = 4650;

// An option button that takes a click anywhere in its rectangle, not only
// on its circle and caption.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

Form6::Form6(QWidget* parent)
    : EscapeProofDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("Poem"));
    resize(twipsToPixelsX(*this, kClientWidth), twipsToPixelsY(*this, kClientHeight));
    move(twipsToPixelsX(*this, kLeft), twipsToPixelsY(*this, kTop));

    auto* Frame1 = new QGroupBox(tr("Тип"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(*this, 120, 120, 3015, 1455));

    QRadioButton* Option1 = addOption(Frame1, "Option1", tr("Common"), 240, &Form6::Option1_Click);
    QRadioButton* Option2 = addOption(Frame1, "Option2", tr("Rubai"), 600, &Form6::Option2_Click);
    QRadioButton* Option3 =
        addOption(Frame1, "Option3", tr("Limerick"), 960, &Form6::Option3_Click);
    // The form written until another is chosen is shown as chosen.
    Option1->setChecked(true);

    // The count box sits at the right-hand end of the "Limerick" option.
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(*this, 1800, 930, 855, 285));
    Text1->setAccessibleName(tr("Number of stanzas"));
    Text1->setToolTip(tr("How many stanzas the poem has"));

    QPushButton* Command1 = addButton("Command1", tr("OK"), 120, &Form6::Command1_Click);
    QPushButton* Command2 = addButton("Command2", tr("Cancel"), 960, &Form6::Command2_Click);

    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
}

QRadioButton* Form6::addOption(QGroupBox* frame, const char* name, const QString& caption, int top,
                               void (Form6::*slot)()) {
    auto* option = new OptionButton(caption, frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(twipsRect(*this, 120, top, 2655, 255));
    connect(option, &QRadioButton::clicked, this, slot);
    return option;
}

QPushButton* Form6::addButton(const char* name, const QString& caption, int top,
                              void (Form6::*slot)()) {
    // Neither button is the default one: Enter in the count box presses nothing.
    return makeCommandButton(this, this, name, caption, 3240, top, 3135, 615, slot);
}

QString Form6::countText() const { return Text1->text(); }

void Form6::Option1_Click() { form_ = verse::FixedForm::Common; }
void Form6::Option2_Click() { form_ = verse::FixedForm::Rubai; }
void Form6::Option3_Click() { form_ = verse::FixedForm::Limerick; }

void Form6::Command1_Click() { accept(); }
void Form6::Command2_Click() { reject(); }

}  // namespace ui
