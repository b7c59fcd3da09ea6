// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary reader on any bytes: both encodings' paths, the vocabulary
// built on the list, and a few word draws from it, the draws taken from the
// input itself.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "lexicon/dictionary_encoding.h"
#include "lexicon/dictionary_file.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"

namespace {

// Compares addresses and lengths, not text, so a word passes only if its view points into this
// list's own storage. An equal word held in another string or in a copied list fails. The scan is
// linear, one pass for each word checked.
bool inList(const lexicon::Glossary& list, std::string_view word) {
    for (std::int32_t i = 0; i <= list.GlossaryLast(); ++i) {
        if (list[i].data() == word.data() && list[i].size() == word.size()) return true;
    }
    return false;
}

void checkList(const lexicon::Glossary& list) {
    for (std::int32_t i = 0; i <= list.GlossaryLast(); ++i) {
        FUZZ_CHECK(list[i].find('\r') == std::string_view::npos, "an entry holds a line end");
        // Only the last entry may have ended in the marker, and it loses it.
        if (i < list.GlossaryLast()) {
            FUZZ_CHECK(list[i].empty() || list[i].back() != '@',
                       "an entry before the last marks the end");
        }
    }
}

void drawFrom(const lexicon::Glossary& glossary, std::string_view drawBytes) {
    const std::size_t entries = glossary.size();
    prosody::Vocabulary vocabulary{lexicon::Glossary(glossary)};
    FUZZ_CHECK(vocabulary.exists(), "a vocabulary of a list exists");
    FUZZ_CHECK(vocabulary.glossary().size() == entries, "the vocabulary keeps every entry");
    const lexicon::Glossary& list = vocabulary.glossary();

    fuzzing::BytesRandom random(drawBytes);
    for (std::int16_t slog = -1; slog <= 8; ++slog) {
        const auto before = random.draws();
        const std::string_view word = vocabulary.FindSlLen(slog, random);
        FUZZ_CHECK(random.draws() == before + 1, "FindSlLen draws once");
        if (!word.empty()) {
            FUZZ_CHECK(prosody::Slogs(word) == slog, "FindSlLen gives a word of its count");
            FUZZ_CHECK(inList(list, word), "FindSlLen gives an entry of the list");
        }
        // An empty line is an entry of no syllables, so only a count of 1 or
        // more tells a word found from none.
        if (!vocabulary.hasSyllableCount(slog))
            FUZZ_CHECK(word.empty(), "no word of a count the list lacks");
        if (slog >= 1 && vocabulary.hasSyllableCount(slog))
            FUZZ_CHECK(!word.empty(), "a word of a count the list has");
    }
    const std::int32_t last = list.GlossaryLast();
    for (int k = 0; k < 4 && last >= 0; ++k) {
        const std::int32_t at = static_cast<std::int32_t>(
            prosody::scaledIndex(random.draw(), static_cast<std::size_t>(last) + 1));
        const std::string asked(list[at]);
        const auto candidates = vocabulary.rhymeCandidates(asked);
        FUZZ_CHECK(!candidates.empty(), "a word rhymes with itself");
        const auto before = random.draws();
        const std::string_view rhyme = vocabulary.FindRifm(asked, random);
        if (candidates.size() > prosody::kRhymeCapacity) {
            FUZZ_CHECK(rhyme == prosody::kUnexpectedError, "too many rhymes give the error");
            FUZZ_CHECK(random.draws() == before, "the error takes no draw");
        } else {
            FUZZ_CHECK(random.draws() == before + 1, "FindRifm draws once");
            FUZZ_CHECK(inList(list, rhyme), "FindRifm gives an entry of the list");
            FUZZ_CHECK(prosody::rhymeTail(rhyme) == prosody::rhymeTail(asked),
                       "FindRifm gives a word of the same rhyme tail");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // drawBytes is a view into this string, which must outlive both drawFrom calls. The draws
    // start at size / 2: 5 bytes leave the last 3, enough for one draw before they repeat, and a
    // single byte serves as both list and draws.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The draws come from the input's end, so the list and the draws change together.
    const std::string_view drawBytes = std::string_view(bytes).substr(size / 2);

    // Parsed as it stands, whatever its encoding, so UTF-8 input goes through both paths.
    const lexicon::Glossary plain = lexicon::parseDictionary(bytes);
    checkList(plain);
    FUZZ_CHECK(plain.empty() == bytes.empty(), "a file with a byte has a line");
    drawFrom(plain, drawBytes);

    if (lexicon::isUtf8Dictionary(bytes)) {
        const lexicon::Transcoded transcoded = lexicon::transcodeUtf8Dictionary(bytes);
        const lexicon::Glossary list = lexicon::parseDictionary(transcoded.bytes);
        checkList(list);
        // Measured against the transcoded bytes, not the input, since dropped lines can leave less
        // text than came in.
        FUZZ_CHECK(list.empty() == transcoded.bytes.empty(), "the transcoded text has lines");
        FUZZ_CHECK(list.size() <= plain.size(), "transcoding adds no lines");
        if (transcoded.linesDropped == 0) {
            FUZZ_CHECK(transcoded.firstDropped == 0, "nothing dropped, nothing named");
        }
        // Each drawFrom call makes its own random source, so this list is drawn from the same
        // bytes, from their start.
        drawFrom(list, drawBytes);
    }
    return 0;
}
