// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The verse quality report: how often a stanza rhymes a word with itself (or
// with a word that ends with it), how steady its line endings are, how many
// and how long its words are, how often one word recurs, how many open
// rhymes differ in the consonant before their vowel, and any line off its
// syllables, metre or rhyme: with every setting on and every setting off, on
// the default dictionary (or the dictionary file named as the argument).
//
// for each form (the three fixed forms, and the ready-made onegin scheme),
// settings on and off: 1,000 stanzas from one fixed seed through the stanza
// engine, each timed -> each stanza's rhyme groups, line endings and words
// read from its stress-marked lines -> one row of each table; then a few
// stanzas to read.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries.h"
#include "lexicon/cp1251.h"
#include "lexicon/dictionary_file.h"
#include "prosody/common_words.h"
#include "prosody/random_source.h"
#include "prosody/syllables.h"
#include "scansion/metre_check.h"
#include "scansion/spelling_index.h"
#include "scheme/ready_schemes.h"
#include "silent_window.h"
#include "support/off_beat_swap.h"
#include "verse/fixed_stanza.h"
#include "verse/grammatical_line.h"
#include "verse/line_composer.h"
#include "verse/stanza.h"
#include "verse/word_classes.h"

namespace {

constexpr int kStanzas = 1000;
constexpr int kSchemeStanzas = 300;
constexpr std::uint64_t kSeed = 1234;

using bench::SilentWindow;

// A stanza form as the engine takes it: its lines and how many rhyme slots
// they use.
struct Form {
    std::string name;
    std::vector<verse::StanzaLine> lines;
    std::size_t slots;
};

Form fixedForm(verse::FixedForm form) {
    const verse::FormPlan plan = verse::planOf(form);
    return {std::string(plan.name), {plan.lines.begin(), plan.lines.end()}, 2};
}

// A ready-made scheme grouped as Start! groups it: a label's first line is
// free, its later lines rhyme with it.
Form readyForm(const scheme::ReadyScheme& ready) {
    Form form{std::string(ready.fileName), {}, 0};
    std::map<std::string_view, std::size_t> slotOfLabel;
    for (const scheme::ReadyLine& line : ready.lines) {
        const auto [at, first] = slotOfLabel.emplace(line.label, slotOfLabel.size());
        form.lines.push_back({line.Slog, line.Ritm, line.Sdvig,
                              static_cast<std::int16_t>(first ? 0 : -1), at->second});
    }
    form.slots = slotOfLabel.size();
    return form;
}

std::string_view lastWord(std::string_view line) {
    const auto space = line.rfind(' ');
    return space == std::string_view::npos ? line : line.substr(space + 1);
}

// Whether one word ends with the other, both without stress marks (the same
// word included).
bool contained(std::string_view a, std::string_view b) {
    const std::string x = prosody::Unsign(a);
    const std::string y = prosody::Unsign(b);
    if (x.empty() || y.empty()) return false;
    return x.ends_with(y) || y.ends_with(x);
}

// The syllables after the stressed one of the line's last word: 0 masculine,
// 1 feminine, 2 dactylic; -1 for a word without a usable stress mark.
int endingType(std::string_view line) {
    const std::string_view word = lastWord(line);
    const int syllables = prosody::Slogs(word);
    const int stressed = prosody::NumOfUd(word);
    return stressed > syllables ? -1 : syllables - stressed;
}

int lastBeat(const verse::StanzaLine& row) {
    const int period = row.Ritm < 0 ? -row.Ritm : row.Ritm;
    for (int p = row.Slog; p >= 1 && p > row.Slog - period; --p) {
        if (p % row.Ritm == row.Sdvig) return p;
    }
    return 0;
}

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const auto space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    return words;
}

bool marked(std::string_view word) { return prosody::NumOfUd(word) <= prosody::Slogs(word); }

// The letter before the word's last stress mark; 0 when there is none.
char onset(std::string_view word) {
    const auto mark = word.rfind('!');
    return mark == std::string_view::npos || mark == 0 ? '\0' : word[mark - 1];
}

// Whether a rhyme pair's tail is the stressed vowel alone and the letters
// before it differ: an open rhyme that does not sound.
bool openPairApart(std::string_view word, std::string_view rhyme) {
    const std::string_view tail = prosody::rhymeTail(word);
    return marked(word) && tail.size() == 1 && onset(word) != onset(rhyme);
}

