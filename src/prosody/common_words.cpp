// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prosody/common_words.h"

#include <array>
#include <charconv>
#include <string>
#include <system_error>

#include "lexicon/cp1251.h"
#include "prosody/syllables.h"

namespace prosody {

namespace embedded {
// The pieces are joined with nothing between them before being read, so a piece may end in the
// middle of a line or of a UTF-8 character.
extern const std::string_view kCommonWords[];
extern const std::size_t kCommonWordsPieces;
}  // namespace embedded

namespace {

constexpr char kYo = '\xB8';
constexpr char kYe = '\xE5';
// Longer words are not listed; a longer entry is rare.
constexpr std::size_t kLongestWord = 64;

// The low bits of the result pick the slot where a probe starts and the top byte becomes the tag,
// so words that meet in one stretch of the table still mostly differ in tag.
std::uint64_t hashOf(std::string_view key) {
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    return hash;
}

std::uint8_t tagOf(std::uint64_t hash) { return static_cast<std::uint8_t>(hash >> 56); }

}  // namespace

CommonWords::CommonWords(std::string_view utf8Text) {
    std::size_t lines = 0;
    // A last line without its LF is not counted here; the + 1 below makes room for it. With 12
    // line ends the table needs 12 + 4 + 1 = 17 slots and gets 32.
    for (const char c : utf8Text) lines += c == '\n';
    std::size_t capacity = 16;
    // At most three quarters full, so that a probe for a missing word ends soon.
    while (capacity < lines + lines / 3 + 1) capacity *= 2;
    slots_.resize(capacity);
    // The text must be whole and folded before the first insert: slots hold offsets into words_,
    // and insert compares keys with those bytes. Folding swaps one byte for one, so no offset
    // moves.
    words_ = lexicon::cp1251::fromUtf8(utf8Text).bytes;
    for (char& c : words_) {
        if (c == kYo) c = kYe;
    }
    const std::string_view text = words_;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        const std::size_t lineStart = at;
        at = end + 1;
        // The shortest entry is a level, a space and one byte. A "#" line fails here because '#'
        // sorts below '0'.
        if (line.size() < 3 || line[1] != ' ' || line[0] < '0' ||
            line[0] > static_cast<char>('0' + kMostCommon)) {
            continue;
        }
        std::string_view word = line.substr(2);
        std::uint32_t uses = 0;
        if (const std::size_t space = word.find(' '); space != std::string_view::npos) {
            const std::string_view count = word.substr(space + 1);
            word = word.substr(0, space);
            const auto [end, error] =
                std::from_chars(count.data(), count.data() + count.size(), uses);
            // The whole rest of the line must be a number that fits 32 bits: "12x", an empty count
            // or an overflow drops the line, word included.
            if (error != std::errc() || end != count.data() + count.size()) continue;
        }
        if (word.empty() || word.size() > kLongestWord) continue;
        Slot* slot = insert(word);
        // A length of 0 means insert found no such word, so the slot is claimed now; left
        // unclaimed, the next insert could take it too.
        if (slot->length == 0) {
            slot->offset = static_cast<std::uint32_t>(lineStart + 2);
            slot->length = static_cast<std::uint16_t>(word.size());
            ++size_;
        }
        const auto level = static_cast<std::uint8_t>(line[0] - '0');
        // Level and count are raised separately: "1 дом 50" and "3 дом 2" together give level 3
        // and 50 uses.
        if (level > slot->level) slot->level = level;
        if (uses > slot->uses) slot->uses = uses;
    }
}

CommonWords::Slot* CommonWords::insert(std::string_view key) {
    const std::uint64_t hash = hashOf(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.length == 0) {
            slot.tag = tagOf(hash);
            return &slot;
        }
        if (std::string_view(words_).substr(slot.offset, slot.length) == key) return &slot;
    }
}

// Nothing is ever removed, so the first empty slot on the probe proves the word absent. The table
// keeps empty slots, which is also what ends the loop.
const CommonWords::Slot* CommonWords::find(std::string_view key) const {
    const std::uint64_t hash = hashOf(key);
    const std::uint8_t tag = tagOf(hash);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.length == 0) return nullptr;
        if (slot.tag == tag && slot.length == key.size() &&
            std::string_view(words_).substr(slot.offset, slot.length) == key) {
            return &slot;
        }
    }
}

const CommonWords::Slot* CommonWords::slotOf(std::string_view entry) const {
    std::array<char, kLongestWord> key{};
    std::size_t length = 0;
    for (const char c : entry) {
        if (c == kStressMark) continue;
        // Marks are skipped before this check and do not count towards the limit. A longer key
        // cannot be in the table, as the constructor refuses such words.
        if (length == key.size()) return nullptr;
        key[length++] = c == kYo ? kYe : c;
    }
    return find(std::string_view(key.data(), length));
}

WordUse CommonWords::use(std::string_view entry) const {
    const Slot* slot = slotOf(entry);
    return slot ? WordUse{slot->level, slot->uses} : WordUse{};
}

const CommonWords& programCommonWords() {
    // Built once, even when several threads ask first at the same time; the joined text is let go
    // afterwards, since the list keeps its own converted copy.
    static const CommonWords list = [] {
        std::string text;
        for (std::size_t i = 0; i < embedded::kCommonWordsPieces; ++i) {
            text += embedded::kCommonWords[i];
        }
        return CommonWords(text);
    }();
    return list;
}

WordUse useOf(std::string_view entry) { return programCommonWords().use(entry); }

std::uint8_t drawingLevel(WordUse use) {
    if (use.level >= kMostCommon || use.uses >= kOftenUsed) return kMostCommon;
    // Level 0 is left alone, so the subtraction cannot wrap: level 2 with no uses gives 1, level 2
    // with 4 uses stays 2, and level 1 with 12 uses has already returned 3.
    if (use.uses == 0 && use.level > 0) return static_cast<std::uint8_t>(use.level - 1);
    return use.level;
}

}  // namespace prosody
