// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verse/grammatical_line.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "prosody/syllables.h"

namespace verse {
namespace {

using prosody::scaledIndex;

constexpr int kPreferenceDraws = 100;

// ------------------------------------------------------------ the templates

// A slot of a template: a word class, the noun phrase (group) it agrees
// with, and for nouns and adjectives its case: 'n' nominative, 'g' genitive,
// '*' the case the group's preposition governs.
struct Token {
    char part;  // N A V S P D G K, or '=' a word as written
    int group = 0;
    char role = '-';
    std::string_view word;  // '=': the word, Windows-1251
};

struct Template {
    int weight;
    std::vector<Token> tokens;
};

// The templates, written as their slots: N noun, A adjective, V finite verb,
// S short adjective, P preposition, D adverb, G gerund, K comparative, each
// with its group's number and, for N and A, its case role; "=и" and the like
// name a word. A verb or short adjective agrees with its group's nominative.
// clang-format off
constexpr std::array<std::pair<int, std::string_view>, 50> kTemplateTexts = {{
    {6, "A1n N1n"},            {5, "P2 N2*"},             {5, "P2 A2* N2*"},
    {6, "N1n V1"},             {2, "D V1"},               {2, "V1 D"},
    {3, "D I"},                {2, "N1n V1 I"},
    {10, "A1n N1n V1"},        {6, "N1n V1 D"},           {5, "D V1 N1n"},
    {8, "D V1 A1n N1n"},       {5, "V1 A1n N1n"},         {10, "A1n N1n P2 N2*"},
    {6, "N1n P2 A2* N2*"},     {6, "N1n P2 N2* V1"},      {5, "P2 N2* V1 N1n"},
    {3, "P2 A2* N2* V1 N1n"},  {8, "N1n V1 P2 N2*"},      {5, "N1n V1 P2 A2* N2*"},
    {3, "A1n N1n =и A2n N2n"}, {4, "N1n N2g"},            {6, "A1n N1n N2g"},
    {4, "N1n A2g N2g"},        {4, "V1 N1n P2 N2*"},      {4, "N1n =не V1"},
    {4, "N1n V1 =и V1"},       {3, "A1n =и A1n N1n"},     {3, "N1n S1"},
    {4, "A1n N1n S1"},         {3, "N1n V1 G"},           {3, "G V1 N1n"},
    {4, "P2 N2* A1n N1n"},     {2, "P2 A2* N2* N1n V1"},  {1, "N1n K"},
    {3, "V1 N1n N2g"},         {3, "D V1 N1n N2g"},       {4, "N1n N2g V1"},
    {5, "A1n N1n V1 D"},       {4, "N1n D V1"},           {5, "A1n N1n P2 A2* N2*"},
    {2, "A1n A1n N1n"},        {3, "N1n A1n"},            {2, "P2 N2* A2*"},
    {3, "V1 N1n A1n"},         {2, "N1n P2 N2* A2*"},     {3, "P2 N2* N1n V1"},
    {3, "N1n =а N2n V2"},      {2, "D V1 N1n =и N2n"},    {3, "N1n V1 D =и D"},
}};
// clang-format on

std::vector<Template> parseTemplates() {
    static constexpr std::string_view kAnd = "\xE8", kNot = "\xED\xE5", kBut = "\xE0";
    std::vector<Template> templates;
    for (const auto& [weight, text] : kTemplateTexts) {
        Template t{weight, {}};
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            const std::string_view piece = rest.substr(0, space);
            Token token{piece[0], 0, '-', {}};
            if (piece[0] == '=') {
                const std::string_view word = piece.substr(1);
                token.word = word == "и" ? kAnd : word == "не" ? kNot : kBut;
            } else {
                if (piece.size() > 1) token.group = piece[1] - '0';
                if (piece.size() > 2) token.role = piece[2];
            }
            t.tokens.push_back(token);
            if (space == std::string_view::npos) break;
            rest.remove_prefix(space + 1);
        }
        templates.push_back(std::move(t));
    }
    return templates;
}

const std::vector<Template>& templates() {
    static const std::vector<Template> all = parseTemplates();
    return all;
}

// ------------------------------------------------------------ binding

// A noun phrase's features, '-' while unbound.
struct Group {
    char gender = '-';
    char number = '-';
    char gcase = '-';
    char animacy = '-';
    char tense = '-';  // of its verb: p past, r present or future
};

constexpr int kGroups = 3;
using Groups = std::array<Group, kGroups + 1>;  // by group number, 1..kGroups

char weighted(prosody::RandomSource& random, std::string_view values,
              std::span<const int> weights) {
    int total = 0;
    for (const int w : weights) total += w;
    int pick = static_cast<int>(scaledIndex(random.draw(), static_cast<std::size_t>(total)));
    for (std::size_t k = 0; k < values.size(); ++k) {
        pick -= weights[k];
        if (pick < 0) return values[k];
    }
    return values.back();
}

// Whether `reading` can stand in `token`'s slot, and if so binds the
// token's group to it.
bool bindTo(const Token& token, const Reading& reading, Groups& groups) {
    Group& g = groups[static_cast<std::size_t>(token.group)];
    switch (token.part) {
        case 'N':
        case 'A': {
            if (reading.part != token.part) return false;
            const char wanted = token.role == 'n' ? 'n' : token.role == 'g' ? 'g' : '*';
            if (wanted == '*' ? reading.gcase == 'n' : reading.gcase != wanted) return false;
            g.number = reading.number;
            g.gender = reading.gender == 'c' ? 'm' : reading.gender;
            g.gcase = reading.gcase;
            g.animacy = reading.animacy;
            return reading.number != '-';
        }
        case 'V':
            if (reading.part != 'V' || reading.number == '-') return false;
            if (reading.tense != 'p' && reading.person != '3') return false;
            g.number = reading.number;
            g.tense = reading.tense == 'p' ? 'p' : 'r';
            if (reading.tense == 'p' && reading.number == 's') g.gender = reading.gender;
            return true;
        case 'I':
            return reading.part == 'I';
        case 'S':
            if (reading.part != 'S' || reading.number == '-') return false;
            g.number = reading.number;
            if (reading.number == 's') g.gender = reading.gender == 'c' ? 'm' : reading.gender;
            return true;
        default:
            return reading.part == token.part;
    }
}

// Draws whatever the rhyme word left unbound.
void drawUnbound(const Template& t, Groups& groups, prosody::RandomSource& random) {
    static constexpr int kNumbers[] = {65, 35};
    static constexpr int kGenders[] = {45, 35, 20};
    static constexpr int kCases[] = {30, 12, 22, 14, 16, 6};
    static constexpr int kAnimacy[] = {35, 65};
    static constexpr int kTenses[] = {50, 50};
    for (int n = 1; n <= kGroups; ++n) {
        Group& g = groups[static_cast<std::size_t>(n)];
        char role = '-';
        bool used = false;
        for (const Token& token : t.tokens) {
            if (token.group != n) continue;
            used = true;
            if (token.part == 'N' || token.part == 'A') role = token.role;
        }
        if (!used) continue;
        if (g.number == '-') g.number = weighted(random, "sp", kNumbers);
        if (g.gender == '-') g.gender = weighted(random, "mfn", kGenders);
        if (g.gcase == '-') {
            g.gcase = role == 'n' ? 'n' : role == 'g' ? 'g' : weighted(random, "gdailL", kCases);
        }
        if (g.animacy == '-') g.animacy = weighted(random, "ai", kAnimacy);
        if (g.tense == '-') g.tense = weighted(random, "pr", kTenses);
    }
}

std::string nominal(char part, const Group& g) {
    char gender = g.number == 'p' ? '-' : g.gender;
    char animacy = g.animacy;
    if (g.gcase != 'a' || (g.number == 's' && gender != 'm')) animacy = '-';
    return std::string{part, gender, g.number, g.gcase, animacy};
}

// The class key of a slot once its group is bound.
std::string slotKey(const Token& token, const Groups& groups) {
    const Group& g = groups[static_cast<std::size_t>(token.group)];
    switch (token.part) {
        case 'N':
            return nominal('N', g);
        case 'A': {
            // An adjective in the second prepositional agrees in the first.
            Group adjective = g;
            if (adjective.gcase == 'L') adjective.gcase = 'l';
            return nominal('A', adjective);
        }
        case 'V':
            if (g.tense == 'p') {
                return std::string{'V', 'p', g.number, '-', g.number == 's' ? g.gender : '-'};
            }
            return std::string{'V', 'r', g.number, '3', '-'};
        case 'S':
            return std::string{'S', g.number == 'p' ? '-' : g.gender, g.number, '-', '-'};
        case 'P':
            return std::string{'P', g.gcase, '-', '-', '-'};
        case '=':
            return "=" + std::string(token.word);
        default:
            return std::string{token.part, '-', '-', '-', '-'};
    }
}

// ------------------------------------------------------------ filling

// How a shape's words are weighed by their length, as verse has them: most
// words short, a long one now and then. By syllables, in 1024ths.
constexpr std::array<std::size_t, 8> kLengthWeights = {1024, 1024, 1024, 512, 256, 128, 48, 16};

std::size_t lengthWeight(int syllables) {
    return kLengthWeights[static_cast<std::size_t>(
        std::clamp(syllables, 0, static_cast<int>(kLengthWeights.size()) - 1))];
}

bool fitsMetre(int before, const WordClasses::Shape& shape, int Ritm, int Sdvig) {
    return shape.stressed > shape.syllables || (before + shape.stressed) % Ritm == Sdvig;
}

class Filler {
public:
    Filler(const GrammaticalRequest& request, const lexicon::Glossary& glossary,
           const WordClasses& classes, prosody::RandomSource& random)
        : request_(request), glossary_(glossary), classes_(classes), random_(random) {}