struct Figures {
    int tried = 0;
    int built = 0;
    int repeated = 0;  // stanzas with a rhyme word repeated or contained in its group
    int lines = 0;
    int differing = 0;  // lines ending otherwise than the stanza's first line of their length
    int onTheBeat = 0;  // lines whose last word is stressed on the line's last beat
    int words = 0;
    int syllables = 0;             // of all the words
    int shortLines = 0;            // of one or two words
    int rhymePairs = 0;            // a rhymed line's rhyme word and its group's free word
    int openApart = 0;             // of those, open rhymes with different consonants
    int faults = 0;                // lines off their syllables, metre or rhyme
    int agreeing = 0;              // lines holding a neighbouring pair that agrees
    int rareLines = 0;             // lines holding a word the list of common words counts rare
    verse::GrammarCounts grammar;  // lines Grammatical lines made and left
    std::map<std::string, int> stanzasHolding;      // stanzas each word stands in
    std::vector<std::vector<std::string>> stanzas;  // the first few, with stress marks
    std::vector<std::vector<std::string>> shown;    // every stanza as the text box shows it
    std::vector<std::vector<std::string>> written;  // every stanza with its stress marks
    double meanMicroseconds = 0.0;                  // to compose one stanza, on average
};

// Whether the line keeps its syllables and every drawn word's stress on the
// metre (a rhymed line's rhyme word is not tested, as it is drawn).
bool onItsMetre(const verse::StanzaLine& row, const std::vector<std::string_view>& words) {
    int position = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const bool rhyme = row.Rifmed != 0 && w + 1 == words.size();
        if (!rhyme && marked(words[w]) &&
            (position + prosody::NumOfUd(words[w])) % row.Ritm != row.Sdvig) {
            return false;
        }
        position += prosody::Slogs(words[w]);
    }
    return position == row.Slog;
}

// The grammar of the words of the dictionary, looked up as the lines print
// them (with their stress marks); "об" is the preposition "о".
struct LineGrammar {
    const verse::WordClasses* classes = nullptr;
    std::map<std::string, std::int32_t, std::less<>> entryOf;

    bool agrees(const std::vector<std::string_view>& words) const {
        if (classes == nullptr) return false;
        std::vector<std::int32_t> entries;
        for (const std::string_view word : words) {
            const std::string_view looked = word == "\xEE\xE1" ? std::string_view("\xEE") : word;
            const auto at = entryOf.find(looked);
            entries.push_back(at == entryOf.end() ? -1 : at->second);
        }
        return verse::agreeingPairs(entries, *classes) > 0;
    }
};

// One stanza's lines into the figures.
void count(const Form& form, const std::vector<std::string>& lines, const LineGrammar& grammar,
           Figures& figures) {
    std::vector<std::vector<std::string_view>> groups(form.slots);
    bool repeated = false;
    std::map<int, int> firstEndingOfLength;
    std::set<std::string_view> inStanza;
    for (std::size_t i = 0; i < form.lines.size(); ++i) {
        const verse::StanzaLine& row = form.lines[i];
        const std::vector<std::string_view> words = wordsOf(lines[i]);
        const std::string_view word = words.back();
        std::vector<std::string_view>& group = groups[row.slot];
        for (const std::string_view earlier : group)
            repeated = repeated || contained(word, earlier);
        bool faulty = !onItsMetre(row, words);
        if (row.Rifmed != 0 && !group.empty()) {
            ++figures.rhymePairs;
            if (openPairApart(group.front(), word)) ++figures.openApart;
            faulty = faulty || prosody::rhymeTail(word) != prosody::rhymeTail(group.front());
        }
        if (faulty) ++figures.faults;
        if (grammar.agrees(words)) ++figures.agreeing;
        if (std::any_of(words.begin(), words.end(), [](std::string_view w) {
                return prosody::drawingLevel(prosody::useOf(w)) == 0;
            })) {
            ++figures.rareLines;
        }
        group.push_back(word);

        const int type = endingType(lines[i]);
        const auto [first, isFirst] = firstEndingOfLength.emplace(row.Slog, type);
        ++figures.lines;
        if (!isFirst && first->second != type) ++figures.differing;
        const int stressed = prosody::NumOfUd(word);
        const int syllables = prosody::Slogs(word);
        if (stressed <= syllables && row.Slog - syllables + stressed == lastBeat(row)) {
            ++figures.onTheBeat;
        }
        figures.words += static_cast<int>(words.size());
        figures.syllables += prosody::Slogs(lines[i]);
        if (words.size() <= 2) ++figures.shortLines;
        inStanza.insert(words.begin(), words.end());
    }
    if (repeated) ++figures.repeated;
    for (const std::string_view word : inStanza) ++figures.stanzasHolding[std::string(word)];
}

