// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/word_classes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <tuple>

#include "lexicon/files/text_file.h"
#include "prosody/syllables.h"

namespace verse {
namespace {

// Turns a grammar file into an index of glossary entries by word class, and tells whether two
// words agree. The constructor reads the file's numbered reading sets and spellings, gives
// glossary entries their set, separates same-spelled nouns by stress, then derives class keys and
// lays the members out in flat arrays. The separation has to come before the keys, because it
// changes which set an entry points to. Lookups go from classOf to shapes to entriesOf, while
// agree works on the readings that readingsOf returns.
constexpr std::string_view kParts = "NAYSVPIGDKXCRJM";
// The words that templates name as they are written, each its own class.
constexpr std::array<std::string_view, 4> kLiterals = {"\xE8", "\xED\xE5", "\xE0",
                                                       "\xED\xEE"};  // и, не, а, но

bool oneOf(char c, std::string_view allowed) { return allowed.find(c) != std::string_view::npos; }

// The file's lines, each without its line end.
template <typename Each>
void forEachLine(std::string_view bytes, Each each) {
    // An empty line in the middle is passed on as an empty view, but a final line end adds no
    // extra line: "a\n\nb\n" gives "a", "" and "b". The views point into `bytes`, so they last no
    // longer than its buffer.
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        each(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
}

// Drops the stress marks, so that an entry such as вод!а can be looked up under the file's
// spelling вода, and entries that differ in stress alone come out equal.
std::string spellingOf(std::string_view entry) {
    std::string spelling;
    spelling.reserve(entry.size());
    for (const char c : entry) {
        if (c != prosody::kStressMark) spelling += c;
    }
    return spelling;
}

// Keys are five characters long, with '-' where a feature does not matter: key('P', 'g') is
// "Pg---". Two readings fall into one class exactly when their keys are equal, so features must be
// blanked the same way everywhere.
std::string key(char part, char a = '-', char b = '-', char c = '-', char d = '-') {
    return std::string{part, a, b, c, d};
}

// A nominal key: a plural's gender and the animacy of any but a masculine
// singular or plural accusative do not count.
std::string nominalKey(char part, char gender, char number, char gcase, char animacy) {
    // For example, "Nfsai" becomes "Nfsa-" and "Nfpai" becomes "N-pai", while "Nmsai" stays whole.
    // Clearing a plural's gender first does not disturb the next test, which looks at gender for a
    // singular alone.
    if (number == 'p') gender = '-';
    if (gcase != 'a' || (number == 's' && gender != 'm')) animacy = '-';
    return key(part, gender, number, gcase, animacy);
}

}  // namespace

// A token is a part letter followed by exactly the feature letters that part takes, so "Nfsni"
// reads as gender f, number s, case n, animacy i. A wrong length or an unlisted letter refuses the
// whole token; no half-filled reading is returned.
std::optional<Reading> parseReading(std::string_view token) {
    if (token.empty() || !oneOf(token[0], kParts)) return std::nullopt;
    Reading reading;
    reading.part = token[0];
    const std::string_view rest = token.substr(1);
    switch (reading.part) {
        case 'N':
        case 'A':
        case 'Y':
            if (rest.size() != 4 || !oneOf(rest[0], "mfnc-") || !oneOf(rest[1], "sp-") ||
                !oneOf(rest[2], "ngdailL-") || !oneOf(rest[3], "ai-")) {
                return std::nullopt;
            }
            reading.gender = rest[0];
            reading.number = rest[1];
            reading.gcase = rest[2];
            reading.animacy = rest[3];
            return reading;
        case 'S':
            if (rest.size() != 2 || !oneOf(rest[0], "mfnc-") || !oneOf(rest[1], "sp-")) {
                return std::nullopt;
            }
            reading.gender = rest[0];
            reading.number = rest[1];
            return reading;
        case 'V':
            if (rest.size() != 4 || !oneOf(rest[0], "prf") || !oneOf(rest[1], "sp-") ||
                !oneOf(rest[2], "123-") || !oneOf(rest[3], "mfn-")) {
                return std::nullopt;
            }
            reading.tense = rest[0];
            reading.number = rest[1];
            reading.person = rest[2];
            reading.gender = rest[3];
            return reading;
        case 'P':
            // The cases form a list of one or more letters, and 'n' is not among them, so a
            // preposition can never be matched with a nominative.
            if (rest.empty() ||
                !std::all_of(rest.begin(), rest.end(), [](char c) { return oneOf(c, "gdailL"); })) {
                return std::nullopt;
            }
            reading.cases = std::string(rest);
            return reading;
        default:
            // The remaining part letters stand alone: "D" is a reading, "Dx" is refused.
            if (!rest.empty()) return std::nullopt;
            return reading;
    }
}

std::vector<std::string> classKeys(const Reading& r) {
    std::vector<std::string> keys;
    switch (r.part) {
        case 'N':
        case 'A':
            // A word of gender 'c' joins both the masculine and the feminine class, so a search
            // for either finds it. In the plural both keys come out the same, and the constructor
            // removes the repeat.
            if (r.gender == 'c') {
                keys.push_back(nominalKey(r.part, 'm', r.number, r.gcase, r.animacy));
                keys.push_back(nominalKey(r.part, 'f', r.number, r.gcase, r.animacy));
            } else {
                keys.push_back(nominalKey(r.part, r.gender, r.number, r.gcase, r.animacy));
            }
            break;
        case 'S':
            keys.push_back(key('S', r.number == 'p' ? '-' : r.gender, r.number));
            break;
        case 'V':
            // A present and a future verb agree alike: in number and person.
            if (r.tense == 'p') {
                // The past keeps gender in the singular alone: "Vps-f" stays as it is, while a
                // plural gives "Vpp--".
                keys.push_back(key('V', 'p', r.number, '-', r.number == 's' ? r.gender : '-'));
            } else {
                // Tense 'f' is filed under 'r' as well, so "Vfs3-" and "Vrs3-" share the key
                // "Vrs3-".
                keys.push_back(key('V', 'r', r.number, r.person, '-'));
            }
            break;
        case 'P':
            // One key for each case governed: "Pgi" gives "Pg---" and "Pi---".
            for (const char c : r.cases) keys.push_back(key('P', c));
            break;
        case 'Y':
        case 'C':
        case 'R':
        case 'J':
        case 'M':
        case 'X':
            break;  // no template draws them
        default:
            // Parts I, G, D and K arrive here; they carry no features, so the part letter alone
            // makes the class, as in "D----".
            keys.push_back(key(r.part));
            break;
    }
    return keys;
}

namespace {

// Testing a.number alone for the plural is enough, since the result also requires equal numbers.
// Animacy is not compared.
bool sameForm(const Reading& a, const Reading& b) {
    const bool genders =
        a.number == 'p' || a.gender == b.gender || a.gender == 'c' || b.gender == 'c';
    return a.number == b.number && a.gcase == b.gcase && genders;
}

// A nominative subject and its verb or short adjective.
bool predicates(const Reading& subject, const Reading& verb) {
    // The caller tries both word orders, so this one may assume that the subject comes first. A
    // short adjective or a past verb must match the subject's gender in the singular; a present or
    // future verb must be in the third person instead.
    if ((subject.part != 'N' && subject.part != 'A') || subject.gcase != 'n') return false;
    if (verb.number != subject.number) return false;
    const bool genders =
        subject.number == 'p' || subject.gender == verb.gender || subject.gender == 'c';
    if (verb.part == 'S') return genders;
    if (verb.part != 'V') return false;
    if (verb.tense == 'p') return genders;
    return verb.person == '3';
}

// Order matters for some pairs: a preposition must stand before its nominal, and of two nouns the
// second must be the genitive. Adjective and noun, subject and predicate, and adverb and verb
// agree either way round.
bool pairAgrees(const Reading& a, const Reading& b) {
    const bool nominalA = a.part == 'A' || a.part == 'N';
    const bool nominalB = b.part == 'A' || b.part == 'N';
    if (a.part == 'A' && nominalB && sameForm(a, b)) return true;
    if (a.part == 'N' && b.part == 'A' && sameForm(a, b)) return true;
    if (a.part == 'P' && nominalB && a.cases.find(b.gcase) != std::string::npos) return true;
    if (a.part == 'N' && b.part == 'N' && b.gcase == 'g') return true;  // дочь плацдарма
    if (predicates(a, b) || predicates(b, a)) return true;
    // An adverb and a verb, its infinitive or its gerund, either way round.
    const auto verbal = [](char part) { return part == 'V' || part == 'I' || part == 'G'; };
    if ((a.part == 'D' && verbal(b.part)) || (verbal(a.part) && b.part == 'D')) return true;
    // A nominative and its comparative (дочь темней).
    if ((a.part == 'N' || a.part == 'A') && a.gcase == 'n' && b.part == 'K') return true;
    (void)nominalA;
    return false;
}

}  // namespace

// One agreeing pair of readings is enough, so an ambiguous word gets the benefit of the doubt. An
// empty span agrees with nothing, which is the result for an entry the grammar file does not
// cover.
bool agree(std::span<const Reading> first, std::span<const Reading> second) {
    for (const Reading& a : first) {
        for (const Reading& b : second) {
            if (pairAgrees(a, b)) return true;
        }
    }
    return false;
}

WordClasses::WordClasses(const lexicon::Glossary& glossary, std::string_view grammarFile) {
    // The file: reading sets, then spellings with their set's number.
    std::vector<std::vector<Reading>> fileSets;
    // The spellings are views into `grammarFile`, so they stay local. What the object keeps is
    // copied, and the file's bytes may go once the constructor returns.
    std::vector<std::pair<std::string_view, std::uint32_t>> spellings;
    forEachLine(grammarFile, [&](std::string_view line) {
        if (line.empty() || line[0] == '#') return;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) return;
        const std::string_view head = line.substr(0, tab);
        const std::string_view tail = line.substr(tab + 1);
        // A line "=3", tab, "Nfsni Nfsai" defines set 3, and a line "вода", tab, "3" gives that
        // spelling the set. Numbers are resolved after the whole file is read, so a set may be
        // defined below the spellings that use it.
        if (head[0] == '=') {
            std::uint32_t number = 0;
            const auto [end, error] =
                std::from_chars(head.data() + 1, head.data() + head.size(), number);
            // The number must fill the whole head, so "=12x" is skipped. The upper bound also
            // limits how far one line can make `fileSets` grow.
            if (error != std::errc{} || end != head.data() + head.size() || number == 0 ||
                number > 0xFFFF) {
                return;
            }
            // Numbers skipped over leave empty sets behind, which are later treated like undefined
            // ones.
            if (fileSets.size() <= number) fileSets.resize(number + 1);
            std::vector<Reading>& set = fileSets[number];
            // A set defined twice keeps its last definition.
            set.clear();
            // The tail holds no line feed, so this runs once, or not at all for an empty tail.
            forEachLine(tail, [&](std::string_view tokens) {
                while (!tokens.empty()) {
                    const std::size_t space = tokens.find(' ');
                    // A token that does not parse, including the empty one between two spaces, is
                    // dropped and the rest of the set stands.
                    if (auto reading = parseReading(tokens.substr(0, space))) {
                        set.push_back(std::move(*reading));
                    }
                    if (space == std::string_view::npos) break;
                    tokens.remove_prefix(space + 1);
                }
            });
            return;
        }
        std::uint32_t number = 0;
        const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
        if (error == std::errc{} && end == tail.data() + tail.size() && number > 0) {
            spellings.emplace_back(head, number);
        }
    });
    // The binary search below needs this order. A spelling listed more than once is found with its
    // lowest number: with sets 7 and 3 it gets 3.
    std::sort(spellings.begin(), spellings.end());

