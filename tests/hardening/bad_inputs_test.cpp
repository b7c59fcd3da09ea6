// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs a user can give by mistake: a missing or empty dictionary, a file
// of binary garbage, a metre with no feet or a line with no syllables. Each
// is answered with a reason, never with a crash or an endless search.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "constant_random.h"
#include "lexicon/cp1251.h"
#include "lexicon/dictionary_encoding.h"
#include "lexicon/dictionary_file.h"
#include "lexicon/files/text_file.h"
#include "prosody/random_source.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_state.h"
#include "support/cp1251_literal.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"
#include "verse/custom_stanza.h"
#include "verse/fixed_stanza.h"
#include "verse/line_composer.h"
#include "verse/poem.h"
#include "verse/verse_fixtures.h"

namespace {

using testing_support::PrintTo;

using testing_support::cp;
using testing_support::TempDir;
using verse_testing::FakeWindow;

const auto kRowName = [](const auto& info) { return info.param.name; };

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

TEST(BadDictionary, AMissingFileIsReportedAndLoadsNothing) {
    TempDir folder;
    const lexicon::LoadResult loaded = lexicon::loadDictionary(folder / "nothing-here.txt");
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.glossary.empty());
    EXPECT_EQ(loaded.error, lexicon::FileError::NoSuchFile);
}

TEST(BadDictionary, AnEmptyFileIsReportedAndLoadsNothing) {
    TempDir folder;
    writeFile(folder / "empty.txt", "");
    const lexicon::LoadResult loaded = lexicon::loadDictionary(folder / "empty.txt");
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.glossary.empty());
    EXPECT_EQ(loaded.error, lexicon::FileError::NoLines);
}

struct GarbageCase {
    std::string name;
    std::uint32_t seed;
    std::size_t bytes;
    int lowestByte;  // the garbage's bytes lie in lowestByte..255
};

class Garbage : public ::testing::TestWithParam<GarbageCase> {
protected:
    std::string garbage() const {
        std::mt19937 engine(GetParam().seed);
        std::uniform_int_distribution<int> byte(GetParam().lowestByte, 255);
        std::string bytes(GetParam().bytes, '\0');
        for (char& c : bytes) c = static_cast<char>(byte(engine));
        // A stress mark first: a file with none is no dictionary.
        if (!bytes.empty()) bytes.front() = '!';
        return bytes;
    }
};

// Every line of any bytes is an entry; the list ends at the first line
// ending in "@", or at the end of the file. Lines end at CR (LF after it
// going with it), or at LF in bytes without a CR.
std::size_t linesUpToTheMarker(const std::string& bytes) {
    const bool lf = bytes.find('\r') == std::string::npos;
    const char ending = lf ? '\n' : '\r';
    std::size_t lines = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t cr = bytes.find(ending, at);
        const std::size_t end = cr == std::string::npos ? bytes.size() : cr;
        ++lines;
        if (end > at && bytes[end - 1] == '@') break;
        at = cr == std::string::npos ? bytes.size() : cr + 1;
        if (!lf && cr != std::string::npos && at < bytes.size() && bytes[at] == '\n') ++at;
    }
    return lines;
}

