// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The configuration window: the user's stanza scheme as a list of rhyme
// labels, one item per scheme line, and the boxes of a new line.
//
// Form_Load lists the scheme -> Add and Delete change the scheme and the list
// together; Save and Load go through the scheme file -> Start! groups the
// rhymes and closes, Cancel marks the scheme cancelled and closes. The
// scheme belongs to the main window and outlives this window, which is made
// afresh for every opening; text is converted to Windows-1251 here, at the
// window's edge.

#include <QString>
#include <cstdint>
#include <optional>

#include "ui/escape_proof_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lexicon {
class FileWriter;
}
namespace scheme {
struct Module1;
struct StrParam;
}  // namespace scheme

namespace ui {

class Notifier;
class Prompter;

class Form5 final : public EscapeProofDialog {
    Q_OBJECT

public:
    // What the window uses of the world outside; all must outlive it.
    struct Services {
        Prompter& prompter;
        Notifier& notifier;
        lexicon::FileWriter& writer;  // rewrites the scheme file on Save
        QString programFolder;        // typed file names are relative to it
    };

    Form5(scheme::Module1& module, Services services, QWidget* parent = nullptr);

public slots:
    void Command1_Click();  // Save
    void Command2_Click();  // Load
    void Command3_Click();  // Cancel
    void Command4_Click();  // Start!
    void Command5_Click();  // Add
    void Command6_Click();  // Delete

private:
    void Form_Load();
    void createControls();
    QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, int left,
                           int top, int width, int height, void (Form5::*slot)());
    QLineEdit* addTextBox(const char* name, int left, int top, int width, int height);
    QLabel* addLabel(const char* name, const QString& caption, int left, int top, int width,
                     int height, QLineEdit* buddy);

    void listScheme();
    void describeItem(int row, const scheme::StrParam& line);
    std::optional<std::int16_t> readNumberBox(const QLineEdit& box, const QString& boxName);

    scheme::Module1& module_;
    Services services_;

    QListWidget* List1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtRifm = nullptr;
    QLineEdit* txtRitm = nullptr;
    QLineEdit* txtSdvig = nullptr;
    QLineEdit* txtSlog = nullptr;
};

}  // namespace ui
