// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared by the verse tests: dictionaries built from UTF-8 words, a fake
// main window that records what a command does to it, and a reader of the
// stanzas a command appended.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_state.h"
#include "support/cp1251_literal.h"
#include "support/scripted_random.h"
#include "support/table_rows.h"
#include "support/vocabulary_of.h"
#include "verse/fixed_stanza.h"
#include "verse/stanza_window.h"

namespace verse_testing {

using testing_support::cp;
using testing_support::utf8;

using testing_support::vocabularyOf;

// Entries of one to five syllables, each "и" once per syllable with single
// spaces between and the stress mark after the last vowel, so no mark counts:
// every line prints as "и" once per syllable whatever the draws, and no free
// line ends in a word too long for the line that rhymes with it, so every
// line is built at its first try.
inline const std::vector<std::string> kAllPrintAsI = {"и!", "и и!", "и и и!", "и и и и!",
                                                      "и и и и и!"};

// The draw that makes ⌊r × count⌋ pick `index`.
inline float pick(int index, int count) {
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
}

// A caption as the protocol spells it in English ("Thinking... 25%"), so that
// the tables read as the captions do.
inline std::string spelled(const verse::Caption& caption) {
    switch (caption.kind) {
        case verse::Caption::Kind::NotLoaded:
            return "Dictionary isn't loaded";
        case verse::Caption::Kind::Loaded:
            return "Ready!";
        case verse::Caption::Kind::Thinking:
            return "Thinking... " + std::to_string(caption.percent) + "%";
        case verse::Caption::Kind::Ready:
            break;
    }
    return "Ready";
}

// A main window without a screen: the caption, the text box, every caption
// set, every message shown and every yield, with an optional action run at
// each yield (another command, a dictionary load, closing the program).
class FakeWindow final : public verse::StanzaWindow {
public:
    explicit FakeWindow(verse::Caption caption = verse::Caption::loaded()) : caption_(caption) {}

    verse::Caption caption() const override { return caption_; }
    void setCaption(verse::Caption caption) override {
        caption_ = caption;
        captions.push_back(spelled(caption));
        if (batchDepth == 0) ++changesOutsideBatch;
    }
    std::string text() const override { return text_; }
    void setText(const std::string& text) override {
        text_ = text;
        if (batchDepth == 0) ++changesOutsideBatch;
    }
    std::size_t textLength() const override { return text_.size() + extraLength; }
    void appendText(const std::string& text) override {
        text_ += text;
        if (batchDepth == 0) ++changesOutsideBatch;
    }
    void batchBegins() override {
        ++batchDepth;
        ++batchesBegun;
    }
    void batchEnds() override { --batchDepth; }
    void yieldToEvents() override {
        ++yields;
        if (onYield) onYield();
    }
    void showFailure(const verse::Failure& failure) override { failures.push_back(failure); }

    // The caption last set, as the protocol spells it.
    std::string spelledCaption() const { return spelled(caption_); }

    std::vector<std::string> captions;  // as the protocol spells them
    std::vector<verse::Failure> failures;
    int yields = 0;
    // Batches open now, batches begun, and changes of the caption or the text
    // made while no batch was open.
    int batchDepth = 0;
    int batchesBegun = 0;
    int changesOutsideBatch = 0;
    std::function<void()> onYield;
    // Added to the length the text box reports, to stand for a box that is
    // nearly full without filling it.
    std::size_t extraLength = 0;

private:
    verse::Caption caption_;
    std::string text_;
};

// A line's failure as a command reports it: the fault, the line's syllables
// and, for a rhymed line, its rhyme word (UTF-8, without stress marks).
inline verse::Failure lineFailed(verse::LineFault fault, std::int16_t syllables,
                                 std::optional<std::string> rhyme = std::nullopt) {
    verse::Failure failure;
    failure.fault = fault;
    failure.syllables = syllables;
    if (rhyme) {
        failure.rhymed = true;
        failure.rhyme = cp(*rhyme);
    }
    return failure;
}

// The same, told by the command of a fixed form.
inline verse::Failure inForm(verse::FixedForm form, verse::Failure failure) {
    failure.form = form;
    return failure;
}

// The same, told of line `line` (from 1) of a scheme of `lines`.
inline verse::Failure atSchemeLine(std::size_t line, std::size_t lines, verse::Failure failure) {
    failure.line = line;
    failure.lines = lines;
    return failure;
}

inline std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + separator.size());
    }
}

// One line of a scheme as the editor's Add takes it.
struct SchemeLine {
    int Slog, Ritm, Sdvig;
    std::string label;  // UTF-8, padded on the way in
};

// A scheme held as the window holds it, its lines added and grouped as the
// editor's Add and Start! do.
inline std::unique_ptr<scheme::Module1> schemeOf(const std::vector<SchemeLine>& lines,
                                                 bool group = true) {
    auto module = std::make_unique<scheme::Module1>();
    for (const SchemeLine& line : lines) {
        scheme::StrParam param;
        param.Slog = static_cast<std::int16_t>(line.Slog);
        param.Ritm = static_cast<std::int16_t>(line.Ritm);
        param.Sdvig = static_cast<std::int16_t>(line.Sdvig);
        param.Rifma = scheme::padLabel(cp(line.label));
        EXPECT_TRUE(scheme::addLine(*module, param));
    }
    if (group) scheme::GroupRifms(*module);
    return module;
}

// The stanzas of a text box, each as its lines, after whatever stood before
// the first separator (returned in `before`).
inline std::vector<std::vector<std::string>> stanzasIn(const std::string& text,
                                                       std::string* before = nullptr) {
    const std::string separator = "\r\n" + std::string(verse::kSeparatorLine) + "\r\n";
    std::vector<std::string> parts = split(text, separator);
    if (before) *before = parts.front();
    std::vector<std::vector<std::string>> stanzas;
    for (std::size_t i = 1; i < parts.size(); ++i) stanzas.push_back(split(parts[i], "\r\n"));
    return stanzas;
}

}  // namespace verse_testing

namespace verse {

// A failure in a test's report: its fields.
inline void PrintTo(const Failure& failure, std::ostream* out) {
    *out << "{kind " << static_cast<int>(failure.kind) << ", form "
         << (failure.form ? static_cast<int>(*failure.form) : -1) << ", line " << failure.line
         << " of " << failure.lines << ", fault " << static_cast<int>(failure.fault) << ", "
         << failure.syllables << " syllables, " << (failure.rhymed ? "rhymed with \"" : "free \"")
         << testing_support::utf8(failure.rhyme) << "\", natural lines " << failure.naturalLines
         << ", stanzas written "
         << (failure.stanzasWritten ? static_cast<long long>(*failure.stanzasWritten) : -1LL)
         << "}";
}

}  // namespace verse
