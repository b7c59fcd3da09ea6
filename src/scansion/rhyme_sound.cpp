// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scansion/rhyme_sound.h"

#include <array>
#include <unordered_set>
#include <utility>

#include "lexicon/cp1251.h"
#include "prosody/syllables.h"

namespace scansion {

namespace {

std::string cp(std::string_view utf8) { return lexicon::cp1251::fromUtf8(utf8).bytes; }

unsigned char byte(char c) { return static_cast<unsigned char>(c); }

// The letters' sounds, read once from their Russian spellings.
struct Letters {
    std::array<char, 256> stressed{};    // a stressed vowel's sound; 0: no vowel
    std::array<char, 256> unstressed{};  // an unstressed vowel's sound
    std::array<char, 256> partner{};     // an obstruent's partner in voicing; 0: none
    std::array<bool, 256> voiced{};      // б в г д ж з
    std::array<bool, 256> voiceless{};   // п ф к т ш с х ц ч щ
    std::array<bool, 256> iotated{};     // я е ё ю: after a vowel or a sign they begin with й
    char soft = 0;
    char hard = 0;
    char yot = 0;
    char v = 0;  // в, voiced but voicing nothing before it
    // Spellings and how they sound, the longer first where one holds another.
    std::vector<std::pair<std::string, std::string>> clusters;

    Letters() {
        const auto classOf = [](std::array<char, 256>& table, std::string_view letters,
                                std::string_view sound) {
            for (const char c : cp(letters)) table[byte(c)] = cp(sound)[0];
        };
        classOf(stressed, "аяАЯ", "а");
        classOf(stressed, "оёОЁ", "о");
        classOf(stressed, "уюУЮ", "у");
        classOf(stressed, "эеЭЕ", "э");
        classOf(stressed, "ыиЫИ", "и");
        classOf(unstressed, "аоы", "а");
        classOf(unstressed, "еияэ", "и");
        classOf(unstressed, "ую", "у");
        classOf(unstressed, "ё", "о");
        const std::string voicedLetters = cp("бвгджз");
        const std::string voicelessLetters = cp("пфктшс");
        for (std::size_t i = 0; i < voicedLetters.size(); ++i) {
            partner[byte(voicedLetters[i])] = voicelessLetters[i];
            partner[byte(voicelessLetters[i])] = voicedLetters[i];
            voiced[byte(voicedLetters[i])] = true;
        }
        for (const char c : cp("пфктшсхцчщ")) voiceless[byte(c)] = true;
        for (const char c : cp("яеёю")) iotated[byte(c)] = true;
        soft = cp("ь")[0];
        hard = cp("ъ")[0];
        yot = cp("й")[0];
        v = cp("в")[0];
        for (const auto& [spelled, heard] : {std::pair{"вств", "ств"},
                                             {"нтск", "нск"},
                                             {"стн", "сн"},
                                             {"здн", "зн"},
                                             {"рдц", "рц"},
                                             {"лнц", "нц"},
                                             {"ндш", "нш"},
                                             {"стл", "сл"},
                                             {"тьс", "ц"},
                                             {"тс", "ц"},
                                             {"дс", "ц"},
                                             {"дц", "ц"},
                                             {"сч", "щ"},
                                             {"зч", "щ"},
                                             {"жч", "щ"},
                                             {"сш", "ш"},
                                             {"зш", "ш"},
                                             {"сж", "ж"},
                                             {"зж", "ж"}})
            clusters.emplace_back(cp(spelled), cp(heard));
    }

    bool vowel(char c) const { return stressed[byte(c)] != 0; }
    bool consonant(char c) const { return !vowel(c) && c != soft && c != hard; }
};

const Letters& letters() {
    static const Letters table;
    return table;
}

// The word's letters in lower case without marks, and where its stressed
// vowel stands; npos when it has no usable mark.
std::pair<std::string, std::size_t> stressedLetters(std::string_view form) {
    const std::size_t mark = form.rfind(prosody::kStressMark);
    std::string plain;
    std::size_t stressed = std::string::npos;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] == prosody::kStressMark) continue;
        if (stressed == std::string::npos && mark != std::string_view::npos && i > mark &&
            prosody::isVowel(byte(form[i])))
            stressed = plain.size();
        plain += form[i];
    }
    return {plain, stressed};
}