    // Each entry's set; only the sets some entry uses are kept.
    sets_.emplace_back();
    // Zero can mean "not kept yet" because index 0 of sets_ is already taken by the empty set,
    // which entries without readings share.
    std::vector<std::uint16_t> keptAs(fileSets.size(), 0);
    setOf_.assign(glossary.size(), 0);
    for (std::int32_t i = 0; i <= glossary.GlossaryLast(); ++i) {
        // Entries that differ only in stress get the same set here; splitStressHomographs tells
        // them apart afterwards.
        const std::string spelling = spellingOf(glossary[i]);
        const auto at = std::lower_bound(
            spellings.begin(), spellings.end(), spelling,
            [](const auto& line, const std::string& word) { return line.first < word; });
        if (at == spellings.end() || at->first != spelling) continue;
        const std::uint32_t number = at->second;
        if (number >= fileSets.size() || fileSets[number].empty()) continue;
        // The first entry to use a file set copies it into sets_, and later ones reuse that index.
        // If set 40 is the first one used, it becomes index 1.
        if (keptAs[number] == 0) {
            keptAs[number] = static_cast<std::uint16_t>(sets_.size());
            sets_.push_back(fileSets[number]);
        }
        setOf_[static_cast<std::size_t>(i)] = keptAs[number];
        ++covered_;
    }

