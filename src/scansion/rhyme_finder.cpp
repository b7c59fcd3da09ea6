#include "scansion/rhyme_finder.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "prosody/syllables.h"
#include "scansion/text_words.h"
#include "verse/rhyme_rules.h"

namespace scansion {

namespace {

// Whether `word` has a stress mark before a vowel: one it can rhyme by.
bool hasUsableStress(std::string_view word) {
    return prosody::NumOfUd(word) <= prosody::Slogs(word);
}

// How `rhyme` rhymes with `word`, whose close rhymes `closeness` tells.
RhymeKind kindOf(std::string_view word, const verse::CloseRhyme& closeness,
                 std::string_view rhyme) {
    if (verse::sameWordEnding(word, rhyme)) return RhymeKind::SameRoot;
    return closeness.close(rhyme) ? RhymeKind::Close : RhymeKind::Loose;
}

// A typed word's stressed forms: its own mark, else the dictionary's
// entries of that spelling, else the only vowel of a monosyllable or the ё.
std::vector<std::string> stressingsOf(const std::string& word,
                                      const prosody::Vocabulary& vocabulary,
                                      const SpellingIndex& spellings) {
    if (hasUsableStress(word)) return {word};
    std::vector<std::string> forms;
    for (const std::int32_t entry : spellings.entriesSpelled(word)) {
        const std::string form = toLower(vocabulary.glossary()[entry]);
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
    return kindOf(word, verse::CloseRhyme(word), rhyme);
}

RhymeLookup findRhymes(std::string_view typed, const prosody::Vocabulary& vocabulary,
                       const SpellingIndex& spellings) {
    RhymeLookup lookup;
    const std::vector<TextWord> words = wordsOf(typed);
    if (words.size() != 1 || prosody::Slogs(words.front().lower) == 0) return lookup;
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
    std::set<std::string> seen;
    for (const std::string& form : lookup.stressings) {
        const verse::CloseRhyme closeness(form);
        for (const std::int32_t entry : vocabulary.rhymeCandidates(form)) {
            const std::string_view candidate = vocabulary.glossary()[entry];
            // A word written without a stress mark (от, на) carries no
            // stress of its own to rhyme with, whatever its letters.
            if (!hasUsableStress(candidate)) continue;
            if (spellingKey(candidate) == ownKey || !seen.insert(std::string(candidate)).second)
                continue;
            lookup.rhymes.push_back({std::string(candidate), prosody::Slogs(candidate),
                                     kindOf(form, closeness, candidate)});
        }
    }
    std::stable_sort(lookup.rhymes.begin(), lookup.rhymes.end(),
                     [&](const Rhyme& x, const Rhyme& y) {
                         if (x.kind != y.kind) return x.kind < y.kind;
                         const int dx = std::abs(x.syllables - ownSyllables);
                         const int dy = std::abs(y.syllables - ownSyllables);
                         if (dx != dy) return dx < dy;
                         if (x.syllables != y.syllables) return x.syllables < y.syllables;
                         return x.entry < y.entry;
                     });
    return lookup;
}

}  // namespace scansion
