// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a stanza command needs of the main window: its caption, its text box
// and a way to let the window process its events while a line is sought.
// The Qt main window implements it; tests use a plain fake.

#include <cstddef>
#include <cstdint>
#include <string>

#include "verse/failure.h"

namespace verse {

// The main window's caption, its status line and its only record of
// whether a dictionary is loaded, as a value: what it says, not the words.
// The window writes the words (edge/verse_texts.h): "Dictionary isn't
// loaded", "Ready!", "Thinking... 25%", "Ready".
struct Caption {
    enum class Kind : std::uint8_t { NotLoaded, Loaded, Thinking, Ready };
    Kind kind = Kind::NotLoaded;
    int percent = 0;  // Thinking: the share of the stanza's lines begun

    static Caption notLoaded() { return {Kind::NotLoaded, 0}; }
    static Caption loaded() { return {Kind::Loaded, 0}; }
    static Caption thinking(int percent) { return {Kind::Thinking, percent}; }
    static Caption ready() { return {Kind::Ready, 0}; }
    bool operator==(const Caption&) const = default;
};

// Thrown by StanzaWindow::yieldToEvents when the program is closing: every
// running composition, however deeply nested, is abandoned.
struct Abandoned {};

class StanzaWindow {
public:
    virtual ~StanzaWindow() = default;

    virtual Caption caption() const = 0;
    virtual void setCaption(Caption caption) = 0;
    // The gate of every command that needs a dictionary: whether the
    // caption is other than "Dictionary isn't loaded".
    bool dictionaryLoaded() const { return caption().kind != Caption::Kind::NotLoaded; }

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

    // Tells the user what a command could not do.
    virtual void showFailure(const Failure& failure) = 0;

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
