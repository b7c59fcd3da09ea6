// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files and counts far larger than anyone types: each loads or runs to its
// end with bounded work, and the program stays usable.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lexicon/dictionary_file.h"
#include "prosody/random_source.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_state.h"
#include "support/cp1251_literal.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"
#include "verse/fixed_stanza.h"
#include "verse/line_composer.h"

namespace {

using testing_support::PrintTo;

using testing_support::cp;
using testing_support::TempDir;

// Binary mode keeps each CR LF exactly as given on every platform. The ASSERT ends only this
// helper, so a failed write is recorded while the calling test runs on.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// A million made-up words of 1 to 4 syllables, each stressed on its first
// syllable, built from their number so that their endings differ widely.
std::string millionLines() {
    // cp gives one byte per letter, so size() counts letters (19 here, 10 vowels below) and an
    // index picks a whole letter.
    const std::string consonants = cp("бвгдзклмнпрстфхцчшщ");
    const std::string vowels = cp("аеиоуыэюяё");
    std::string bytes;
    // The longest entry takes 11 bytes: four syllables of two, the mark and CR LF. The million
    // therefore fits without a reallocation.
    bytes.reserve(12'000'000);
    for (std::uint32_t i = 0; i < 1'000'000; ++i) {
        // The number is read as mixed digits, base 19 for a consonant and base 10 for a vowel,
        // lowest first. For i = 5 there are two syllables and the entry is "к!аба". Short words
        // repeat: 0 and 380 both give "б!а".
        std::uint32_t digits = i;
        const int syllables = 1 + static_cast<int>(i % 4);
        for (int s = 0; s < syllables; ++s) {
            bytes += consonants[digits % consonants.size()];
            digits /= static_cast<std::uint32_t>(consonants.size());
            if (s == 0) bytes += '!';
            bytes += vowels[digits % vowels.size()];
            digits /= static_cast<std::uint32_t>(vowels.size());
        }
        bytes += "\r\n";
    }
    return bytes;
}

TEST(BigDictionary, AMillionLinesLoadAndGiveALine) {
    // The bytes as the loader hands them on, made in memory.
    lexicon::Glossary list = lexicon::parseDictionary(millionLines());
    // Repeated words count too, so the size equals the number of lines. It is checked here because
    // the next line moves the list away.
    ASSERT_EQ(list.size(), 1'000'000u);
    const prosody::Vocabulary vocabulary(std::move(list));
    prosody::SystemRandom random;
    random.seed(11);
    int yields = 0;
    const verse::Composer composer{vocabulary, random, [&yields] { ++yields; }};
    // Trochee: stresses on syllables 1, 3, 5 and 7 of 8.
    std::string rhyme;
    // With 0 as the fourth argument the line is free and leaves its last word in rhyme. The -1
    // call below needs that word, so the order matters.
    const verse::LineOutcome free = verse::WriteStr(8, 2, 1, 0, rhyme, composer);
    ASSERT_TRUE(free.built) << static_cast<int>(free.fault);
    EXPECT_EQ(prosody::Slogs(free.line), 8);
    EXPECT_EQ(rhyme, free.lastWord);
    const verse::LineOutcome rhymed = verse::WriteStr(8, 2, 1, -1, rhyme, composer);
    ASSERT_TRUE(rhymed.built) << static_cast<int>(rhymed.fault);
    EXPECT_EQ(prosody::Slogs(rhymed.line), 8);
    // The counter runs on across both calls, hence the outer factor of 2.
    EXPECT_LE(yields, 2 * (2 * (verse::kMaxStartOvers + 1) + verse::kMaxRedivisions + 1));
}

struct LongLineCase {
    std::string name;
    std::string line;        // about a megabyte, Windows-1251
    std::string otherLines;  // after it, each ending in CR LF
};

class LongLine : public ::testing::TestWithParam<LongLineCase> {};

// The Test command: a random entry and a rhyme for it.
TEST_P(LongLine, LoadsAndFindsRhymes) {
    TempDir folder;
    const auto path = folder / "long.txt";
    writeFile(path, GetParam().line + "\r\n" + GetParam().otherLines);
    lexicon::LoadResult loaded = lexicon::loadDictionary(path);
    ASSERT_TRUE(loaded.ok()) << lexicon::errorName(loaded.error);
    // The whole megabyte must come back as entry 0, uncut. This has to precede the move into the
    // vocabulary.
    ASSERT_EQ(loaded.glossary[0], GetParam().line);
    const prosody::Vocabulary vocabulary(std::move(loaded.glossary));
    const lexicon::Glossary& list = vocabulary.glossary();

    prosody::SystemRandom random;
    random.seed(3);
    // Eight draws from a list of one to three entries. With NoVowel the long line is the sole
    // entry, so each draw tests it.
    for (int k = 0; k < 8; ++k) {
        const auto index =
            prosody::scaledIndex(random.draw(), static_cast<std::size_t>(list.GlossaryLast()));
        const std::string word(list[static_cast<std::int32_t>(index)]);
        const std::string_view rhyme = vocabulary.FindRifm(word, random);
        ASSERT_FALSE(rhyme.empty()) << "a word rhymes at least with itself";
        EXPECT_EQ(prosody::rhymeTail(rhyme), prosody::rhymeTail(word));
    }
    // The long line as a rhyme word: far too long for a line, refused with a reason.
    std::string Rifma = GetParam().line;
    const verse::Composer composer{vocabulary, random, {}};
    const verse::LineOutcome outcome = verse::WriteStr(8, 2, 1, -1, Rifma, composer);
    if (!outcome.built) {
        EXPECT_NE(outcome.fault, verse::LineFault::None);
    }
    // Holds whether or not the line was built: a rhymed call must leave the caller's word as it
    // was.
    EXPECT_EQ(Rifma, GetParam().line);
}

// Appends whole pieces, so the result may pass the asked size: "тра" up to 1,048,576 bytes gives
// 1,048,578. The piece must not be empty, or the loop would never end.
std::string repeated(const std::string& piece, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + piece.size());
    while (out.size() < bytes) out += piece;
    return out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, LongLine,
    ::testing::ValuesIn(std::vector<LongLineCase>{
        {"VowelsPastTheSyllableCount", repeated(cp("ма"), 1 << 20) + cp("!а"), cp("ма!ма") + "\r\n"},
        {"StressedAtTheStart", cp("!а") + repeated(cp("ла"), 1 << 20), cp("ко!т") + "\r\n"},
        {"NoStressMark", repeated(cp("тра"), 1 << 20), cp("тра") + "\r\n" + cp("и!") + "\r\n"},
        {"NoVowel", repeated(cp("тк!"), 1 << 20), ""},
        {"OneMarkAtTheEnd", repeated(cp("т"), 1 << 20) + "!", cp("о!") + "\r\n"},
        {"SharesItsEndingWithAShortWord", repeated(cp("ро"), 1 << 20) + cp("!за"), cp("бере!за") + "\r\n"},
    }),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(BigScheme, TwentyThousandRecordsLoadTheFirstThousand) {
    TempDir folder;
    const auto path = folder / "big.sch";
    std::string bytes;
    for (int r = 0; r < 20'000; ++r) {
        const auto slog = static_cast<std::uint16_t>(1 + r % 12);
        // Low byte first: 5 is written as 05 00.
        bytes += static_cast<char>(slog & 0xFF);
        bytes += static_cast<char>(slog >> 8);
        // The explicit length keeps the zero bytes, at the first of which a plain literal would be
        // cut.
        bytes += std::string("\x02\x00\x01\x00", 4);
        bytes += "a    ";
        bytes += std::string("\xFF\xFF", 2);
    }
    // Each record is 2 + 4 + 5 + 2 = 13 bytes. A mismatch with the loader's size would shift every
    // later record.
    ASSERT_EQ(bytes.size(), 20'000 * scheme::kRecordSize);
    writeFile(path, bytes);

    auto module = std::make_unique<scheme::Module1>();
    const scheme::LoadSchemeResult result = scheme::LoadScheme(*module, path);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.recordsLeftOut, 19'000u);
    ASSERT_EQ(module->StrCount, scheme::kCapacity);
    for (int i = 1; i <= scheme::kCapacity; ++i) {
        ASSERT_EQ(module->StrParams[i].Slog, 1 + (i - 1) % 12) << "line " << i;
        ASSERT_EQ(module->StrParams[i].Rifmed, scheme::kTrue) << "line " << i;
    }
}

}  // namespace
