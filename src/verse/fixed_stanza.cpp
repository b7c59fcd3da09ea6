// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/fixed_stanza.h"

#include <array>
#include <cstdint>

#include "verse/line_composer.h"

namespace verse {
namespace {

constexpr std::int16_t kFree = 0;
constexpr std::int16_t kRhymed = -1;

// The common stanza: 9, 8, 9, 8 syllables in a two-syllable foot, ABAB.
constexpr std::array<StanzaLine, 4> kCommonLines = {{
    {9, 2, 0, kFree, kRhymeA},
    {8, 2, 0, kFree, kRhymeB},
    {9, 2, 0, kRhymed, kRhymeA},
    {8, 2, 0, kRhymed, kRhymeB},
}};

// The rubai: 12, 12, 13, 12 syllables in a three-syllable foot, AABA; the
// free third line's last word goes to B, which no later line reads.
constexpr std::array<StanzaLine, 4> kRubaiLines = {{
    {12, 3, 0, kFree, kRhymeA},
    {12, 3, 0, kRhymed, kRhymeA},
    {13, 3, 0, kFree, kRhymeB},
    {12, 3, 0, kRhymed, kRhymeA},
}};

// The limerick: 11, 11, 6, 6, 11 syllables in a three-syllable foot, AABBA.
constexpr std::array<StanzaLine, 5> kLimerickLines = {{
    {11, 3, 0, kFree, kRhymeA},
    {11, 3, 0, kRhymed, kRhymeA},
    {6, 3, 0, kFree, kRhymeB},
    {6, 3, 0, kRhymed, kRhymeB},
    {11, 3, 0, kRhymed, kRhymeA},
}};

}  // namespace

FormPlan planOf(FixedForm form) {
    switch (form) {
        case FixedForm::Common:
            return {"common stanza", kCommonLines};
        case FixedForm::Rubai:
            return {"rubai", kRubaiLines};
        case FixedForm::Limerick:
            break;
    }
    return {"limerick", kLimerickLines};
}

std::optional<Failure> writeFixedStanza(FixedForm form, const prosody::Vocabulary& vocabulary,
                                        prosody::RandomSource& random, StanzaWindow& window,
                                        VerseOptions options) {
    if (!window.dictionaryLoaded()) return std::nullopt;

    const FormPlan plan = planOf(form);
    // Rhyme words A and B belong to this run alone.
    std::array<std::string, 2> rhymeWords;
    const StanzaOutcome outcome =
        writeStanza(plan.lines, rhymeWords, vocabulary, random, window, options);
    if (outcome.built) return std::nullopt;
    Failure failure = lineFailure(outcome.failure);
    failure.form = form;
    return failure;
}

bool runFixedStanza(FixedForm form, const prosody::Vocabulary& vocabulary,
                    prosody::RandomSource& random, StanzaWindow& window, VerseOptions options) {
    const std::optional<Failure> failure =
        writeFixedStanza(form, vocabulary, random, window, options);
    if (failure) window.showFailure(*failure);
    return !failure;
}

}  // namespace verse
