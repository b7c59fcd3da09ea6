// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scansion/rhyme_finder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <span>
#include <unordered_set>

#include "prosody/syllables.h"
#include "scansion/rhyme_sound.h"
#include "scansion/text_words.h"
#include "verse/rhyme_rules.h"

namespace scansion {

namespace {

// Whether `word` has a stress mark before a vowel: one it can rhyme by.
bool hasUsableStress(std::string_view word) {
    return prosody::NumOfUd(word) <= prosody::Slogs(word);
}

// How `rhyme` rhymes with `word`, whose close rhymes `closeness` tells;
// `otherWords()` tells, only for words that end alike, whether the grammar
// makes them different parts of speech.
template <typename OtherWords>
RhymeKind kindOf(std::string_view word, const verse::CloseRhyme& closeness, std::string_view rhyme,
                 const OtherWords& otherWords) {
    if (verse::sameWordEnding(word, rhyme) && !otherWords()) return RhymeKind::SameRoot;
    return closeness.close(rhyme) ? RhymeKind::Close : RhymeKind::Loose;
}

// The parts of speech of `readings`, one bit each; 0 when there are none.
std::uint32_t partsOf(std::span<const verse::Reading> readings) {
    std::uint32_t parts = 0;
    for (const verse::Reading& reading : readings) {
        if (reading.part >= 'A' && reading.part <= 'Z') parts |= 1u << (reading.part - 'A');
    }
    return parts;
}

// A typed word's stressed forms: its own mark, else the dictionary's
// entries of that spelling, else the only vowel of a monosyllable or the ё.
std::vector<std::string> stressingsOf(const std::string& word,
                                      const prosody::Vocabulary& vocabulary,
                                      const SpellingIndex& spellings) {
    if (hasUsableStress(word)) return {word};
    // A typed ё is the stressed vowel: entries spelled with е there are
    // other words (п!олет is not пол!ёт).
    const bool typedYo = word.find('\xB8') != std::string::npos;
    std::vector<std::string> forms;
    for (const std::int32_t entry : spellings.entriesSpelled(word)) {
        const std::string form = toLower(vocabulary.glossary()[entry]);
        if (typedYo && prosody::Unsign(form) != word) continue;
        if (hasUsableStress(form) && std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(form);
    }
    if (!forms.empty()) return forms;
    const std::string plain = prosody::Unsign(word);
    std::size_t vowel = std::string::npos;
    if (prosody::Slogs(plain) == 1) {
        vowel = static_cast<std::size_t>(
            std::find_if(plain.begin(), plain.end(),
                         [](char c) { return prosody::isVowel(static_cast<unsigned char>(c)); }) -
            plain.begin());
    } else {
        vowel = plain.find('\xB8');  // ё is always stressed
    }
    if (vowel == std::string::npos) return {};
    return {plain.substr(0, vowel) + prosody::kStressMark + plain.substr(vowel)};
}

}  // namespace

RhymeKind rhymeKindOf(std::string_view word, std::string_view rhyme) {
    return kindOf(word, verse::CloseRhyme(word), rhyme, [] { return false; });
}

RhymeLookup findRhymes(std::string_view typed, const prosody::Vocabulary& vocabulary,
                       const SpellingIndex& spellings, const RhymeChoice& choice) {
    RhymeLookup lookup;
    const std::vector<TextWord> words = wordsOf(typed);
    if (words.empty()) {
        const bool blank = std::all_of(typed.begin(), typed.end(), [](char c) {
            return std::isspace(static_cast<unsigned char>(c)) ||
                   std::ispunct(static_cast<unsigned char>(c));
        });
        lookup.status = blank ? RhymeLookup::Status::NoWord : RhymeLookup::Status::NotRussian;
        return lookup;
    }
    if (words.size() > 1) {
        lookup.status = RhymeLookup::Status::SeveralWords;
        return lookup;
    }
    if (prosody::Slogs(words.front().lower) == 0) {
        lookup.status = RhymeLookup::Status::NoVowel;
        return lookup;
    }
    const std::string word = words.front().lower;
    lookup.stressings = stressingsOf(word, vocabulary, spellings);
    if (lookup.stressings.empty()) {
        lookup.status = RhymeLookup::Status::NeedsStressMark;
        return lookup;
    }
    lookup.status = RhymeLookup::Status::Found;
    const std::string plain = prosody::Unsign(word);
    const int ownSyllables = prosody::Slogs(plain);
    const std::string ownKey = spellingKey(plain);
    // The typed word's parts of speech, those of every entry of its spelling.
    std::uint32_t ownParts = 0;
    if (choice.wordClasses) {
        for (const std::int32_t entry : spellings.entriesSpelled(plain))
            ownParts |= partsOf(choice.wordClasses->readingsOf(entry));
    }
    const auto otherWords = [&](std::int32_t entry) {
        if (ownParts == 0) return false;
        const std::uint32_t parts = partsOf(choice.wordClasses->readingsOf(entry));
        return parts != 0 && (parts & ownParts) == 0;
    };
    // Views of the list's entries, which outlive the lookup.
    std::unordered_set<std::string_view> seen;
    // A candidate of a tail that begins with a vowel has a usable stress mark
    // exactly when it is longer than the tail: without one, its tail would
    // be the whole word.
    const auto take = [&](std::string_view candidate, std::string_view tail) {
        return candidate.size() > tail.size() && spellingKey(candidate) != ownKey &&
               !seen.contains(candidate);
    };
    for (const std::string& form : lookup.stressings) {
        const verse::CloseRhyme closeness(form);
        const std::string_view tail = prosody::rhymeTail(form);
        for (const std::int32_t entry : vocabulary.rhymeCandidates(form)) {
            const std::string_view candidate = vocabulary.glossary()[entry];
            if (!take(candidate, tail)) continue;
            const RhymeKind kind =
                kindOf(form, closeness, candidate, [&] { return otherWords(entry); });
            if (choice.closeOnly && kind == RhymeKind::Loose) continue;
            seen.insert(candidate);
            const prosody::WordUse use = vocabulary.use(entry);
            lookup.rhymes.push_back(
                {std::string(candidate), prosody::Slogs(candidate), kind, use.level, use.uses});
        }
    }
    // Then the words whose tails are spelled otherwise but sound alike, or
    // nearly.
    for (const std::string& form : lookup.stressings) {
        const RhymeSound target = rhymeSoundOf(form);
        const std::string_view ownTail = prosody::rhymeTail(form);
        for (const std::string& tail : tailsSoundingLike(form, true)) {
            if (tail == ownTail) continue;
            for (const std::int32_t entry :
                 vocabulary.rhymeCandidates(std::string(1, prosody::kStressMark) + tail)) {
                const std::string_view candidate = vocabulary.glossary()[entry];
                if (!take(candidate, tail)) continue;
                const RhymeSound sound = rhymeSoundOf(toLower(candidate));
                RhymeKind kind = RhymeKind::BySound;
                if (sound.exact != target.exact) {
                    if (sound.inexact != target.inexact) continue;
                    kind = RhymeKind::Inexact;
                }
                seen.insert(candidate);
                const prosody::WordUse use = vocabulary.use(entry);
                lookup.rhymes.push_back(
                    {std::string(candidate), prosody::Slogs(candidate), kind, use.level, use.uses});
            }
        }
    }
    // Ranked by one number each, the kind, how often the word is used, its
    // level and the syllables packed into it; two words alike in all of them
    // by their spelling. The entries are distinct, so the order is total.
    struct Ranked {
        std::uint64_t key;
        std::uint32_t at;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(lookup.rhymes.size());
    for (std::size_t i = 0; i < lookup.rhymes.size(); ++i) {
        const Rhyme& rhyme = lookup.rhymes[i];
        const auto syllables = static_cast<std::uint64_t>(std::min<int>(rhyme.syllables, 255));
        const auto distance =
            static_cast<std::uint64_t>(std::min(std::abs(rhyme.syllables - ownSyllables), 255));
        std::uint64_t key =
            static_cast<std::uint64_t>(rhyme.kind) << 56 | distance << 8 | syllables;
        if (choice.commonFirst) {
            key |= static_cast<std::uint64_t>(~rhyme.uses) << 24 |
                   static_cast<std::uint64_t>(prosody::kMostCommon - rhyme.commonness) << 16;
        }
        ranked.push_back({key, static_cast<std::uint32_t>(i)});
    }
    std::sort(ranked.begin(), ranked.end(), [&](const Ranked& x, const Ranked& y) {
        if (x.key != y.key) return x.key < y.key;
        return lookup.rhymes[x.at].entry < lookup.rhymes[y.at].entry;
    });
    std::vector<Rhyme> ordered;
    ordered.reserve(ranked.size());
    for (const Ranked& r : ranked) ordered.push_back(std::move(lookup.rhymes[r.at]));
    lookup.rhymes = std::move(ordered);
    return lookup;
}

}  // namespace scansion