// The tail after its stressed vowel with silent letters and doubled
// consonants taken out, the vowel kept as written.
std::string simplified(std::string_view tail) {
    const Letters& l = letters();
    std::string out(tail.substr(0, 1));
    for (std::size_t i = 1; i < tail.size();) {
        bool replaced = false;
        for (const auto& [spelled, heard] : l.clusters) {
            if (tail.substr(i).starts_with(spelled)) {
                out += heard;
                i += spelled.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        if (!(l.consonant(tail[i]) && out.back() == tail[i])) out += tail[i];
        ++i;
    }
    return out;
}

// The sound of a tail (its first letter the stressed vowel).
std::string heard(std::string_view tail) {
    const Letters& l = letters();
    const std::string spelled = simplified(tail);
    std::string sound;
    for (std::size_t i = 0; i < spelled.size(); ++i) {
        const char c = spelled[i];
        if (c == l.hard) continue;
        if (l.vowel(c)) {
            sound += i == 0 ? l.stressed[byte(c)] : l.unstressed[byte(c)];
        } else {
            sound += c;
        }
    }
    // Voicing, from the end: an obstruent takes the voice of the one after
    // it (в gives none), and at the end it is voiceless.
    enum class Next { End, Voiceless, Voiced, Other } next = Next::End;
    for (std::size_t k = sound.size(); k-- > 0;) {
        char& c = sound[k];
        if (c == l.soft) continue;
        if (l.voiced[byte(c)] && (next == Next::End || next == Next::Voiceless)) {
            c = l.partner[byte(c)];
        } else if (l.voiceless[byte(c)] && l.partner[byte(c)] != 0 && next == Next::Voiced) {
            c = l.partner[byte(c)];
        }
        if (l.voiceless[byte(c)]) {
            next = Next::Voiceless;
        } else if (l.voiced[byte(c)] && c != l.v) {
            next = Next::Voiced;
        } else {
            next = Next::Other;
        }
    }
    return sound;
}

// The consonant sound before an open tail's vowel: the consonant, or й
// where я, е, ё, ю begin a syllable.
std::string onsetOf(const std::string& plain, std::size_t stressed) {
    const Letters& l = letters();
    const bool iotated = l.iotated[byte(plain[stressed])];
    if (stressed == 0) return iotated ? std::string(1, l.yot) : std::string();
    const char before = plain[stressed - 1];
    if (before == l.soft || before == l.hard) return std::string(1, l.yot);
    if (l.vowel(before)) return iotated ? std::string(1, l.yot) : std::string();
    return std::string(1, before);
}

int vowelsIn(std::string_view sound) {
    int vowels = 0;
    for (const char c : sound) vowels += letters().vowel(c) ? 1 : 0;
    return vowels;
}

}  // namespace

RhymeSound rhymeSoundOf(std::string_view form) {
    const auto [plain, stressed] = stressedLetters(form);
    if (stressed == std::string::npos) return {plain, plain};
    const std::string tail = plain.substr(stressed);
    const std::string sound = heard(tail);
    if (tail.size() == 1) {
        const std::string open = onsetOf(plain, stressed) + sound;
        return {open, open};
    }
    std::string inexact;
    for (const char c : sound)
        if (c != letters().soft) inexact += c;
    if (vowelsIn(inexact) > 1)
        while (!inexact.empty() && !letters().vowel(inexact.back())) inexact.pop_back();
    return {sound, inexact};
}

std::vector<std::string> tailsSoundingLike(std::string_view form, bool inexact) {
    const Letters& l = letters();
    const auto [plain, stressed] = stressedLetters(form);
    if (stressed == std::string::npos) return {};
    const std::string tail = plain.substr(stressed);

    std::vector<std::string> seeds = {tail};
    if (inexact && vowelsIn(tail) > 1) {
        std::string bare;
        for (const char c : tail)
            if (c != l.soft) bare += c;
        std::string open = bare;
        while (!open.empty() && !l.vowel(open.back())) open.pop_back();
        for (std::string seed : {bare, open, open + l.yot})
            if (seed != tail) seeds.push_back(std::move(seed));
    }

    // Each seed with up to three letters spelled another way that may sound
    // the same: a vowel of its class, an obstruent's partner, a silent or
    // doubled letter put in or taken out.
    constexpr int kChanges = 3;
    constexpr std::size_t kMost = 512;
    std::vector<std::string> tails;
    std::unordered_set<std::string> seen;
    const auto spell = [&](auto&& self, const std::string& from, std::size_t at, std::string done,
                           int changes) -> void {
        if (tails.size() >= kMost) return;
        if (at >= from.size()) {
            if (seen.insert(done).second) tails.push_back(std::move(done));
            return;
        }
        const char c = from[at];
        self(self, from, at + 1, done + c, changes);
        if (changes == kChanges) return;
        const auto& sounds = at == 0 ? l.stressed : l.unstressed;
        if (l.vowel(c)) {
            for (int other = 0; other < 256; ++other) {
                // Small letters only: 0xB8 is ё, 0xE0 to 0xFF а to я.
                if (other != byte(c) && (other == 0xB8 || other >= 0xE0) &&
                    sounds[byte(c)] == sounds[static_cast<std::size_t>(other)])
                    self(self, from, at + 1, done + static_cast<char>(other), changes + 1);
            }
            return;
        }
        if (at == 0) return;
        if (l.partner[byte(c)] != 0)
            self(self, from, at + 1, done + l.partner[byte(c)], changes + 1);
        if (l.consonant(c) && c != l.yot) {
            if (at + 1 < from.size() && from[at + 1] == c)
                self(self, from, at + 2, done + c, changes + 1);
            else
                self(self, from, at + 1, done + c + c, changes + 1);
        }
        const std::string_view rest = std::string_view(from).substr(at);
        for (const auto& [spelled, sound] : l.clusters) {
            if (rest.starts_with(spelled))
                self(self, from, at + spelled.size(), done + sound, changes + 1);
            if (rest.starts_with(sound))
                self(self, from, at + sound.size(), done + spelled, changes + 1);
        }
    };
    for (const std::string& seed : seeds) spell(spell, seed, 0, std::string(), 0);
    return tails;
}

}  // namespace scansion