    // The line, or none; `searched` tells whether every slot had words, so
    // that the syllables were searched.
    std::optional<GrammaticalLine> fill(const Template& t, const Groups& groups, bool& searched) {
        const std::size_t slots = t.tokens.size() - (rhymed() ? 1 : 0);
        classIds_.clear();
        searched = false;
        for (std::size_t k = 0; k < slots; ++k) {
            const int id = classes_.classOf(slotKey(t.tokens[k], groups));
            if (id < 0) return std::nullopt;
            classIds_.push_back(id);
        }
        searched = true;
        if (!reachable(slots)) return std::nullopt;
        return drawBackwards(t, slots);
    }

private:
    bool rhymed() const { return request_.rhymeEntry >= 0; }
    int width() const { return request_.budget + 1; }

    // Whether slot k's shape may stand after `before` syllables.
    bool fits(std::size_t k, std::size_t slots, int before, const WordClasses::Shape& shape) const {
        if (k + 1 == slots && !rhymed()) {
            if (before + shape.syllables != request_.budget) return false;
            if (request_.beat != 0) {
                return shape.stressed <= shape.syllables &&
                       before + shape.stressed == request_.beat;
            }
        }
        return fitsMetre(before, shape, request_.Ritm, request_.Sdvig);
    }

    // reach_[k * width + s]: the first k slots can take exactly s syllables.
    bool reachable(std::size_t slots) {
        reach_.assign((slots + 1) * static_cast<std::size_t>(width()), 0);
        reach_[0] = 1;
        for (std::size_t k = 0; k < slots; ++k) {
            const auto shapes = classes_.shapes(classIds_[k]);
            for (int s = 0; s <= request_.budget; ++s) {
                if (!reach_[k * static_cast<std::size_t>(width()) + static_cast<std::size_t>(s)])
                    continue;
                for (const WordClasses::Shape& shape : shapes) {
                    const int to = s + shape.syllables;
                    if (to > request_.budget) break;
                    if (fits(k, slots, s, shape)) {
                        reach_[(k + 1) * static_cast<std::size_t>(width()) +
                               static_cast<std::size_t>(to)] = 1;
                    }
                }
            }
        }
        return reach_[slots * static_cast<std::size_t>(width()) +
                      static_cast<std::size_t>(request_.budget)] != 0;
    }