Figures measure(const Form& form, const prosody::Vocabulary& vocabulary,
                verse::VerseOptions options, const LineGrammar& grammar, int stanzas) {
    Figures figures;
    options.grammarCounts = &figures.grammar;
    prosody::SystemRandom random;
    random.seed(kSeed);
    SilentWindow window;
    const verse::Composer composer{vocabulary, random, {}, nullptr, options};
    std::vector<double> times;
    figures.tried = stanzas;
    for (int s = 0; s < stanzas; ++s) {
        std::vector<std::string> slots(form.slots);
        const auto start = std::chrono::steady_clock::now();
        const verse::StanzaOutcome outcome =
            verse::composeStanza(form.lines, slots, composer, window);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        times.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
        if (!outcome.built) continue;
        ++figures.built;
        count(form, outcome.lines, grammar, figures);
        if (figures.stanzas.size() < 3) figures.stanzas.push_back(outcome.lines);
        std::vector<std::string> shown;
        for (const std::string& line : outcome.lines) shown.push_back(prosody::Unsign(line));
        figures.shown.push_back(std::move(shown));
        figures.written.push_back(outcome.lines);
    }
    double total = 0.0;
    for (const double t : times) total += t;
    figures.meanMicroseconds = times.empty() ? 0.0 : total / static_cast<double>(times.size());
    return figures;
}