TEST_P(Garbage, LoadsAsADictionaryAndWritesStanzasOrSaysWhyNot) {
    TempDir folder;
    const std::string bytes = garbage();
    writeFile(folder / "garbage.txt", bytes);
    lexicon::LoadResult loaded = lexicon::loadDictionary(folder / "garbage.txt");
    ASSERT_TRUE(loaded.ok()) << lexicon::errorName(loaded.error);
    if (!loaded.utf8) {
        EXPECT_EQ(loaded.glossary.size(), linesUpToTheMarker(bytes));
    }

    const prosody::Vocabulary vocabulary(std::move(loaded.glossary));
    prosody::SystemRandom random;
    random.seed(GetParam().seed);
    for (const verse::FixedForm kind :
         {verse::FixedForm::Common, verse::FixedForm::Rubai, verse::FixedForm::Limerick}) {
        FakeWindow window;
        const auto written = verse::runPoem(kind, 2, vocabulary, random, window);
        if (written == 2) {
            EXPECT_TRUE(window.failures.empty())
                << ::testing::PrintToString(window.failures.front());
            EXPECT_EQ(verse_testing::stanzasIn(window.text()).size(), 2u);
        } else {
            ASSERT_EQ(window.failures.size(), 1u) << "a stanza not written is told once";
            EXPECT_EQ(window.failures[0].stanzasWritten, written);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, Garbage,
    ::testing::ValuesIn(std::vector<GarbageCase>{
        {"AnyBytes", 1, 64 * 1024, 0},
        {"AnyBytesAgain", 2, 64 * 1024, 0},
        {"HighBytesOnly", 3, 64 * 1024, 0x80},  // Cyrillic letters and vowels, no line ends
        {"Short", 4, 16, 0},
    }),
    kRowName);
// clang-format on

TEST(BadDictionary, AUtf8FileLoadsAsItsWindows1251Twin) {
    TempDir folder;
    writeFile(folder / "utf8.txt", "ма!ма\r\nра!ма\r\nко!т😀\r\n");
    writeFile(folder / "cp.txt", cp("ма!ма\r\nра!ма\r\n"));
    const lexicon::LoadResult utf8 = lexicon::loadDictionary(folder / "utf8.txt");
    const lexicon::LoadResult plain = lexicon::loadDictionary(folder / "cp.txt");
    ASSERT_TRUE(utf8.ok());
    ASSERT_TRUE(plain.ok());
    EXPECT_TRUE(utf8.utf8);
    EXPECT_EQ(utf8.entriesDropped, 1u) << "the line with a character Windows-1251 lacks";
    EXPECT_EQ(utf8.firstDropped, U'😀');
    ASSERT_EQ(utf8.glossary.size(), plain.glossary.size());
    for (std::int32_t i = 0; i <= plain.glossary.GlossaryLast(); ++i)
        EXPECT_EQ(utf8.glossary[i], plain.glossary[i]);
}

struct MetreCase {
    std::string name;
    std::int16_t Slog;
    std::int16_t Ritm;
    std::int16_t Sdvig;
    std::int16_t Rifmed;
    verse::LineFault fault;
};

class RefusedMetre : public ::testing::TestWithParam<MetreCase> {};

// Refused before the search: no yield and no draw (the script of draws is
// empty, so a draw would throw).
TEST_P(RefusedMetre, IsRefusedAtOnceWithAReason) {
    const prosody::Vocabulary vocabulary = verse_testing::vocabularyOf({"ма!ма", "ра!ма", "ко!т"});
    hardening::ConstantRandom random(0.5f, false);
    int yields = 0;
    const verse::Composer composer{vocabulary, random, [&yields] { ++yields; }};
    std::string rhyme = cp("ма!ма");
    const verse::LineOutcome outcome = verse::WriteStr(
        GetParam().Slog, GetParam().Ritm, GetParam().Sdvig, GetParam().Rifmed, rhyme, composer);
    EXPECT_FALSE(outcome.built);
    EXPECT_EQ(outcome.fault, GetParam().fault);
    EXPECT_EQ(outcome.syllables, GetParam().Slog);
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(random.drawsMade(), 0u);
    EXPECT_EQ(rhyme, cp("ма!ма"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Metres, RefusedMetre,
    ::testing::ValuesIn(std::vector<MetreCase>{
        {"RitmZero", 8, 0, 0, 0, verse::LineFault::ZeroFoot},
        {"RitmZeroRhymed", 8, 0, 1, -1, verse::LineFault::ZeroFoot},
        {"SlogZero", 0, 2, 1, 0, verse::LineFault::NoSyllables},
        {"SlogNegative", -1, 2, 1, 0, verse::LineFault::NoSyllables},
        {"SlogMostNegative", -32768, 2, 1, -1, verse::LineFault::NoSyllables},
        {"SlogNegativeAndRitmZero", -5, 0, 0, 0, verse::LineFault::NoSyllables},
    }),
    kRowName);
// clang-format on

// The custom stanza with such a line in its scheme: one message naming the
// line, nothing appended, and the search never started.
TEST_P(RefusedMetre, StopsTheCustomStanzaWithOneMessage) {
    const prosody::Vocabulary vocabulary = verse_testing::vocabularyOf({"ма!ма", "ра!ма", "ко!т"});
    hardening::ConstantRandom random(0.5f, false);
    auto module = std::make_unique<scheme::Module1>();
    module->StrCount = 1;
    module->StrParams[1].Slog = GetParam().Slog;
    module->StrParams[1].Ritm = GetParam().Ritm;
    module->StrParams[1].Sdvig = GetParam().Sdvig;
    module->StrParams[1].Rifma = scheme::padLabel("a");
    FakeWindow window;
    verse::runCustomStanza(*module, vocabulary, random, window);
    EXPECT_EQ(window.text(), "");
    ASSERT_EQ(window.failures.size(), 1u);
    EXPECT_EQ(window.failures[0],
              verse_testing::atSchemeLine(
                  1, 1, verse_testing::lineFailed(GetParam().fault, GetParam().Slog)));
    EXPECT_EQ(window.yields, 0);
    EXPECT_EQ(random.drawsMade(), 0u);
}

struct SchemeSizeCase {
    std::string name;
    std::size_t bytes;
    int lines;
};

class SchemeSize : public ::testing::TestWithParam<SchemeSizeCase> {};

// A file of any length loads its whole records; a piece shorter than a
// record at its end is no line.
TEST_P(SchemeSize, LoadsTheWholeRecords) {
    TempDir folder;
    std::string bytes;
    for (std::size_t k = 0; k < GetParam().bytes; ++k)
        bytes += static_cast<char>(k % scheme::kRecordSize == 0 ? 8 : 0);
    writeFile(folder / "s.cfg", bytes);
    auto module = std::make_unique<scheme::Module1>();
    module->StrCount = 7;
    const scheme::LoadSchemeResult result = scheme::LoadScheme(*module, folder / "s.cfg");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.recordsLeftOut, 0u);
    ASSERT_EQ(module->StrCount, GetParam().lines);
    for (int i = 1; i <= GetParam().lines; ++i) EXPECT_EQ(module->StrParams[i].Slog, 8);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, SchemeSize,
    ::testing::ValuesIn(std::vector<SchemeSizeCase>{
        {"ThirtyEightBytes", 38, 2},
        {"ThirtyNineBytesAreThreeRecords", 39, 3},
        {"FortyBytes", 40, 3},
        {"TwelveBytes", 12, 0},
    }),
    kRowName);
// clang-format on

struct LabelCase {
    std::string name;
    std::string typed;  // UTF-8
    std::vector<char32_t> refused;
};

class UnmappableLabel : public ::testing::TestWithParam<LabelCase> {};

// A label is Windows-1251: a character outside it, an emoji included (one
// character, however many UTF-16 units or UTF-8 bytes it takes), is named
// once so the editor can refuse it.
TEST_P(UnmappableLabel, NamesEachCharacterOnce) {
    const lexicon::cp1251::Encoded label = lexicon::cp1251::fromUtf8(GetParam().typed);
    std::vector<char32_t> refused;
    for (const auto& u : label.unmappable) refused.push_back(u.codePoint);
    EXPECT_EQ(refused, GetParam().refused);
    EXPECT_EQ(scheme::padLabel(label.bytes).size(), scheme::kLabelLength);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Labels, UnmappableLabel,
    ::testing::ValuesIn(std::vector<LabelCase>{
        {"Emoji", "😀", {U'😀'}},
        {"EmojiAfterLetters", "аб😀", {U'😀'}},
        {"TwoEmoji", "😀🎉", {U'😀', U'🎉'}},
        {"FlagOfTwoCharacters", "🇷🇺", {U'\U0001F1F7', U'\U0001F1FA'}},
        {"EmojiWithVariationSelector", "❤️", {U'\u2764', U'\uFE0F'}},
        {"Cyrillic", "абвгд", {}},
    }),
    kRowName);
// clang-format on

}  // namespace