    bool reached(std::size_t k, int s) const {
        return s >= 0 &&
               reach_[k * static_cast<std::size_t>(width()) + static_cast<std::size_t>(s)] != 0;
    }

    // The entries of `shape` that may stand before `next` (a preposition's
    // sound); all of them for any other class.
    std::size_t usable(const Token& token, const WordClasses::Shape& shape,
                       std::string_view next) const {
        if (token.part != 'P') return shape.count;
        std::size_t n = 0;
        for (const std::int32_t e : classes_.entriesOf(shape))
            n += euphonic(glossary_[e], next) ? 1 : 0;
        return n;
    }

    std::optional<GrammaticalLine> drawBackwards(const Template& t, std::size_t slots) {
        GrammaticalLine line;
        line.entries.assign(slots, -1);
        std::vector<std::string> written(slots);
        std::string_view next = rhymed() ? glossary_[request_.rhymeEntry] : std::string_view{};
        int end = request_.budget;
        for (std::size_t k = slots; k-- > 0;) {
            const Token& token = t.tokens[k];
            const auto shapes = classes_.shapes(classIds_[k]);
            // Each shape weighted by its words that may stand here.
            std::size_t total = 0;
            weights_.assign(shapes.size(), 0);
            for (std::size_t s = 0; s < shapes.size(); ++s) {
                const int before = end - shapes[s].syllables;
                if (!reached(k, before) || !fits(k, slots, before, shapes[s])) continue;
                weights_[s] = usable(token, shapes[s], next) * lengthWeight(shapes[s].syllables);
                // The long prepositions (напротив, около) are the bookish ones.
                if (token.part == 'P' && shapes[s].syllables > 1) weights_[s] /= 8;
                total += weights_[s];
            }
            if (total == 0) return std::nullopt;
            std::size_t pick = scaledIndex(random_.draw(), total);
            std::size_t chosen = 0;
            while (pick >= weights_[chosen]) pick -= weights_[chosen++];
            const WordClasses::Shape& shape = shapes[chosen];
            const std::int32_t entry = drawWord(token, shape, next, k + 1 == slots && !rhymed());
            line.entries[k] = entry;
            const std::string_view word = glossary_[entry];
            written[k] = token.part == 'P' ? *euphonic(word, next) : std::string(word);
            next = word;
            end -= shape.syllables;
        }
        for (const std::string& w : written) {
            if (!line.text.empty()) line.text += ' ';
            line.text += w;
        }
        return line;
    }

