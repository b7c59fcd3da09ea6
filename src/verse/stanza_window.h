#pragma once
// What a stanza command needs of the main window: its caption, its text box
// and a way to let the window process its events while a line is sought.
// The Qt main window implements it; tests use a plain fake.

#include <cstddef>
#include <string>
#include <string_view>

namespace verse {

// The main window's caption is the program's status line and its only record
// of whether a dictionary is loaded: every status text, and the one test
// that the commands needing a dictionary begin with.
inline constexpr std::string_view kNotLoadedCaption = "Dictionary isn't loaded";
inline constexpr std::string_view kLoadedCaption = "Ready!";
inline constexpr std::string_view kReadyCaption = "Ready";
// Followed by the share of a stanza's lines begun, "Thinking... 25%".
inline constexpr std::string_view kThinkingCaption = "Thinking... ";

// A dictionary counts as loaded unless the caption is exactly "Dictionary
// isn't loaded" (case and trailing spaces count).
inline bool dictionaryLoaded(std::string_view caption) { return caption != kNotLoadedCaption; }

// Thrown by StanzaWindow::yieldToEvents when the program is closing: every
// running composition, however deeply nested, is abandoned.
struct Abandoned {};

class StanzaWindow {
public:
    virtual ~StanzaWindow() = default;

    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // The gate of every command that needs a dictionary: whether the
    // caption, as the user reads it, is other than "Dictionary isn't
    // loaded" in that language. A window that shows the caption translated
    // compares it with the translated text.
    virtual bool dictionaryLoaded() const { return verse::dictionaryLoaded(caption()); }

    // The text box's whole text, Windows-1251, lines separated by CR LF.
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    // How many characters the text box holds, without copying them.
    virtual std::size_t textLength() const = 0;

    // Appends Windows-1251 text (CR LF line ends) to the end of the text box,
    // leaving what it holds untouched, characters outside Windows-1251 included.
    virtual void appendText(const std::string& text) = 0;

    // Lets pending window events run (other commands among them); throws
    // Abandoned when the window is closing.
    virtual void yieldToEvents() = 0;

    // Tells the user something went wrong (Windows-1251 text).
    virtual void showMessage(const std::string& message) = 0;

    // Whether stanzas reach this window with their stress marks; a text box
    // shows verse without them.
    virtual bool keepsStressMarks() const { return false; }

    // A batch of stanzas (a poem) begins and ends; the calls nest. Meanwhile
    // the window may show its caption less often than it is set, but
    // caption() always returns the last one set.
    virtual void batchBegins() {}
    virtual void batchEnds() {}
};

}  // namespace verse
