// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scheme_editor.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "edge/file_names.h"
#include "edge/file_texts.h"
#include "edge/windows1251.h"
#include "lexicon/cp1251.h"
#include "lexicon/files/file_writer.h"
#include "lexicon/files/text_file.h"
#include "scheme/number_reading.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_state.h"
#include "ui/command_button.h"
#include "ui/seams.h"
#include "ui/twips.h"
#include "ui/write_failure.h"

namespace ui {

namespace {

// The client area.
constexpr int kClientWidth = 6855;
constexpr int kClientHeight = 3660;

// A message for an Add that was refused, saying why.
QString notAdded(const QString& why) { return Form5::tr("The line was not added: ") + why; }

}  // namespace

Form5::Form5(scheme::Module1& module, Services services, QWidget* parent)
    : EscapeProofDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                    Qt::MSWindowsFixedSizeDialogHint),
      module_(module),
      services_(std::move(services)) {
    setWindowTitle(tr("Configuration"));
    createControls();
    Form_Load();
}

void Form5::createControls() {
    // Fixed border: the window is exactly its client area.
    setFixedSize(twipsToPixelsX(*this, kClientWidth), twipsToPixelsY(*this, kClientHeight));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(*this, 120, 120, 3735, 2985));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);

    QPushButton* command1 =
        addButton(this, "Command1", tr("Save"), 120, 3240, 2535, 375, &Form5::Command1_Click);
    QPushButton* command2 =
        addButton(this, "Command2", tr("Load"), 2760, 3240, 2295, 375, &Form5::Command2_Click);
    QPushButton* command3 =
        addButton(this, "Command3", tr("Cancel"), 5160, 3240, 1695, 375, &Form5::Command3_Click);
    QPushButton* command4 =
        addButton(this, "Command4", tr("Start!"), 3960, 2760, 2895, 375, &Form5::Command4_Click);
    // Start! is the default button: Enter in a text box or the list presses
    // it. A button that has the focus takes Enter itself.
    command4->setDefault(true);

    Frame1 = new QGroupBox(tr("String"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(*this, 3960, 120, 2895, 2535));

    // The frame's controls, placed within the frame.
    txtRifm = addTextBox("txtRifm", 960, 240, 1815, 285);
    addLabel("Label1", tr("Rhyme"), 120, 240, 615, 255, txtRifm);
    QPushButton* command5 =
        addButton(Frame1, "Command5", tr("Add"), 120, 2160, 1335, 255, &Form5::Command5_Click);
    QPushButton* command6 =
        addButton(Frame1, "Command6", tr("Delete"), 1560, 2160, 1215, 255, &Form5::Command6_Click);
    txtSlog = addTextBox("txtSlog", 960, 1680, 1815, 285);
    addLabel("Label2", tr("Syllables"), 120, 1680, 735, 255, txtSlog);
    txtRitm = addTextBox("txtRitm", 960, 720, 1815, 285);
    addLabel("Label3", tr("Rhythm"), 120, 720, 735, 255, txtRitm);
    txtSdvig = addTextBox("txtSdvig", 960, 1200, 1815, 285);
    addLabel("Label4", tr("Shift"), 120, 1200, 495, 255, txtSdvig);

    // Tab order: the list, the window's buttons, then the frame's controls
    // (the labels and the frame itself take no focus).
    QWidget* const order[] = {List1,    command1, command2, command3, command4, txtRifm,
                              command5, command6, txtSlog,  txtRitm,  txtSdvig};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    // The default frame goes with the focus, as Enter does: to a focused
    // button, and back to Start! when no button has the focus.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
    List1->setFocus();
}

QPushButton* Form5::addButton(QWidget* parent, const char* name, const QString& caption, int left,
                              int top, int width, int height, void (Form5::*slot)()) {
    return makeCommandButton(this, parent, name, caption, left, top, width, height, slot);
}

QLineEdit* Form5::addTextBox(const char* name, int left, int top, int width, int height) {
    auto* box = new QLineEdit(Frame1);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twipsRect(*this, left, top, width, height));
    return box;
}

QLabel* Form5::addLabel(const char* name, const QString& caption, int left, int top, int width,
                        int height, QLineEdit* buddy) {
    auto* label = new QLabel(caption, Frame1);
    label->setObjectName(QString::fromLatin1(name));
    QRect place = twipsRect(*this, left, top, width, height);
    // A font wider than the layout expects would cut the caption: the label
    // takes the room it needs, up to its text box.
    const int room = buddy->geometry().left() - place.left() - 2;
    place.setWidth(
        std::clamp(label->sizeHint().width(), place.width(), std::max(place.width(), room)));
    label->setGeometry(place);
    label->setBuddy(buddy);
    return label;
}

void Form5::Form_Load() {
    // The text boxes start empty; the list shows the scheme with nothing selected.
    listScheme();
}