    std::int32_t drawWord(const Token& token, const WordClasses::Shape& shape,
                          std::string_view next, bool lastOfFreeLine) {
        const auto entries = classes_.entriesOf(shape);
        if (token.part == 'P') {
            std::size_t pick = scaledIndex(random_.draw(), usable(token, shape, next));
            for (const std::int32_t e : entries) {
                if (euphonic(glossary_[e], next) && pick-- == 0) return e;
            }
        }
        std::int32_t entry = entries[scaledIndex(random_.draw(), entries.size())];
        if (request_.welcomes) {
            for (int refused = 0; !request_.welcomes(glossary_[entry], refused); ++refused) {
                entry = entries[scaledIndex(random_.draw(), entries.size())];
            }
        }
        if (lastOfFreeLine && request_.preferredLast) {
            // More draws for a word the last-word rule prefers, as many as
            // the plain search tests for a slot.
            for (int more = 1; more < kPreferenceDraws && !request_.preferredLast(glossary_[entry]);
                 ++more) {
                entry = entries[scaledIndex(random_.draw(), entries.size())];
            }
        }
        return entry;
    }

    const GrammaticalRequest& request_;
    const lexicon::Glossary& glossary_;
    const WordClasses& classes_;
    prosody::RandomSource& random_;
    std::vector<int> classIds_;
    std::vector<char> reach_;
    std::vector<std::size_t> weights_;
};

bool startsWith(std::string_view word, std::string_view prefix) {
    return word.substr(0, prefix.size()) == prefix;
}

// Windows-1251 letters.
constexpr char kV = '\xE2', kF = '\xF4', kS = '\xF1', kZ = '\xE7', kSh = '\xF8', kZh = '\xE6',
               kShch = '\xF9';

bool consonantAt(std::string_view word, std::size_t at) {
    return at < word.size() && !prosody::isVowel(static_cast<unsigned char>(word[at])) &&
           static_cast<unsigned char>(word[at]) >= 0xC0;
}

}  // namespace