double percent(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

double ratio(int part, int whole) { return whole == 0 ? 0.0 : static_cast<double>(part) / whole; }

// The word, with or without a stress mark, that the most stanzas hold.
std::pair<std::string, int> mostFrequent(const Figures& figures, bool withMark) {
    std::pair<std::string, int> most{"-", 0};
    for (const auto& [word, stanzas] : figures.stanzasHolding) {
        if (marked(word) == withMark && stanzas > most.second) most = {word, stanzas};
    }
    return most;
}

std::string printed(const std::string& word) {
    return lexicon::cp1251::toUtf8(prosody::Unsign(word));
}

// `word` printed and padded with spaces to `width` letters (printf counts
// the bytes of UTF-8).
std::string padded(const std::string& word, std::size_t width) {
    const std::string text = printed(word);
    return text + std::string(width > prosody::Unsign(word).size()
                                  ? width - prosody::Unsign(word).size()
                                  : 0,
                              ' ');
}

void printStanza(const std::vector<std::string>& lines) {
    std::printf("                   ***\n");
    for (const std::string& line : lines) std::printf("%s\n", printed(line).c_str());
}

void printRhymesAndEndings(const std::string& form, bool on, const Figures& f) {
    std::printf("%-15s %-4s %9d %15.1f%% %17.2f%% %16.1f%% %14.1f%% %7d %10.1f\n", form.c_str(),
                on ? "on" : "off", f.tried - f.built, percent(f.repeated, f.built),
                percent(f.differing, f.lines), percent(f.onTheBeat, f.lines),
                percent(f.openApart, f.rhymePairs), f.faults, f.meanMicroseconds);
}

void printWords(const std::string& form, bool on, const Figures& f) {
    const auto [word, stanzas] = mostFrequent(f, true);
    const auto [unmarked, unmarkedStanzas] = mostFrequent(f, false);
    std::printf("%-15s %-4s %10.2f %13.1f%% %14.2f %7.1f%% %s %7.1f%% %s\n", form.c_str(),
                on ? "on" : "off", ratio(f.words, f.lines), percent(f.shortLines, f.lines),
                ratio(f.syllables, f.words), percent(stanzas, f.built), padded(word, 22).c_str(),
                percent(unmarkedStanzas, f.built), printed(unmarked).c_str());
}

// Tools > Check metre on the stanzas: how many of their lines it flags (and
// of those, how many end in a rhyme word drawn with its stress off the beat:
// the plain composer never tests the rhyme word against the metre, and a
// word that rhymes with an unstressed one, such as из or у, may be stressed
// on a weak syllable), and how many it flags once a word of each line is put
// off the beat.
struct CheckFigures {
    int lines = 0;
    int flagged = 0;
    int rhymeOffTheBeat = 0;  // flagged lines whose rhyme word was drawn off the beat
    int swapped = 0;
    int caught = 0;
    std::vector<std::string> flaggedLines;  // the first few, with stress marks and their rhyme
};

constexpr std::size_t kExamples = 3;

bool flaggedAt(const scansion::VerseCheck& check, std::size_t index) {
    for (const auto& stanza : check.stanzas)
        for (const auto& line : stanza.lines)
            if (line.index == index) return !line.scans();
    return false;
}

// Whether the line is a rhymed one whose rhyme word, as written, has its
// stress off the metre's beats.
bool rhymeWordOffTheBeat(const verse::StanzaLine& row, std::string_view line) {
    const std::string_view word = lastWord(line);
    if (row.Rifmed == 0 || !marked(word)) return false;
    const int position = prosody::Slogs(line) - prosody::Slogs(word) + prosody::NumOfUd(word);
    return position % row.Ritm != row.Sdvig;
}

// The line flagged, as the program wrote it, and the word it rhymes with.
std::string flaggedExample(const Form& form, const std::vector<std::string>& written,
                           std::size_t i) {
    std::string example = lexicon::cp1251::toUtf8(written[i]);
    for (std::size_t j = 0; j < i; ++j) {
        if (form.lines[j].slot == form.lines[i].slot && form.lines[j].Rifmed == 0) {
            example += " (rhyming with " +
                       lexicon::cp1251::toUtf8(std::string(lastWord(written[j]))) + ")";
            break;
        }
    }
    return example;
}

CheckFigures checkFigures(const Form& form, const Figures& figures,
                          const prosody::Vocabulary& vocabulary,
                          const scansion::SpellingIndex& spellings) {
    CheckFigures check;
    std::mt19937 pick(7);
    for (std::size_t s = 0; s < figures.shown.size(); ++s) {
        const std::vector<std::string>& stanza = figures.shown[s];
        const auto result = scansion::checkVerse(stanza, vocabulary, spellings);
        for (std::size_t i = 0; i < stanza.size(); ++i) {
            ++check.lines;
            if (flaggedAt(result, i)) {
                ++check.flagged;
                if (rhymeWordOffTheBeat(form.lines[i], figures.written[s][i]))
                    ++check.rhymeOffTheBeat;
                if (check.flaggedLines.size() < kExamples)
                    check.flaggedLines.push_back(flaggedExample(form, figures.written[s], i));
            }
            const auto swapped = testing_support::offBeatSwap(stanza[i], form.lines[i].Ritm,
                                                              vocabulary, spellings, pick);
            if (!swapped) continue;
            std::vector<std::string> lines = stanza;
            lines[i] = *swapped;
            ++check.swapped;
            if (flaggedAt(scansion::checkVerse(lines, vocabulary, spellings), i)) ++check.caught;
        }
    }
    return check;
}

void printGrammar(const std::vector<Form>& forms, std::map<std::string, Figures>& on,
                  std::map<std::string, Figures>& off) {
    std::printf("\n%-15s %-4s %16s %22s\n", "form", "", "agreeing pair", "left to the plain words");
    std::printf("%-15s %-4s %16s %22s\n", "", "", "(of lines)", "(of lines tried)");
    for (const Form& form : forms) {
        for (const bool setting : {true, false}) {
            const Figures& f = setting ? on[form.name] : off[form.name];
            const auto tried = f.grammar.grammatical + f.grammar.fellBack;
            std::printf("%-15s %-4s %15.1f%% %21.2f%%\n", form.name.c_str(), setting ? "on" : "off",
                        percent(f.agreeing, f.lines),
                        percent(static_cast<int>(f.grammar.fellBack), static_cast<int>(tried)));
        }
    }
}

// Common words: the lines holding a rare word (one Common words draws as
// rare: the program's list of common words does not know it and the texts
// it counts seldom use it, хорд, кнель, but also many a plain word the list
// misses), with every setting on, with Common words alone off, and with
// every setting off.
void printRareWords(const std::vector<Form>& forms, std::map<std::string, Figures>& on,
                    std::map<std::string, Figures>& rare, std::map<std::string, Figures>& off) {
    std::printf("\n%-15s %28s %28s %28s\n", "form", "lines with a rare word, on",
                "Common words off", "every setting off");
    const auto share = [](const Figures& f) {
        return f.lines > 0 ? 100.0 * f.rareLines / f.lines : 0.0;
    };
    for (const Form& form : forms) {
        std::printf("%-15s %27.1f%% %27.1f%% %27.1f%%\n", form.name.c_str(), share(on[form.name]),
                    share(rare[form.name]), share(off[form.name]));
    }
}

void printChecks(const std::vector<Form>& forms, std::map<std::string, Figures>& on,
                 std::map<std::string, Figures>& off, const prosody::Vocabulary& vocabulary) {
    const scansion::SpellingIndex spellings(vocabulary.glossary());
    std::printf("\n%-15s %-4s %14s %22s %24s\n", "form", "", "lines flagged", "of them, rhyme word",
                "lines put off the beat");
    std::printf("%-15s %-4s %14s %22s %24s\n", "", "", "(of lines)", "drawn off the beat",
                "and flagged (of them)");
    std::vector<std::string> examples;
    for (const Form& form : forms) {
        for (const bool setting : {true, false}) {
            const CheckFigures c =
                checkFigures(form, setting ? on[form.name] : off[form.name], vocabulary, spellings);
            std::printf("%-15s %-4s %6d %6.2f%% %22d %14d %7.1f%%\n", form.name.c_str(),
                        setting ? "on" : "off", c.flagged, percent(c.flagged, c.lines),
                        c.rhymeOffTheBeat, c.swapped, percent(c.caught, c.swapped));
            for (const std::string& line : c.flaggedLines)
                examples.push_back(form.name + (setting ? " on: " : " off: ") + line);
        }
    }
    if (!examples.empty()) std::printf("The first lines flagged, with their stresses:\n");
    for (const std::string& example : examples) std::printf("  %s\n", example.c_str());
}

// Check metre on classical stanzas kept aside from the tests
// (bench/data/classical_held_out.txt): the stanzas whose metre and first
// line's feet it names right, and the lines it flags.
void printClassical(const prosody::Vocabulary& vocabulary) {
    const scansion::SpellingIndex spellings(vocabulary.glossary());
    std::ifstream file(STIHOPLET_CLASSICAL_HELD_OUT);
    struct Stanza {
        std::string metre;
        long long feet = 0;
        std::vector<std::string> lines;
    };
    std::vector<Stanza> stanzas;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("#")) continue;
        if (line.starts_with("= ")) {
            std::istringstream header(line.substr(2));
            stanzas.emplace_back();
            header >> stanzas.back().metre >> stanzas.back().feet;
        } else if (!line.empty() && !stanzas.empty()) {
            stanzas.back().lines.push_back(lexicon::cp1251::fromUtf8(line).bytes);
        }
    }
    int named = 0;
    int lines = 0;
    int flagged = 0;
    for (const Stanza& stanza : stanzas) {
        const auto result = scansion::checkVerse(stanza.lines, vocabulary, spellings);
        if (result.stanzas.size() != 1) continue;
        const auto& checked = result.stanzas.front();
        if (scansion::metreName(checked.metre) == stanza.metre &&
            checked.lines.front().feet == stanza.feet) {
            ++named;
        } else {
            std::printf("  named %s, %lld feet: %s\n",
                        std::string(scansion::metreName(checked.metre)).c_str(),
                        static_cast<long long>(checked.lines.front().feet),
                        lexicon::cp1251::toUtf8(stanza.lines.front()).c_str());
        }
        for (const auto& line : checked.lines) {
            ++lines;
            if (line.scans()) continue;
            ++flagged;
            std::printf("  flagged: %s\n",
                        lexicon::cp1251::toUtf8(stanza.lines[line.index]).c_str());
        }
    }
    std::printf(
        "%d of %zu stanzas named with their metre and feet; %d of %d lines flagged (%.1f%%)\n",
        named, stanzas.size(), flagged, lines, percent(flagged, lines));
}

