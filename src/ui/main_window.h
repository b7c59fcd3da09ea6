// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window. Its title is the status caption and the program's only
// record of whether a dictionary is loaded; Text1 holds the verse.
//
// button or menu item -> its slot (Command1_Click, ...) -> the core (the
// dictionary reader, the word draws, the stanza commands) through
// TextBoxWindow -> the caption and Text1. The window keeps the word list and
// converts between Unicode and Windows-1251 at its edge; it composes nothing.

#include <QMainWindow>
#include <QString>
#include <memory>

#include "lexicon/files/file_writer.h"
#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "ui/seams.h"
#include "ui/text_box_window.h"
#include "verse/fixed_stanza.h"
#include "verse/verse_options.h"
#include "verse/word_classes.h"

class QAction;
class QCloseEvent;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace scheme {
struct Module1;
}

namespace scansion {
class SpellingIndex;
}

namespace ui {

class Form6;
class MetreMarks;
class RhymeWindow;

class Form1 final : public QMainWindow {
    Q_OBJECT

public:
    // What the window uses of the world outside; all must outlive it.
    struct Services {
        prosody::RandomSource& random;
        Clock& clock;
        Prompter& prompter;
        Notifier& notifier;
        lexicon::FileWriter& writer;  // saves verses, Add word's dictionary, schemes
        QString programFolder;        // made the current folder; typed names are relative to it
        QString grammarFile = {};     // Grammatical lines' data; none: the setting has no words
    };

    explicit Form1(Services services, QWidget* parent = nullptr);
    ~Form1() override;

    // The stanza commands' view of the window: its caption and text box.
    verse::StanzaWindow& stanzaWindow();

public slots:
    void Command1_Click();  // Load dictionary
    void Command2_Click();  // Test
    void Command3_Click();  // Add word
    void Command4_Click();  // Common verse
    void Command5_Click();  // Rubai
    void Command6_Click();  // Limerick
    void mnuFilSaveStih_Click();
    void mnuFilCustPoem_Click();  // Verse parameters
    void mnuFilExit_Click();
    void mnuSthCustom_Click();  // a stanza to the user's scheme
    void mnuSthPoem_Click();
    void mnuHelpAbout_Click();
    void mnuToolRhymes_Click();  // Find rhymes
    void mnuToolCheck_Click();   // Check metre

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void createControls();
    void createMenus();
    QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width,
                           int height, void (Form1::*slot)());
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, void (Form1::*slot)());

    // One entry of the Settings menu: a checkable item, remembered between
    // runs, that turns one field of the verse options or, through `apply`,
    // something of the window on and off. The rows are kSettings.
    struct Setting {
        const char* name;                             // the item's object name
        const char* caption;                          // with its access key
        const char* key;                              // where QSettings keeps it
        bool byDefault;                               // until the user chooses
        bool verse::VerseOptions::*option = nullptr;  // the field it stands for, or
        void (Form1::*apply)(bool) = nullptr;         // what it changes instead
    };
    static const Setting kSettings[];
    void createSettingsMenu();
    void applySetting(const Setting& setting, bool on);

    // The grammar of the loaded dictionary's entries, and how many it covers.
    void loadWordClasses();
    void followNewStanzas(bool on);
    void saveVersesInUtf8(bool on);

    // The gate of the commands that need a dictionary: the caption says one
    // is loaded and the load gave a word list.
    bool dictionaryLoaded() const;
    // The loaded dictionary's entries by spelling, made on first use after each load.
    const scansion::SpellingIndex& spellings();
    void runStanza(verse::FixedForm form);

    Services services_;
    prosody::Vocabulary vocabulary_;
    // The grammar of its entries for Grammatical lines, made at each load;
    // replaced in place, like the vocabulary, under a running composition.
    verse::WordClasses wordClasses_;
    // Held apart from the window: its arrays are large and never move.
    std::unique_ptr<scheme::Module1> scheme_;
    bool closing_ = false;
    verse::VerseOptions verseOptions_;  // as the Settings menu stands
    bool saveVersesUtf8_ = false;       // Save verses in UTF-8 with LF, not Windows-1251
    bool settingsNotKeptTold_ = false;  // the user knows the settings file cannot be written

    QPlainTextEdit* Text1 = nullptr;
    Form6* poem_ = nullptr;  // the poem window, a child made on its first opening
    std::unique_ptr<TextBoxWindow> textBox_;
    std::unique_ptr<scansion::SpellingIndex> spellings_;
    RhymeWindow* rhymes_ = nullptr;          // Tools > Find rhymes, made on its first opening
    MetreMarks* marks_ = nullptr;            // Tools > Check metre's marks over Text1
    QPlainTextEdit* checkReport_ = nullptr;  // its report, a window made on first use
};

}  // namespace ui