// One item per scheme line: its whole 5-character label, trailing spaces kept.
void Form5::listScheme() {
    List1->clear();
    for (int i = 1; i <= module_.StrCount; ++i) {
        const scheme::StrParam& line = module_.StrParams[static_cast<std::size_t>(i)];
        List1->addItem(edge::fromWindows1251(line.Rifma));
        describeItem(List1->count() - 1, line);
    }
}

// The item shows the line's label; its tooltip tells the rest of the line.
void Form5::describeItem(int row, const scheme::StrParam& line) {
    List1->item(row)->setToolTip(tr("Line %1: %2 syllables, rhythm %3, shift %4")
                                     .arg(row + 1)
                                     .arg(line.Slog)
                                     .arg(line.Ritm)
                                     .arg(line.Sdvig));
}

// The number in `box`, or nothing (and the user told why) when it does not
// fit a scheme field.
std::optional<std::int16_t> Form5::readNumberBox(const QLineEdit& box, const QString& boxName) {
    const std::optional<std::int16_t> value =
        scheme::readInteger16(edge::toWindows1251(box.text()));
    if (!value) {
        services_.notifier.tell(
            this,
            notAdded(tr("the number in \"%1\" must lie between -32768 and 32767.").arg(boxName)));
    }
    return value;
}

void Form5::Command1_Click() {
    const std::optional<QString> answer =
        services_.prompter.ask(this, tr("Enter configuration file"), QString(), tr("Save"));
    if (!answer || answer->isEmpty()) return;
    QDir::setCurrent(services_.programFolder);
    const lexicon::WriteResult written =
        scheme::SaveScheme(module_, edge::filePath(*answer), services_.writer);
    if (!written.ok()) {
        services_.notifier.tell(this, tr("Could not save the configuration to \"%1\": %2")
                                          .arg(*answer, writeFailure(written)));
    }
}

void Form5::Command2_Click() {
    const std::optional<QString> answer =
        services_.prompter.ask(this, tr("Enter configuration file"), QString(), tr("Load"));
    if (!answer) return;
    QDir::setCurrent(services_.programFolder);
    if (answer->isEmpty()) return;

    const scheme::LoadSchemeResult result = scheme::LoadScheme(module_, edge::filePath(*answer));
    if (!result.ok()) {
        // A name that finds no file leaves the scheme as it was, without a word.
        if (result.error != lexicon::FileError::NoSuchFile) {
            services_.notifier.tell(this, tr("Could not load the configuration \"%1\": %2")
                                              .arg(*answer, edge::fileErrorText(result.error)));
        }
        return;
    }
    listScheme();
    if (result.recordsLeftOut > 0) {
        services_.notifier.tell(this,
                                tr("The configuration \"%1\" holds more lines than a configuration "
                                   "can: only the first %2 were loaded, and %3 were left out.")
                                    .arg(*answer)
                                    .arg(scheme::kCapacity)
                                    .arg(static_cast<qulonglong>(result.recordsLeftOut)));
    }
}

void Form5::Command3_Click() {
    module_.SchemeCancelled = true;
    close();
}

void Form5::Command4_Click() {
    scheme::GroupRifms(module_);
    accept();
}

void Form5::Command5_Click() {
    const std::optional<std::int16_t> ritm = readNumberBox(*txtRitm, tr("Rhythm"));
    if (!ritm) return;
    const std::optional<std::int16_t> sdvig = readNumberBox(*txtSdvig, tr("Shift"));
    if (!sdvig) return;
    const std::optional<std::int16_t> slog = readNumberBox(*txtSlog, tr("Syllables"));
    if (!slog) return;

    // A "?" in place of a character would make a label the user never typed.
    const QString typed = txtRifm->text();
    const lexicon::cp1251::Encoded label = lexicon::cp1251::fromUtf8(typed.toStdString());
    if (!label.complete()) {
        const QString why = edge::unmappableReason(tr("the rhyme"), label);
        services_.notifier.tell(this, notAdded(why));
        return;
    }

    scheme::StrParam line;
    line.Slog = *slog;
    line.Ritm = *ritm;
    line.Sdvig = *sdvig;
    line.Rifma = scheme::padLabel(label.bytes);
    if (!scheme::addLine(module_, line)) {
        services_.notifier.tell(this,
                                notAdded(tr("the configuration already holds %1 lines, as many as "
                                            "it can.")
                                             .arg(scheme::kCapacity)));
        return;
    }
    // The list shows the label as typed until the window is opened again;
    // the boxes and the selection stay for the next line.
    List1->addItem(typed);
    describeItem(List1->count() - 1, module_.StrParams[static_cast<std::size_t>(module_.StrCount)]);
}

void Form5::Command6_Click() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty()) return;
    const int row = List1->row(selected.front());
    if (!scheme::deleteLine(module_, row + 1)) return;
    delete List1->takeItem(row);
    // The lines below moved up one place.
    for (int later = row; later < List1->count(); ++later) {
        describeItem(later, module_.StrParams[static_cast<std::size_t>(later + 1)]);
    }
    List1->setCurrentItem(nullptr);
    List1->clearSelection();
}

}  // namespace ui