// The dictionary named as the argument, or the default one; nullptr, with
// the reason told, when it cannot be had.
const prosody::Vocabulary* dictionary(int argc, char** argv, std::string& name) {
    if (argc < 2) {
        name = "the default dictionary";
        std::string whyMissing;
        const prosody::Vocabulary* vocabulary =
            bench::loadedVocabulary(bench::Dictionary::Default, whyMissing);
        if (vocabulary == nullptr) {
            std::fprintf(stderr, "The verse quality report needs the default dictionary: %s\n",
                         whyMissing.c_str());
        }
        return vocabulary;
    }
    name = argv[1];
    lexicon::LoadResult loaded = lexicon::loadDictionary(std::filesystem::path(argv[1]));
    if (!loaded.ok()) {
        std::fprintf(stderr, "Could not load %s: %s\n", argv[1],
                     std::string(lexicon::errorName(loaded.error)).c_str());
        return nullptr;
    }
    static const prosody::Vocabulary named(std::move(loaded.glossary));
    return &named;
}

void printTables(const std::vector<Form>& forms, std::map<std::string, Figures>& on,
                 std::map<std::string, Figures>& off) {
    std::printf("%-15s %-4s %9s %16s %18s %17s %15s %7s %10s\n", "form", "", "not built",
                "repeated rhymes", "endings differing", "on the last beat", "open rhymes", "faults",
                "mean");
    std::printf("%-15s %-4s %9s %16s %18s %17s %15s %7s %10s\n", "", "", "", "(of stanzas)",
                "(of lines)", "(of lines)", "apart (pairs)", "(lines)", "(us)");
    for (const Form& form : forms) {
        printRhymesAndEndings(form.name, true, on[form.name]);
        printRhymesAndEndings(form.name, false, off[form.name]);
    }
    std::printf("\n%-15s %-4s %10s %14s %14s %30s %16s\n", "form", "", "words", "lines of",
                "syllables", "most frequent stressed word", "most frequent");
    std::printf("%-15s %-4s %10s %14s %14s %30s %16s\n", "", "", "per line", "1-2 words",
                "per word", "(of stanzas holding it)", "unstressed word");
    for (const Form& form : forms) {
        printWords(form.name, true, on[form.name]);
        printWords(form.name, false, off[form.name]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string name;
    const prosody::Vocabulary* vocabulary = dictionary(argc, argv, name);
    if (vocabulary == nullptr) return 1;

    std::vector<Form> forms = {fixedForm(verse::FixedForm::Common),
                               fixedForm(verse::FixedForm::Rubai),
                               fixedForm(verse::FixedForm::Limerick)};
    const std::size_t fixedForms = forms.size();
    for (const scheme::ReadyScheme& ready : scheme::readySchemes())
        forms.push_back(readyForm(ready));

    // The shipped grammar file, for Grammatical lines.
    const std::filesystem::path grammarFile = STIHOPLET_BENCH_GRAMMAR;
    const verse::WordClasses classes = verse::loadWordClasses(vocabulary->glossary(), grammarFile);
    LineGrammar grammar{&classes, {}};
    for (std::int32_t i = 0; i <= vocabulary->glossary().GlossaryLast(); ++i)
        grammar.entryOf.emplace(std::string(vocabulary->glossary()[i]), i);
    verse::VerseOptions defaults;
    defaults.wordClasses = &classes;

    std::printf(
        "Verse quality on %s: %d stanzas of each fixed form and %d of each ready-made "
        "scheme from seed %llu, every setting on and every setting off; Grammatical lines "
        "covers %zu of its %zu entries in %.2f MB\n\n",
        name.c_str(), kStanzas, kSchemeStanzas, static_cast<unsigned long long>(kSeed),
        classes.covered(), classes.entries(),
        static_cast<double>(classes.memoryUsed()) / (1024.0 * 1024.0));
    std::map<std::string, Figures> on;
    std::map<std::string, Figures> rare;  // every setting on but Common words
    std::map<std::string, Figures> off;
    verse::VerseOptions rareWords = defaults;
    rareWords.commonWords = false;
    for (std::size_t k = 0; k < forms.size(); ++k) {
        const Form& form = forms[k];
        const int stanzas = k < fixedForms ? kStanzas : kSchemeStanzas;
        on.emplace(form.name, measure(form, *vocabulary, defaults, grammar, stanzas));
        rare.emplace(form.name, measure(form, *vocabulary, rareWords, grammar, stanzas));
        off.emplace(form.name, measure(form, *vocabulary, verse::kPlainVerse, grammar, stanzas));
    }
    printTables(forms, on, off);
    printGrammar(forms, on, off);
    printRareWords(forms, on, rare, off);
    std::printf("\nTools > Check metre on the same stanzas:\n");
    printChecks(forms, on, off, *vocabulary);

    std::printf("\nTools > Check metre on classical stanzas kept aside from the tests:\n");
    printClassical(*vocabulary);

    std::printf("\nThe first stanzas with every setting on:\n");
    for (const Form& form : forms) {
        std::printf("\n%s\n", form.name.c_str());
        for (const auto& stanza : on[form.name].stanzas) printStanza(stanza);
    }
    return 0;
}