std::optional<std::string> euphonic(std::string_view preposition, std::string_view next) {
    const std::string spelled = [&] {
        std::string s;
        for (const char c : next) {
            if (c != prosody::kStressMark) s += c;
        }
        return s;
    }();
    const std::string_view w = spelled;
    const bool mn = startsWith(w, "\xEC\xED");  // мн
    const bool vs = startsWith(w, "\xE2\xF1");  // вс
    const bool vt = startsWith(w, "\xE2\xF2");  // вт
    const char first = w.empty() ? '\0' : w[0];
    if (preposition == "\xE2") {  // в
        if (mn || ((first == kV || first == kF) && consonantAt(w, 1))) return std::nullopt;
    } else if (preposition == "\xF1") {  // с
        const bool hissing =
            first == kS || first == kZ || first == kSh || first == kZh || first == kShch;
        if (mn || vs || vt || (hissing && consonantAt(w, 1))) return std::nullopt;
    } else if (preposition == "\xEA") {  // к
        if (mn || vs || vt) return std::nullopt;
    } else if (preposition == "\xEE") {  // о
        if (mn || vs) return std::nullopt;
        static constexpr std::string_view kOpenVowels = "\xE0\xE8\xEE\xF3\xFD";  // а и о у э
        if (!w.empty() && kOpenVowels.find(first) != std::string_view::npos) {
            return std::string("\xEE\xE1");  // об
        }
    }
    return std::string(preposition);
}

std::optional<GrammaticalLine> composeGrammatical(const GrammaticalRequest& request,
                                                  const lexicon::Glossary& glossary,
                                                  const WordClasses& classes,
                                                  prosody::RandomSource& random) {
    if (request.budget < 1 || request.budget > kGrammaticalMostSyllables || request.Ritm == 0 ||
        classes.covered() == 0) {
        return std::nullopt;
    }
    const std::span<const Reading> rhymeReadings = request.rhymeEntry >= 0
                                                       ? classes.readingsOf(request.rhymeEntry)
                                                       : std::span<const Reading>{};
    if (request.rhymeEntry >= 0 && rhymeReadings.empty()) return std::nullopt;

    // The templates the line can take, with the rhyme word's reading that
    // binds each one's last slot.
    struct Choice {
        const Template* t;
        const Reading* reading;
        int weight;
    };
    std::vector<Choice> choices;
    int total = 0;
    // A template of about as many words as the line's syllables give words
    // of verse their length, rather than one of far more or fewer.
    const double words = request.budget / 2.4 + (request.rhymeEntry >= 0 ? 1.0 : 0.0);
    const auto fitting = [words](const Template& t) {
        const double apart = static_cast<double>(t.tokens.size()) - words;
        return std::max(1, static_cast<int>(100.0 * t.weight / (1.0 + apart * apart)));
    };
    for (const Template& t : templates()) {
        if (request.rhymeEntry < 0) {
            choices.push_back({&t, nullptr, fitting(t)});
            total += choices.back().weight;
            continue;
        }
        for (const Reading& reading : rhymeReadings) {
            Groups probe;
            if (!bindTo(t.tokens.back(), reading, probe)) continue;
            choices.push_back({&t, &reading, fitting(t)});
            total += choices.back().weight;
        }
    }
    if (choices.empty()) return std::nullopt;

    // Each choice that fails is drawn half as often afterwards. A binding
    // whose words some slot lacks costs little and counts apart.
    Filler filler(request, glossary, classes, random);
    int searches = 0;
    for (int drawn = 0; drawn < kGrammaticalDraws && searches < kGrammaticalTries; ++drawn) {
        int pick = static_cast<int>(scaledIndex(random.draw(), static_cast<std::size_t>(total)));
        std::size_t c = 0;
        while (pick >= choices[c].weight) pick -= choices[c++].weight;
        Choice& choice = choices[c];
        Groups groups;
        if (choice.reading) bindTo(choice.t->tokens.back(), *choice.reading, groups);
        drawUnbound(*choice.t, groups, random);
        bool searched = false;
        if (auto line = filler.fill(*choice.t, groups, searched)) return line;
        searches += searched ? 1 : 0;
        const int halved = choice.weight / 2;
        choice.weight -= halved;
        total -= halved;
    }
    return std::nullopt;
}

int agreeingPairs(std::span<const std::int32_t> line, const WordClasses& classes) {
    // A particle (не) between two words leaves them neighbours.
    const auto particle = [&classes](std::int32_t entry) {
        const auto readings = classes.readingsOf(entry);
        return !readings.empty() && std::all_of(readings.begin(), readings.end(),
                                                [](const Reading& r) { return r.part == 'R'; });
    };
    int pairs = 0;
    std::optional<std::int32_t> previous;
    for (const std::int32_t entry : line) {
        if (particle(entry)) continue;
        if (previous && agree(classes.readingsOf(*previous), classes.readingsOf(entry))) ++pairs;
        previous = entry;
    }
    return pairs;
}

}  // namespace verse