    splitStressHomographs(glossary);

    // The classes: every (class, syllables, stressed, entry) laid out in order.
    std::vector<std::vector<std::string>> keysOfSet(sets_.size());
    // Set 0 has no readings, so its key list stays empty and its entries join no class by grammar.
    for (std::size_t s = 1; s < sets_.size(); ++s) {
        for (const Reading& reading : sets_[s]) {
            for (std::string& k : classKeys(reading)) keysOfSet[s].push_back(std::move(k));
        }
        // Different readings can give the same key. Without removing repeats, an entry would be
        // listed and counted twice in one class.
        std::sort(keysOfSet[s].begin(), keysOfSet[s].end());
        keysOfSet[s].erase(std::unique(keysOfSet[s].begin(), keysOfSet[s].end()),
                           keysOfSet[s].end());
    }
    // Ids run from 0 without gaps in order of first use, which lets classStart_ be indexed by
    // them. For a known key emplace inserts nothing and returns the id it already has.
    const auto idOf = [this](const std::string& k) {
        return classIds_.emplace(k, static_cast<int>(classIds_.size())).first->second;
    };
    std::vector<std::tuple<int, std::int16_t, std::int16_t, std::int32_t>> members;
    for (std::int32_t i = 0; i <= glossary.GlossaryLast(); ++i) {
        const std::string_view entry = glossary[i];
        const prosody::WordShape shape = prosody::shapeOf(entry);
        // A word without a usable stress mark (the short particles and
        // conjunctions) leans on its neighbours: only as a preposition.
        const bool unmarked = shape.stressed > shape.syllables;
        for (const std::string& k : keysOfSet[setOf_[static_cast<std::size_t>(i)]]) {
            if (unmarked && k[0] != 'P') continue;
            members.emplace_back(idOf(k), shape.syllables, shape.stressed, i);
        }
        // The comparison is with the entry as written, stress mark included. The "=" prefix cannot
        // clash with a grammar key, since no part letter is "=". The unmarked test above does not
        // apply, so an unstressed conjunction still gets its class.
        if (std::find(kLiterals.begin(), kLiterals.end(), entry) != kLiterals.end()) {
            members.emplace_back(idOf("=" + std::string(entry)), shape.syllables, shape.stressed,
                                 i);
        }
    }
    // The tuple order groups members by class, then syllables, then stress, then entry number, so
    // the pass below needs to compare each member only with the latest shape.
    std::sort(members.begin(), members.end());
    entries_.reserve(members.size());
    // One element more than there are classes, so that class c covers shapes from classStart_[c]
    // up to classStart_[c + 1].
    classStart_.assign(classIds_.size() + 1, 0);
    int current = -1;
    for (const auto& [cls, syllables, stressed, entry] : members) {
        // `current` starts at -1, so the first member takes this branch before shapes_.back() is
        // evaluated on an empty vector.
        if (cls != current || shapes_.back().syllables != syllables ||
            shapes_.back().stressed != stressed) {
            // Runs when the class changes; a new shape within the same class leaves its start
            // alone. Two shapes in class 0 and one in class 1 give the starts 0, 2, 3, the last
            // written by the loop that follows this pass.
            for (int c = current + 1; c <= cls; ++c)
                classStart_[static_cast<std::size_t>(c)] =
                    static_cast<std::uint32_t>(shapes_.size());
            current = cls;
            shapes_.push_back(
                {syllables, stressed, static_cast<std::uint32_t>(entries_.size()), 0});
        }
        entries_.push_back(entry);
        ++shapes_.back().count;
    }
    // Closes the last class. With no members at all, classStart_ is a single 0 and shapes() finds
    // no class.
    for (std::size_t c = static_cast<std::size_t>(current + 1); c < classStart_.size(); ++c)
        classStart_[c] = static_cast<std::uint32_t>(shapes_.size());
}

// Separates noun forms that are spelled alike but stressed differently. For a feminine, stress on
// the last syllable marks the singular (рук!и) and earlier stress the plural (р!уки); for a
// masculine it is the reverse (г!орода singular, город!а plural).
void WordClasses::splitStressHomographs(const lexicon::Glossary& glossary) {
    const auto holdsBoth = [](std::span<const Reading> readings, char& gender) {
        bool singular = false;
        bool plural = false;
        for (const Reading& r : readings) {
            if (r.part != 'N') continue;
            if (r.number == 's' && !singular) {
                singular = true;
                // The gender comes from the first singular noun reading; without one, the caller's
                // value is left untouched.
                gender = r.gender;
            }
            plural = plural || r.number == 'p';
        }
        return singular && plural;
    };
    std::unordered_map<std::string, std::vector<std::int32_t>> bySpelling;
    for (std::int32_t i = 0; i <= glossary.GlossaryLast(); ++i) {
        char gender = '-';
        // Nouns of other genders are left whole, as the stress rule is stated for feminine and
        // masculine ones alone.
        if (holdsBoth(sets_[setOf_[static_cast<std::size_t>(i)]], gender) &&
            (gender == 'f' || gender == 'm')) {
            bySpelling[spellingOf(glossary[i])].push_back(i);
        }
    }
    std::map<std::pair<std::uint16_t, bool>, std::uint16_t> split;  // (set, singular) -> set
    const auto onTheEnding = [&glossary](std::int32_t entry) {
        const prosody::WordShape shape = prosody::shapeOf(glossary[entry]);
        return shape.stressed == shape.syllables;
    };
    for (const auto& [spelling, entries] : bySpelling) {
        const auto ending = std::count_if(entries.begin(), entries.end(), onTheEnding);
        // The rule needs a contrast. When all entries of a spelling are stressed on the last
        // syllable, or none is, they keep both numbers.
        if (ending == 0 || ending == static_cast<std::ptrdiff_t>(entries.size())) continue;
        for (const std::int32_t entry : entries) {
            // A reference into setOf_, so the last line of the loop changes the entry itself. Its
            // old value has to serve as the key of `split` before that.
            std::uint16_t& set = setOf_[static_cast<std::size_t>(entry)];
            char gender = '-';
            holdsBoth(sets_[set], gender);
            const bool singular = (gender == 'f') == onTheEnding(entry);
            const auto [at, made] = split.emplace(std::pair{set, singular}, 0);
            // Entries with the same set and the same number share one reduced copy, built the
            // first time it is needed.
            if (made) {
                std::vector<Reading> kept;
                for (const Reading& r : sets_[set]) {
                    // Readings of other parts of speech survive in both halves; just the nouns of
                    // the other number go.
                    if (r.part != 'N' || r.number == (singular ? 's' : 'p')) kept.push_back(r);
                }
                at->second = static_cast<std::uint16_t>(sets_.size());
                sets_.push_back(std::move(kept));
            }
            set = at->second;
        }
    }
}

// An index out of range and an entry without grammar both give an empty span. The range test also
// covers a default-made object, which has no set 0 to return.
std::span<const Reading> WordClasses::readingsOf(std::int32_t entry) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= setOf_.size()) return {};
    return sets_[setOf_[static_cast<std::size_t>(entry)]];
}

