// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/rhyme_rules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "prosody/syllables.h"

namespace verse {
namespace {

// Whether `word` ends with `end`, both read without their stress marks.
bool endsWithUnmarked(std::string_view word, std::string_view end) {
    std::size_t w = word.size();
    std::size_t e = end.size();
    for (;;) {
        while (w > 0 && word[w - 1] == prosody::kStressMark) --w;
        while (e > 0 && end[e - 1] == prosody::kStressMark) --e;
        if (e == 0) return true;
        if (w == 0 || word[w - 1] != end[e - 1]) return false;
        --w;
        --e;
    }
}

// The letters `a` and `b` share at their ends, stress marks passed over.
std::size_t sharedEnding(std::string_view a, std::string_view b) {
    std::size_t i = a.size();
    std::size_t j = b.size();
    std::size_t shared = 0;
    for (;;) {
        while (i > 0 && a[i - 1] == prosody::kStressMark) --i;
        while (j > 0 && b[j - 1] == prosody::kStressMark) --j;
        if (i == 0 || j == 0 || a[i - 1] != b[j - 1]) return shared;
        --i;
        --j;
        ++shared;
    }
}

bool hasLetters(std::string_view word) {
    return word.find_first_not_of(prosody::kStressMark) != std::string_view::npos;
}

// The letter just before the last stress mark of `word`, other marks passed
// over; -1 when there is none.
int onsetOf(std::string_view word) {
    std::size_t at = word.rfind(prosody::kStressMark);
    if (at == std::string_view::npos) return -1;
    while (at > 0 && word[at - 1] == prosody::kStressMark) --at;
    return at == 0 ? -1 : static_cast<unsigned char>(word[at - 1]);
}

// sameWordEnding for two words of one rhyme tail told from their leads
// alone. Both end in the tail, so one ends with the other, or they share
// the stem sameWordEnding asks for, exactly when their leads agree up to
// the shorter of them, or over the `stem` letters the stem takes beyond the
// tail (at most RhymeLead::kLeadLetters).
bool sameLeadEnding(const prosody::RhymeLead& a, const prosody::RhymeLead& b, std::size_t stem) {
    const std::size_t n = std::min<std::size_t>({a.count, b.count, stem});
    const std::uint64_t mask = n == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * n);
    return ((a.letters ^ b.letters) & mask) == 0;
}

// The letters the stem of sameWordEnding takes beyond a rhyme tail of
// `tailLetters` letters.
std::size_t stemBeyond(std::size_t tailLetters) {
    return std::max<std::size_t>(tailLetters + 2, 6) - tailLetters;
}

}  // namespace

bool sameWordEnding(std::string_view a, std::string_view b) {
    if (endsWithUnmarked(a, b) || endsWithUnmarked(b, a)) return true;
    // Two letters shared before the rhyme's tail, six in all, are a stem
    // the words share (старшеклассников / первоклассников), where a rich
    // rhyme shares one letter (рука / мука) or a short ending (коса / полоса).
    const std::string tail = prosody::Unsign(prosody::rhymeTail(a));
    return sharedEnding(a, b) >= tail.size() + stemBeyond(tail.size());
}

bool freshRhyme(std::string_view word, std::string_view Rifma,
                std::span<const std::string> groupEnds) {
    const auto clashes = [word](std::string_view end) {
        return hasLetters(end) && sameWordEnding(word, end);
    };
    if (clashes(Rifma)) return false;
    for (const std::string& end : groupEnds) {
        if (clashes(end)) return false;
    }
    return true;
}

CloseRhyme::CloseRhyme(std::string_view word) {
    const std::string_view tail = prosody::Aftersign(word, prosody::kStressMark);
    // A tail without a vowel (or none at all) is no usable stress mark.
    if (prosody::Slogs(tail) == 0) return;
    applies_ = true;
    tailSize_ = tail.size();
    open_ = tail.size() == 1;
    onset_ = onsetOf(word);
}

bool CloseRhyme::close(std::string_view rhyme) const {
    // A rhyme whose tail equals the word's is marked exactly when it is more
    // than the tail: the word itself written without a mark is not.
    if (rhyme.size() <= tailSize_) return false;
    return !open_ || onsetOf(rhyme) == onset_;
}

bool freshRhymesFor(std::string_view word, int wanted, bool close,
                    const prosody::Vocabulary& vocabulary) {
    const auto candidates = vocabulary.rhymeCandidates(word);
    if (candidates.size() > prosody::kRhymeCapacity) return false;
    const CloseRhyme closeness(word);
    const bool closeOnly = close && closeness.applies();
    // A crowded tail: the same walk over the candidates' leads.
    const auto leads = vocabulary.rhymeLeads(word);
    const std::size_t stem = stemBeyond(prosody::Unsign(prosody::rhymeTail(word)).size());
    if (!leads.empty() && hasLetters(word) && stem <= prosody::RhymeLead::kLeadLetters) {
        const prosody::RhymeLead own = prosody::rhymeLeadOf(word);
        std::vector<prosody::RhymeLead> kept;
        for (const prosody::RhymeLead& lead : leads) {
            if (closeOnly && !closeness.closeLead(lead)) continue;
            if (sameLeadEnding(lead, own, stem)) continue;
            bool apart = true;
            for (const prosody::RhymeLead& other : kept)
                apart = apart && !sameLeadEnding(lead, other, stem);
            if (!apart) continue;
            if (static_cast<int>(kept.size()) + 1 >= wanted) return true;
            kept.push_back(lead);
        }
        return false;
    }
    std::vector<std::string_view> found;
    for (const auto entry : candidates) {
        const std::string_view rhyme = vocabulary.glossary()[entry];
        if (closeOnly && !closeness.close(rhyme)) continue;
        if (!freshRhyme(rhyme, word, {})) continue;
        bool apart = true;
        for (const std::string_view other : found) {
            apart = apart && !sameWordEnding(rhyme, other);
        }
        if (!apart) continue;
        if (static_cast<int>(found.size()) + 1 >= wanted) return true;
        found.push_back(rhyme);
    }
    return false;
}

}  // namespace verse
