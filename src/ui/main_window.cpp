// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>
#include <string>
#include <utility>

#include "edge/file_names.h"
#include "edge/file_texts.h"
#include "edge/verse_texts.h"
#include "edge/windows1251.h"
#include "lexicon/add_word.h"
#include "lexicon/dictionary_file.h"
#include "lexicon/files/text_file.h"
#include "scansion/metre_check.h"
#include "scansion/rhyme_finder.h"
#include "scansion/spelling_index.h"
#include "scheme/number_reading.h"
#include "scheme/scheme_state.h"
#include "ui/box_text.h"
#include "ui/command_button.h"
#include "ui/metre_marks.h"
#include "ui/poem_window.h"
#include "ui/rhyme_window.h"
#include "ui/scheme_editor.h"
#include "ui/text_box.h"
#include "ui/twips.h"
#include "ui/write_failure.h"
#include "verse/custom_stanza.h"
#include "verse/poem.h"
#include "verse/stanza_window.h"
#include "verse/verse_file.h"

// The icon is compiled into this library, whose resources a program must ask for.
static void initResources() { Q_INIT_RESOURCE(ui); }

namespace ui {

namespace {

// Runs a verse command. When the window closes during it, a yield throws
// Abandoned, and the composition is dropped unfinished here, once for every
// command.
template <typename Command>
void untilClosed(Command&& command) {
    // Only Abandoned ends here; another exception passes on to the caller.
    try {
        command();
    } catch (const verse::Abandoned&) {
    }
}

// The client area below the menu bar.
constexpr int kClientWidth = 4725;
// In twips, like the controls' places: Text1 starts at 1200 and is 3495 high, so it ends at 4695
// and leaves 75 below it. Its width of 4695 leaves 30 at the right. Move these constants together
// with the controls.
constexpr int kClientHeight = 4770;

}  // namespace

// The order of the steps matters. TextBoxWindow needs Text1, which createControls makes;
// createMenus applies the remembered settings, one of which goes to textBox_; and Form_Load sets
// the caption through textBox_. The window flags name a title, a system menu and a close button,
// and leave out minimising and maximising.
Form1::Form1(Services services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      services_(std::move(services)),
      scheme_(std::make_unique<scheme::Module1>()) {
    // The options point at the member itself, so when loadWordClasses assigns a new value to it
    // the stanza commands see the new data without the pointer being set again.
    verseOptions_.wordClasses = &wordClasses_;
    initResources();
    setWindowIcon(QIcon(QStringLiteral(":/icons/stihoplet.svg")));
    createControls();
    // The lambda reads closing_ at the time of each call, which is how a composition under way
    // learns that closeEvent has run.
    textBox_ = std::make_unique<TextBoxWindow>(*this, *Text1, services_.notifier,
                                               [this] { return closing_; });
    createMenus();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::createControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(twipsToPixelsX(*this, kClientWidth), twipsToPixelsY(*this, kClientHeight));
    setCentralWidget(client);
    // Fixed border: the window is exactly the menu bar and the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Text1 = new TextBox(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(*this, 0, 1200, 4695, 3495));
    // A scroll bar that is always there keeps the wrapping width the same, so lines do not wrap
    // anew when the text outgrows the box.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the buttons instead of putting a tab character into the verse.
    Text1->setTabChangesFocus(true);

    // The rows start at 120, 480 and 840 and are 255 high, so the last ends at 1095, above Text1
    // at 1200. The left column ends at 2295, before the right one at 2400, which itself ends at
    // 4695, level with the right edge of Text1.
    QPushButton* command1 =
        addButton("Command1", tr("Load dictionary"), 120, 120, 2175, 255, &Form1::Command1_Click);
    QPushButton* command2 =
        addButton("Command2", tr("Test"), 120, 840, 2175, 255, &Form1::Command2_Click);
    QPushButton* command3 =
        addButton("Command3", tr("Add word"), 120, 480, 2175, 255, &Form1::Command3_Click);
    QPushButton* command4 =
        addButton("Command4", tr("Common verse"), 2400, 120, 2295, 255, &Form1::Command4_Click);
    QPushButton* command5 =
        addButton("Command5", tr("Rubai"), 2400, 480, 2295, 255, &Form1::Command5_Click);
    QPushButton* command6 =
        addButton("Command6", tr("Limerick"), 2400, 840, 2295, 255, &Form1::Command6_Click);

    // Each call starts from the widget the one before ended on, which makes one chain. It follows
    // the buttons' numbers, not their places: Command2 is in the third row and Command3 in the
    // second.
    setTabOrder(Text1, command1);
    setTabOrder(command1, command2);
    setTabOrder(command2, command3);
    setTabOrder(command3, command4);
    setTabOrder(command4, command5);
    setTabOrder(command5, command6);
    Text1->setFocus();
}

QPushButton* Form1::addButton(const char* name, const QString& caption, int left, int top,
                              int width, int height, void (Form1::*slot)()) {
    return makeCommandButton(this, centralWidget(), name, caption, left, top, width, height, slot);
}

// The slot takes no arguments, so the checked state that triggered carries is dropped. The menu
// owns the item, and its object name lets findChild reach it later.
QAction* Form1::addItem(QMenu* menu, const char* name, const QString& caption,
                        void (Form1::*slot)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, slot);
    return item;
}

// The Settings menu, top down. A new setting is one row: its item's object
// name, its caption with the access key, its QSettings key, its state until
// the user chooses, and what it turns on and off: a field of
// verse::VerseOptions, which every stanza command and the poem then get, or
// else a member function of Form1 that takes the new state.
// clang-format off
const Form1::Setting Form1::kSettings[] = {
    {"mnuFreshRhymes", QT_TRANSLATE_NOOP("ui::Form1", "&Fresh rhymes"), "verse/freshRhymes", true, &verse::VerseOptions::freshRhymes},
    {"mnuTrueEndings", QT_TRANSLATE_NOOP("ui::Form1", "&True endings"), "verse/trueEndings", true, &verse::VerseOptions::trueEndings},
    {"mnuNaturalLines", QT_TRANSLATE_NOOP("ui::Form1", "Natural &lines"), "verse/naturalLines", true, &verse::VerseOptions::naturalLines},
    {"mnuCloseRhymes", QT_TRANSLATE_NOOP("ui::Form1", "&Close rhymes"), "verse/closeRhymes", true, &verse::VerseOptions::closeRhymes},
    {"mnuGrammaticalLines", QT_TRANSLATE_NOOP("ui::Form1", "&Grammatical lines"), "verse/grammaticalLines", true, &verse::VerseOptions::grammaticalLines},
    {"mnuCommonWords", QT_TRANSLATE_NOOP("ui::Form1", "Common &words"), "verse/commonWords", true, &verse::VerseOptions::commonWords},
    {"mnuFollowNewStanzas", QT_TRANSLATE_NOOP("ui::Form1", "Follow &new stanzas"), "window/followNewStanzas", false, nullptr, &Form1::followNewStanzas},
    {"mnuSaveVersesUtf8", QT_TRANSLATE_NOOP("ui::Form1", "Save verses in &UTF-8"), "files/saveVersesUtf8", false, nullptr, &Form1::saveVersesInUtf8},
};
// clang-format on

void Form1::createSettingsMenu() {
    // Each row of kSettings becomes a checkable item. Its state comes from QSettings, or from the
    // row's default when nothing is stored, and is applied at once, so the form matches the menu
    // before the user touches it.
    QMenu* menu = menuBar()->addMenu(tr("&Settings"));
    menu->setObjectName(QStringLiteral("mnuSettings"));
    // Menus do not show their items' tool tips unless told to, and loadWordClasses puts its word
    // counts in one.
    menu->setToolTipsVisible(true);
    const QSettings remembered;
    for (const Setting& setting : kSettings) {
        const QString key = QString::fromLatin1(setting.key);
        QAction* item = menu->addAction(tr(setting.caption));
        item->setObjectName(QString::fromLatin1(setting.name));
        item->setCheckable(true);
        const bool on = remembered.value(key, setting.byDefault).toBool();
        item->setChecked(on);
        // Applied by hand because toggled is connected only below. Connecting first would make
        // setChecked run the handler and write the value just read back to the settings.
        applySetting(setting, on);
        // The reference to the row stays good because kSettings is a static array; key is a local
        // of this loop and so is copied.
        connect(item, &QAction::toggled, this, [this, &setting, key](bool now) {
            applySetting(setting, now);
            QSettings settings;
            settings.setValue(key, now);
            // Writes the value out now, so that status() tells whether this very choice could be
            // stored.
            settings.sync();
            // The choice holds for this run all the same; the user hears once.
            if (settings.status() == QSettings::NoError || settingsNotKeptTold_) return;
            settingsNotKeptTold_ = true;
            services_.notifier.tell(
                this, tr("The settings cannot be written to \"%1\", so they will not be kept "
                         "for the next run.")
                          .arg(QDir::toNativeSeparators(settings.fileName())));
        });
    }
}

// A row fills in either option or apply and leaves the other null, so one of the two tests passes.
// rhymes_ stays null until Find rhymes is first opened, which covers the calls made while the menu
// is being built.
void Form1::applySetting(const Setting& setting, bool on) {
    if (setting.option) verseOptions_.*setting.option = on;
    if (setting.apply) (this->*setting.apply)(on);
    // An open Find rhymes lists again, as Close rhymes now says.
    if (rhymes_) rhymes_->refresh();
}

// Matches the grammar data to the words of the present glossary, so it must run again after each
// successful load and not before the new list is in place. With no grammar file named, the classes
// are empty.
void Form1::loadWordClasses() {
    wordClasses_ =
        services_.grammarFile.isEmpty()
            ? verse::WordClasses()
            : verse::loadWordClasses(vocabulary_.glossary(), edge::filePath(services_.grammarFile));
    // Finds the item by the object name in its kSettings row; if the two names differ, the tool
    // tip is not set.
    if (QAction* item = findChild<QAction*>(QStringLiteral("mnuGrammaticalLines"))) {
        item->setToolTip(tr("The grammar data knows %1 of the %2 words of the dictionary.")
                             .arg(wordClasses_.covered())
                             .arg(wordClasses_.entries()));
    }
}

// Off, a new stanza leaves the text box showing what it showed.
void Form1::followNewStanzas(bool on) { textBox_->setFollowNewText(on); }

void Form1::saveVersesInUtf8(bool on) { saveVersesUtf8_ = on; }

void Form1::createMenus() {
    QMenu* mnuFil = menuBar()->addMenu(tr("&File"));
    mnuFil->setObjectName(QStringLiteral("mnuFil"));
    // An item that repeats a button runs the button's very slot. No item has
    // a shortcut key: the menus answer Alt and their underlined letters.
    addItem(mnuFil, "mnuFilLoadGl", tr("&Load dictionary"), &Form1::Command1_Click);
    addItem(mnuFil, "mnuFilSaveStih", tr("&Save verses"), &Form1::mnuFilSaveStih_Click);
    mnuFil->addSeparator()->setObjectName(QStringLiteral("mnuNull1"));
    addItem(mnuFil, "mnuFilCustPoem", tr("&Verse parameters"), &Form1::mnuFilCustPoem_Click);
    mnuFil->addSeparator()->setObjectName(QStringLiteral("mnuNull2"));
    addItem(mnuFil, "mnuFilExit", tr("E&xit"), &Form1::mnuFilExit_Click);

    QMenu* mnuStih = menuBar()->addMenu(tr("&Verse"));
    mnuStih->setObjectName(QStringLiteral("mnuStih"));
    addItem(mnuStih, "mnuSthCustom", tr("&User"), &Form1::mnuSthCustom_Click);
    addItem(mnuStih, "mnuSthRubai", tr("&Rubai"), &Form1::Command5_Click);
    addItem(mnuStih, "mnuSthLimerick", tr("&Limerick"), &Form1::Command6_Click);
    addItem(mnuStih, "mnuStandard", tr("&Common"), &Form1::Command4_Click);
    addItem(mnuStih, "mnuSthPoem", tr("&Poem"), &Form1::mnuSthPoem_Click);

    // Read by every stanza command and the poem as the items stand when it starts.
    createSettingsMenu();

    // The poet's tools, on the dictionary loaded.
    QMenu* mnuTool = menuBar()->addMenu(tr("&Tools"));
    mnuTool->setObjectName(QStringLiteral("mnuTool"));
    addItem(mnuTool, "mnuToolRhymes", tr("Find &rhymes\u2026"), &Form1::mnuToolRhymes_Click);
    addItem(mnuTool, "mnuToolCheck", tr("Check &metre"), &Form1::mnuToolCheck_Click);

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    addItem(mnuHelp, "mnuHelpAbout", tr("&About stihoplet"), &Form1::mnuHelpAbout_Click);
    // Added without addItem, which takes member functions of Form1: this slot belongs to the
    // application object.
    QAction* aboutQt = mnuHelp->addAction(tr("About &Qt"));
    aboutQt->setObjectName(QStringLiteral("mnuHelpAboutQt"));
    connect(aboutQt, &QAction::triggered, qApp, &QApplication::aboutQt);
}

void Form1::mnuHelpAbout_Click() {
    QMessageBox::about(
        this, tr("About stihoplet"),
        tr("<p><b>stihoplet %1</b></p>"
           "<p>Writes random Russian verse from a dictionary you keep as a plain text file: "
           "lines of a given number of syllables with their stresses on the beats of a metre, "
           "rhymed by identical endings from the stressed vowel on.</p>"
           "<p>The default dictionary, cool.txt, is made from the Russian stress lexicon of the "
           "Festival speech synthesiser's Russian voice (the Debian package festvox-ru), "
           "&copy; 2005 Nickolay V. Shmyrev, with one-syllable words from Debian's Russian "
           "spelling dictionary (hunspell-ru), the list of words with \u0451 of eyo-kernel, and "
           "OpenCorpora's morphology to leave out proper names; the file NOTICE gives their "
           "licences in full, with what was changed.</p>"
           "<p>Grammatical lines reads the grammar of the words from grammar.tsv, made from "
           "the morphological dictionaries of OpenCorpora (opencorpora.org), licensed under "
           "CC BY-SA 3.0.</p>"
           "<p>stihoplet is free software: you may share and change it under the GNU General "
           "Public License, version 3 or later.</p>"
           "<p>How to use each window, the dictionary format and where files go: "
           "<tt>man stihoplet</tt> and the manual, share/doc/stihoplet/manual.md where the "
           "program is installed.</p>")
            .arg(QStringLiteral(STIHOPLET_VERSION)));
}

verse::StanzaWindow& Form1::stanzaWindow() { return *textBox_; }

// The seed comes from the time of day, so runs started at different moments draw different verse.
// The program folder becomes the current one, so a file name typed without a path is looked for
// there.
void Form1::Form_Load() {
    services_.random.seed(services_.clock.nanosecondsSinceMidnight());
    QDir::setCurrent(services_.programFolder);
    textBox_->setCaption(verse::Caption::notLoaded());
}

bool Form1::dictionaryLoaded() const {
    // The caption as last set (during a poem the title may lag behind it),
    // and a word list to read: a vocabulary exists only after a load that
    // found at least one entry.
    return textBox_->dictionaryLoaded() && vocabulary_.exists();
}

void Form1::Command1_Click() {
    // Set again for each load, since the current folder belongs to the whole process and may have
    // changed since Form_Load. An answer of "cool" then means cool.txt in the program folder.
    QDir::setCurrent(services_.programFolder);
    const std::optional<QString> answer = services_.prompter.ask(
        this, tr("Enter dictionary file (without extension)"), QStringLiteral("cool"));
    // Cancel changes nothing and says nothing, while an empty answer goes on and is reported as a
    // failed load.
    if (!answer) return;
    const QString name = *answer + QStringLiteral(".txt");

    // Kept because the caption changes to loaded before the load is tried; a failure puts this one
    // back if an earlier word list is still there.
    const verse::Caption captionBefore = textBox_->caption();
    textBox_->setCaption(verse::Caption::loaded());

    QString failure;
    lexicon::LoadResult result;
    if (answer->isEmpty()) {
        failure = tr("No file name was typed.");
    } else {
        // Replaced in place when the load succeeds: a composition running
        // below this command reads the new list through its reference.
        result = prosody::loadVocabulary(edge::filePath(name), vocabulary_);
        if (!result.ok()) failure = edge::fileErrorText(result.error);
    }
    if (failure.isEmpty()) {
        // The index was built from the old word list and must go before the rhyme window
        // refreshes, since its lookup calls spellings(), which then builds a new one. The word
        // classes are reloaded before the refresh too, because the same lookup passes them on.
        spellings_.reset();
        loadWordClasses();
        if (rhymes_) rhymes_->refresh();
        // Lines left out do not undo the load: the rest of the dictionary is in use, and the user
        // is told how many are missing and the first character that caused it.
        if (result.entriesDropped > 0) {
            services_.notifier.tell(this,
                                    tr("The dictionary \"%1\" is written in UTF-8. %2 of its lines "
                                       "hold characters that Windows-1251 cannot store and were "
                                       "left out, the first of them %3.")
                                        .arg(name)
                                        .arg(result.entriesDropped)
                                        .arg(edge::describeCharacter(result.firstDropped)));
        }
        return;
    }
    // The word list is as it was; so is the caption, unless there is no list.
    textBox_->setCaption(vocabulary_.exists() ? captionBefore : verse::Caption::notLoaded());
    services_.notifier.tell(this,
                            tr("Could not load the dictionary \"%1\": %2").arg(name, failure));
}

void Form1::Command2_Click() {
    if (!dictionaryLoaded()) return;
    const lexicon::Glossary& glossary = vocabulary_.glossary();
    // The word is drawn first and FindRifm then draws from the same source, so a given state of
    // the generator leads to one particular pair.
    const std::size_t index = prosody::scaledIndex(
        services_.random.draw(), static_cast<std::size_t>(glossary.GlossaryLast()));
    const std::string word(glossary[static_cast<std::int32_t>(index)]);
    const std::string rhyme(vocabulary_.FindRifm(word, services_.random));
    // A word without a rhyme is answered "Unexpected error", which is the
    // core's text, in the language shown.
    const std::string shown = rhyme == prosody::kUnexpectedError
                                  ? edge::toWindows1251(edge::unexpectedErrorText())
                                  : rhyme;
    textBox_->setText(word + " - " + shown);
}

void Form1::Command3_Click() {
    // Both prompts come up, one after the other, whatever the first answer was.
    const std::optional<QString> name =
        services_.prompter.ask(this, tr("Enter dictionary"), QStringLiteral("cool"));
    const std::optional<QString> typed = services_.prompter.ask(this, tr("Enter word:"), QString());
    // Cancelling or leaving empty either prompt ends the command without a message, before a file
    // is touched.
    if (!name || name->isEmpty() || !typed || typed->isEmpty()) return;

    QDir::setCurrent(services_.programFolder);
    const QString file = *name + QStringLiteral(".txt");
    // The word list in memory stays as loaded: the new word counts from the next load.
    const lexicon::cp1251::Encoded word = lexicon::cp1251::fromUtf8(typed->toStdString());
    const lexicon::AddWordResult result =
        lexicon::addWordToFile(edge::filePath(file), word, services_.writer);
    if (result.ok()) return;
    // A missing dictionary has its own message, since the reasons below are about a word or a file
    // that exists.
    if (result.readError == lexicon::FileError::NoSuchFile) {
        services_.notifier.tell(
            this, tr("Could not add the word: there is no dictionary \"%1\".").arg(file));
        return;
    }
    // The first reason that applies is the one shown: characters the code page lacks, then a
    // failed write, then whatever else addWordToFile reports.
    const QString why = result.unmappable      ? edge::unmappableReason(tr("the word"), word)
                        : !result.written.ok() ? writeFailure(result.written)
                                               : edge::addWordText(result);
    services_.notifier.tell(
        this, tr("Could not add the word to the dictionary \"%1\": ").arg(file) + why);
}

void Form1::Command4_Click() { runStanza(verse::FixedForm::Common); }
void Form1::Command5_Click() { runStanza(verse::FixedForm::Rubai); }
void Form1::Command6_Click() { runStanza(verse::FixedForm::Limerick); }

// The three buttons and their Verse menu items meet here. Closing the window during the stanza
// ends it inside untilClosed, and the command returns normally.
void Form1::runStanza(verse::FixedForm form) {
    untilClosed([&] {
        verse::runFixedStanza(form, vocabulary_, services_.random, *textBox_, verseOptions_);
    });
}

void Form1::mnuFilSaveStih_Click() {
    const std::optional<QString> answer =
        services_.prompter.ask(this, tr("В какой файл?"), QStringLiteral("stih.txt"));
    // Cancel is a choice and passes in silence; an empty name gets a message, so that the user
    // does not take the verses for saved.
    if (!answer) return;
    if (answer->isEmpty()) {
        services_.notifier.tell(this, tr("The verses were not saved: no file name was typed."));
        return;
    }

    // The whole file is made in memory before the writer is called, so answering no to the
    // question below leaves a file of that name as it was.
    const lexicon::cp1251::Encoded file =
        verseFileOf(*Text1->document(), saveVersesUtf8_ ? verse::VerseEncoding::Utf8
                                                        : verse::VerseEncoding::Windows1251);
    // The bytes already hold "?" for each character listed as unmappable, so a yes needs no second
    // conversion. The question's wording follows the number of characters listed: one, or several.
    if (!file.complete()) {
        const QString question = file.unmappable.size() == 1
                                     ? tr("\n\nSave it with \"?\" in its place?")
                                     : tr("\n\nSave it with \"?\" in their place?");
        const QString why = edge::unmappableReason(tr("The text"), file);
        if (!services_.notifier.confirmSave(this, why + question)) return;
    }

    const lexicon::WriteResult written =
        services_.writer.write(edge::filePath(*answer), file.bytes);
    if (!written.ok()) {
        services_.notifier.tell(
            this,
            tr("Could not save the verses to \"%1\": %2").arg(*answer, writeFailure(written)));
    }
}

void Form1::mnuFilCustPoem_Click() {
    // Cleared before the dialog opens; a true left from an earlier Cancel would otherwise keep
    // this opening from going on to its stanza.
    scheme_->SchemeCancelled = false;
    {
        // The dialog gets the form's own scheme by reference, so the stanza started below uses
        // what was edited. The inner block destroys the dialog before that stanza starts.
        Form5 form5(
            *scheme_,
            {services_.prompter, services_.notifier, services_.writer, services_.programFolder},
            this);
        form5.exec();
    }
    // Start! and the close box both go on to a stanza; only Cancel does not.
    if (!scheme_->SchemeCancelled) mnuSthCustom_Click();
}

// Goes through closeEvent, as the close box does, so a running composition is ended the same way.
void Form1::mnuFilExit_Click() { close(); }

void Form1::mnuSthCustom_Click() {
    untilClosed([&] {
        verse::runCustomStanza(*scheme_, vocabulary_, services_.random, *textBox_, verseOptions_);
    });
}

void Form1::mnuSthPoem_Click() {
    // Made on the first opening and then only hidden, so the chosen form and
    // the count are there again next time.
    if (!poem_) poem_ = new Form6(this);
    // The dialog outlives exec(), so its count and form can still be read once it has closed. A
    // result other than Accepted ends the command without a poem.
    if (poem_->exec() != QDialog::Accepted) return;
    // readNumber takes Windows-1251 bytes, so the typed text is converted first.
    const double count = scheme::readNumber(edge::toWindows1251(poem_->countText()));
    untilClosed([&] {
        verse::runPoem(poem_->form(), count, vocabulary_, services_.random, *textBox_,
                       verseOptions_);
    });
}

void Form1::closeEvent(QCloseEvent* event) {
    // Ends the program at once: every composition still running notices at
    // its next yield and gives up.
    closing_ = true;
    event->accept();
    // Closing this window alone would leave the program running while another of its windows, such
    // as Find rhymes, is still open.
    QCoreApplication::quit();
}

// Built at first need and kept until Command1_Click resets it after a load. Do not hold the
// reference across a load: the index it points to is destroyed then.
const scansion::SpellingIndex& Form1::spellings() {
    if (!spellings_) spellings_ = std::make_unique<scansion::SpellingIndex>(vocabulary_.glossary());
    return *spellings_;
}

void Form1::mnuToolRhymes_Click() {
    if (!rhymes_) {
        // Called for each search, so it sees the present dictionary and Close rhymes setting; that
        // is why a refresh() is enough after either changes. nullopt tells the window that there
        // is no dictionary, as distinct from a search that finds nothing.
        auto lookup = [this](const std::string& typed) -> std::optional<scansion::RhymeLookup> {
            if (!dictionaryLoaded()) return std::nullopt;
            return scansion::findRhymes(
                typed, vocabulary_, spellings(),
                {.closeOnly = verseOptions_.closeRhymes, .wordClasses = &wordClasses_});
        };
        auto insert = [this](const QString& word) {
            // A space keeps the word apart from letters on either side.
            const QTextCursor cursor = Text1->textCursor();
            const QString block = cursor.block().text();
            const int at = cursor.positionInBlock();
            const bool letterBefore = !cursor.hasSelection() && at > 0 && block[at - 1].isLetter();
            // selectionEnd() counts from the start of the document, so the block's own position is
            // taken off: in a block starting at 100, a selection ending at 108 gives 8, the
            // character just after it. A selection that ends in a later block gives an index past
            // this one's text, and the bounds test below then answers false.
            const int after =
                cursor.hasSelection() ? cursor.selectionEnd() - cursor.block().position() : at;
            const bool letterAfter = after < block.size() && block[after].isLetter();
            // With the cursor between the letters of "ab" both tests hold, and the word goes in
            // with a space on each side. insertPlainText also replaces a selection.
            Text1->insertPlainText((letterBefore ? QStringLiteral(" ") : QString()) + word +
                                   (letterAfter ? QStringLiteral(" ") : QString()));
            // Gives the keyboard back to the text box, so the user can go on typing after the
            // inserted word.
            activateWindow();
            Text1->setFocus();
        };
        rhymes_ = new RhymeWindow(lookup, insert, this);
    }
    // The window is made once and used again, so raise and activateWindow are there to bring
    // forward one that is already open behind others.
    rhymes_->refresh();
    rhymes_->show();
    rhymes_->raise();
    rhymes_->activateWindow();
}

void Form1::mnuToolCheck_Click() {
    if (!dictionaryLoaded()) {
        services_.notifier.tell(this, tr("No dictionary is loaded: load one to check the metre."));
        return;
    }
    // One MetreMarks serves every check, so the connection to the report made below stays good
    // from one check to the next.
    if (!marks_) marks_ = new MetreMarks(*Text1);
    std::vector<std::string> labels;
    for (std::int16_t i = 1; i <= scheme_->StrCount; ++i)
        labels.push_back(scheme_->StrParams[i].Rifma);
    // The dictionary test above must come first: spellings() builds its index from the glossary
    // when there is none yet.
    const scansion::VerseCheck check =
        scansion::checkVerse(marks_->lines(), vocabulary_, spellings(), labels);
    marks_->show(check);
    if (!checkReport_) {
        checkReport_ = new QPlainTextEdit(this);
        // As a window of its own it can be moved apart from the form, yet it stays the form's
        // child and is destroyed with it.
        checkReport_->setWindowFlag(Qt::Window);
        checkReport_->setObjectName(QStringLiteral("CheckReport"));
        checkReport_->setWindowTitle(tr("Check metre"));
        checkReport_->setReadOnly(true);
        checkReport_->setLineWrapMode(QPlainTextEdit::NoWrap);
        checkReport_->resize(560, 300);
        // Connected where the report is made, so checking again does not add a second connection.
        // Once the marks are cleared the old notes no longer fit the text, and this line takes
        // their place.
        connect(marks_, &MetreMarks::cleared, checkReport_, [this] {
            checkReport_->setPlainText(
                tr("The text has changed: Tools > Check metre checks it again."));
        });
    }
    QStringList report;
    for (const auto& stanza : check.stanzas)
        for (const auto& line : stanza.lines)
            report << tr("Line %1: %2").arg(line.index + 1).arg(lineNote(stanza, line));
    checkReport_->setPlainText(report.isEmpty() ? tr("The text box holds no verse lines.")
                                                : report.join(u'\n'));
    checkReport_->show();
    checkReport_->raise();
}

}  // namespace ui