// `k` has the form classKeys builds, or "=" and a literal word. The -1 for a class without members
// can go straight to shapes(), which answers with an empty span.
int WordClasses::classOf(const std::string& k) const {
    const auto at = classIds_.find(k);
    return at == classIds_.end() ? -1 : at->second;
}

std::span<const WordClasses::Shape> WordClasses::shapes(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) + 1 >= classStart_.size()) return {};
    const auto c = static_cast<std::size_t>(id);
    return std::span<const Shape>(shapes_).subspan(classStart_[c],
                                                   classStart_[c + 1] - classStart_[c]);
}

// The shape must come from this same object, since it holds positions in entries_.
std::span<const std::int32_t> WordClasses::entriesOf(const Shape& shape) const {
    return std::span<const std::int32_t>(entries_).subspan(shape.first, shape.count);
}

// An estimate: class ids are charged a flat 64 bytes apiece, and heap memory held by the strings
// inside readings is not counted.
std::size_t WordClasses::memoryUsed() const {
    std::size_t bytes =
        setOf_.capacity() * sizeof(std::uint16_t) + shapes_.capacity() * sizeof(Shape) +
        entries_.capacity() * sizeof(std::int32_t) + classStart_.capacity() * sizeof(std::uint32_t);
    for (const auto& set : sets_) bytes += set.capacity() * sizeof(Reading);
    bytes += classIds_.size() * 64;
    return bytes;
}

WordClasses loadWordClasses(const lexicon::Glossary& glossary, const std::filesystem::path& path) {
    std::string bytes;
    // A file that cannot be read gives an object without classes or readings, not an error, so
    // every lookup on it comes back empty.
    if (lexicon::readWholeFile(path, bytes) != lexicon::FileError::None) return {};
    return WordClasses(glossary, bytes);
}

}  // namespace verse
