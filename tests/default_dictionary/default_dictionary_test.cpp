// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The default dictionary shipped as cool.txt: it loads with the program's
// reader, is large, marks every stress but those of the function words,
// keeps every rhyme within what the rhyme draw can hold, is written in the
// file format byte for byte, spells ё where the list of words with ё
// (data/eyo/safe.txt) does, holds the short words, no proper names, the
// reviewed stresses (data/stress_review.tsv), the second review's readings
// and new forms (data/stress_review2.tsv) and the everyday words the program
// adds (data/everyday_words.tsv).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "lexicon/cp1251.h"
#include "lexicon/dictionary_file.h"
#include "prosody/syllables.h"
#include "prosody/vocabulary.h"

namespace {

namespace fs = std::filesystem;

// Enough offending entries to see what went wrong without flooding the log.
constexpr std::size_t kShown = 10;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool isLowerCyrillic(unsigned char c) { return c >= 0xE0 || c == 0xB8; }  // а-я, ё

// Windows-1251 bytes of ё and е.
constexpr char kYo = '\xB8';
constexpr char kYe = '\xE5';

std::string withYeForYo(std::string word) {
    std::replace(word.begin(), word.end(), kYo, kYe);
    return word;
}

std::string cp1251(std::string_view utf8) { return lexicon::cp1251::fromUtf8(utf8).bytes; }

// The lower-case words of the list of words spelled with ё, in Windows-1251,
// keyed by their spelling with е. A line holds a word or a stem with its
// endings, "стем(|а|ом)"; "#" starts a comment and a leading "_" marks a word
// used in lower case only. Words with capitals are not taken.
std::unordered_map<std::string, std::string> readYoList(const fs::path& path) {
    std::unordered_map<std::string, std::string> words;
    std::istringstream in(readBytes(path));
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> forms;
        const auto open = line.find('(');
        if (open == std::string::npos) {
            forms.push_back(line);
        } else {
            const std::string stem = line.substr(0, open);
            const std::string endings = line.substr(open + 1, line.find(')') - open - 1);
            std::size_t from = 0;
            for (;;) {
                const auto bar = endings.find('|', from);
                forms.push_back(stem + endings.substr(from, bar - from));
                if (bar == std::string::npos) break;
                from = bar + 1;
            }
        }
        for (std::string& form : forms) {
            if (form.starts_with('_')) form.erase(0, 1);
            const std::string word = cp1251(form);
            const bool lower = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
                return isLowerCyrillic(static_cast<unsigned char>(c));
            });
            if (lower) words[withYeForYo(word)] = word;
        }
    }
    return words;
}

// The lines of a data file of the generator in Windows-1251, without
// comments ("#" to the end of the line), surrounding blanks and blank lines.
std::vector<std::string> dataLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(readBytes(path));
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        lines.push_back(cp1251(line));
    }
    return lines;
}

// The words of data/short_words.txt written without a stress mark: the
// function words.
std::unordered_set<std::string> readFunctionWords() {
    std::unordered_set<std::string> words;
    for (std::string& line : dataLines(STIHOPLET_SHORT_WORDS)) {
        if (line.find(prosody::kStressMark) == std::string::npos) words.insert(std::move(line));
    }
    return words;
}

// The words OpenCorpora's parses file lists (its first column), in
// Windows-1251: the words known as a name somewhere, and those of one
// syllable, which the generator's rules weigh.
std::unordered_set<std::string> readParsedWords(const fs::path& path) {
    std::unordered_set<std::string> words;
    for (const std::string& line : dataLines(path)) words.insert(line.substr(0, line.find('\t')));
    return words;
}

// One row of the stress review, in Windows-1251.
struct ReviewRow {
    std::string entry;    // empty in a NEW row
    std::string verdict;  // REPLACE, ADD or NEW
    std::string newForm;
};

// The rows of a stress review (data/stress_review.tsv, data/stress_fixes.tsv):
// lines starting with "#" are notes, the first other line names the columns,
// then entry, verdict, new form and a note, separated by tabs.
std::vector<ReviewRow> readReview(const char* path) {
    std::vector<ReviewRow> rows;
    std::istringstream in(readBytes(path));
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line.starts_with('#')) continue;
        if (std::exchange(header, false)) continue;
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
            fields.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        fields.push_back(line.substr(from));
        if (fields.size() < 3) continue;  // the generator refuses such a line
        rows.push_back({cp1251(fields[0]), fields[1], cp1251(fields[2])});
    }
    return rows;
}

// A list of offenders for a failure message, shown in UTF-8.
class Offenders {
public:
    void add(std::string_view what) {
        if (count_++ < kShown) text_ << "\n  " << lexicon::cp1251::toUtf8(what);
    }
    std::size_t count() const { return count_; }
    std::string str() const { return text_.str(); }

private:
    std::size_t count_ = 0;
    std::ostringstream text_;
};

class DefaultDictionaryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bytes_ = new std::string(readBytes(STIHOPLET_DEFAULT_DICTIONARY));
        yoList_ = new std::unordered_map<std::string, std::string>(readYoList(STIHOPLET_YO_LIST));
        entries_ = new std::unordered_set<std::string>();
        unsigned_ = new std::unordered_set<std::string>();
        functionWords_ = new std::unordered_set<std::string>(readFunctionWords());
        auto result = lexicon::loadDictionary(STIHOPLET_DEFAULT_DICTIONARY);
        ok_ = result.ok();
        reason_ = new std::string(ok_ ? "" : std::string(lexicon::errorName(result.error)));
        vocabulary_ = new prosody::Vocabulary(std::move(result.glossary));
        for (std::int32_t i = 0; i <= list().GlossaryLast(); ++i) {
            entries_->emplace(list()[i]);
            unsigned_->emplace(prosody::Unsign(list()[i]));
        }
    }
    static void TearDownTestSuite() {
        delete functionWords_;
        delete unsigned_;
        delete entries_;
        delete yoList_;
        delete vocabulary_;
        delete reason_;
        delete bytes_;
    }
    void SetUp() override { ASSERT_TRUE(ok_) << STIHOPLET_DEFAULT_DICTIONARY << ": " << *reason_; }

    static const lexicon::Glossary& list() { return vocabulary_->glossary(); }
    // Whether the dictionary holds `entry`, given in UTF-8 with its stress mark.
    static bool holds(std::string_view utf8Entry) { return entries_->contains(cp1251(utf8Entry)); }
    // Whether the dictionary holds `word`, given in UTF-8, with any stress or none.
    static bool holdsWord(std::string_view utf8Word) {
        return unsigned_->contains(cp1251(utf8Word));
    }

    static inline std::string* bytes_ = nullptr;
    static inline bool ok_ = false;
    static inline std::string* reason_ = nullptr;
    static inline prosody::Vocabulary* vocabulary_ = nullptr;
    static inline std::unordered_map<std::string, std::string>* yoList_ = nullptr;
    static inline std::unordered_set<std::string>* entries_ = nullptr;
    static inline std::unordered_set<std::string>* unsigned_ = nullptr;  // entries without marks
    static inline std::unordered_set<std::string>* functionWords_ = nullptr;
};

TEST_F(DefaultDictionaryTest, HoldsAtLeast150000Entries) { EXPECT_GE(list().size(), 150000u); }

TEST_F(DefaultDictionaryTest, EveryEntryIsALowerCaseWordWithOneStressMarkBeforeAVowel) {
    // Only the function words of data/short_words.txt go without a mark.
    ASSERT_GT(functionWords_->size(), 30u) << STIHOPLET_SHORT_WORDS << " is missing or unreadable";
    Offenders bad;
    for (std::int32_t i = 0; i <= list().GlossaryLast(); ++i) {
        const std::string_view entry = list()[i];
        if (functionWords_->contains(std::string(entry))) continue;
        const auto mark = entry.find(prosody::kStressMark);
        const bool oneMark = mark != std::string_view::npos &&
                             entry.find(prosody::kStressMark, mark + 1) == std::string_view::npos;
        const bool beforeVowel = oneMark && mark + 1 < entry.size() &&
                                 prosody::isVowel(static_cast<unsigned char>(entry[mark + 1]));
        const bool lettersOnly = std::all_of(entry.begin(), entry.end(), [](char c) {
            return c == prosody::kStressMark || isLowerCyrillic(static_cast<unsigned char>(c));
        });
        if (!beforeVowel || !lettersOnly) bad.add(entry);
    }
    EXPECT_EQ(bad.count(), 0u) << "entries other than function words without exactly one \"!\" "
                                  "before a vowel, or with other characters than lower-case "
                                  "Cyrillic letters:"
                               << bad.str();
}

TEST_F(DefaultDictionaryTest, FunctionWordsAreThereWithoutAStressMark) {
    // The prepositions, conjunctions and particles verse cannot do without.
    for (const char* word :
         {"на", "за", "по", "до", "из",  "от",   "под",  "над", "без", "для", "при", "про",
          "и",  "а",  "но", "да", "не",  "ни",   "же",   "ли",  "бы",  "в",   "к",   "с",
          "у",  "о",  "то", "уж", "вот", "ведь", "лишь", "как", "так", "где"}) {
        EXPECT_TRUE(holds(word)) << word << " is missing";
        EXPECT_TRUE(functionWords_->contains(cp1251(word))) << word << " is not in the short words";
    }
    // A function word is never also written with a mark (н!о, к!ак, !уж).
    Offenders marked;
    for (std::int32_t i = 0; i <= list().GlossaryLast(); ++i) {
        const std::string_view entry = list()[i];
        if (entry.find(prosody::kStressMark) != std::string_view::npos &&
            functionWords_->contains(prosody::Unsign(entry))) {
            marked.add(entry);
        }
    }
    EXPECT_EQ(marked.count(), 0u) << "function words with a stress mark:" << marked.str();
    // The variants and the bookish forms a random line would misplace.
    for (const char* word : {"во", "ко", "со", "об", "чрез", "пред", "меж", "вне", "де", "аж"})
        EXPECT_FALSE(holdsWord(word)) << word << " is an entry";
}

TEST_F(DefaultDictionaryTest, EveryShortWordOfTheListIsAnEntry) {
    Offenders missing;
    for (const std::string& entry : dataLines(STIHOPLET_SHORT_WORDS)) {
        if (!entries_->contains(entry)) missing.add(entry);
    }
    EXPECT_EQ(missing.count(), 0u) << "short words missing:" << missing.str();
}

TEST_F(DefaultDictionaryTest, OneSyllableWordsAreThereWithTheirStress) {
    // Nouns, adjectives, verbs, numerals, pronouns, adverbs, ё restored;
    // л!ев and льв!а though the lexicon knows лев as a name only.
    for (const char* entry : {"д!ом",  "к!от",  "бр!ат", "м!ёд",    "л!ёд",  "!ёж",   "л!ев",
                              "льв!а", "ж!ёлт", "сл!аб", "взгл!яд", "жд!ал", "ш!ёл",  "дв!а",
                              "п!ять", "ч!ей",  "вс!ё",  "вн!овь",  "н!ет",  "гр!ом", "!ах"}) {
        EXPECT_TRUE(holds(entry)) << entry << " is missing";
    }
    // Letters' and notes' names, abbreviations, interjections and slang,
    // with any stress.
    for (const char* word :
         {"гэ", "эм", "ре", "фа", "кбит", "тыс", "фу", "тьфу", "блядь", "мед", "ор"}) {
        EXPECT_FALSE(holdsWord(word)) << word << " is not a word for verse";
    }
}

TEST_F(DefaultDictionaryTest, NoEntryIsRepeated) {
    std::unordered_set<std::string_view> seen;
    Offenders repeated;
    for (std::int32_t i = 0; i <= list().GlossaryLast(); ++i) {
        if (!seen.insert(list()[i]).second) repeated.add(list()[i]);
    }
    EXPECT_EQ(repeated.count(), 0u) << "repeated entries:" << repeated.str();
}

TEST_F(DefaultDictionaryTest, NoRhymeTailHasMoreCandidatesThanTheRhymeDrawHolds) {
    std::unordered_set<std::string_view> tails;
    Offenders crowded;
    for (std::int32_t i = 0; i <= list().GlossaryLast(); ++i) {
        const std::string_view entry = list()[i];
        if (!tails.insert(prosody::rhymeTail(entry)).second) continue;
        const auto candidates = vocabulary_->rhymeCandidates(entry).size();
        if (candidates > prosody::kRhymeCapacity) {
            crowded.add(std::string(prosody::rhymeTail(entry)) + ": " + std::to_string(candidates));
        }
    }
    EXPECT_EQ(crowded.count(), 0u)
        << "rhyme tails over " << prosody::kRhymeCapacity << " entries:" << crowded.str();
}

// The cap on a crowded rhyme keeps the everyday words: of the thousands of
// words stressed on a final -а, рука and борода stay where the rarer ones of
// their length go.
TEST_F(DefaultDictionaryTest, CrowdedRhymeKeepsItsEverydayWords) {
    const std::string rhyme = cp1251("рук!а");
    ASSERT_TRUE(entries_->contains(rhyme)) << "рук!а is missing";
    EXPECT_EQ(vocabulary_->rhymeCandidates(rhyme).size(), prosody::kRhymeCapacity)
        << "the -!а rhyme is no longer crowded, so this shows nothing";
    for (const char* entry : {"бород!а", "быстрот!а", "рек!а", "строк!а", "тоск!а"}) {
        EXPECT_TRUE(holds(entry)) << entry << " is missing";
    }
}

TEST_F(DefaultDictionaryTest, EndMarkerIsOnTheLastLineOnly) {
    // The reader stops at the first line ending in "@": every line of the file
    // must be an entry, and the marker must not stay in the last one.
    const auto lines = static_cast<std::size_t>(std::count(bytes_->begin(), bytes_->end(), '\n'));
    EXPECT_EQ(list().size(), lines);
    EXPECT_EQ(list()[list().GlossaryLast()].find('@'), std::string_view::npos);
}

TEST_F(DefaultDictionaryTest, LinesEndInCrLfOnlyAndTheFileInTheMarkerLine) {
    const std::string& b = *bytes_;
    Offenders stray;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n')) {
            stray.add("CR without LF at byte " + std::to_string(i));
        }
        if (b[i] == '\n' && (i == 0 || b[i - 1] != '\r')) {
            stray.add("LF without CR at byte " + std::to_string(i));
        }
    }
    EXPECT_EQ(stray.count(), 0u) << stray.str();
    EXPECT_TRUE(b.ends_with("@\r\n")) << "the file must end in the marker line and its CR LF";
}

TEST_F(DefaultDictionaryTest, TheYoListIsThere) {
    // Without it the checks of ё below would pass on nothing.
    ASSERT_GT(yoList_->size(), 100000u) << STIHOPLET_YO_LIST << " is missing or unreadable";
    EXPECT_EQ(yoList_->at(cp1251("актер")), cp1251("актёр"));
}

TEST_F(DefaultDictionaryTest, WordsOfTheYoListAreSpelledAsTheListSpellsThem) {
    // ё exactly where the list has it: no е left for one, none put elsewhere.
    Offenders misspelt;
    for (std::int32_t i = 0; i <= list().GlossaryLast(); ++i) {
        const std::string_view entry = list()[i];
        const std::string word = prosody::Unsign(entry);
        const auto listed = yoList_->find(withYeForYo(word));
        if (listed == yoList_->end() || listed->second == word) continue;
        // Where the list's ё would fall off the stressed vowel, the list and
        // the lexicon disagree about the word, and it keeps its spelling.
        const std::size_t stressed = entry.find(prosody::kStressMark);
        bool offTheStress = false;
        for (std::size_t k = 0; k < listed->second.size(); ++k) {
            offTheStress =
                offTheStress || (listed->second[k] == kYo && k != stressed && word[k] != kYo);
        }
        if (!offTheStress) misspelt.add(std::string(entry) + " (" + listed->second + ")");
    }
    EXPECT_EQ(misspelt.count(), 0u)
        << "entries spelled otherwise than the list of words with ё:" << misspelt.str();
}

TEST_F(DefaultDictionaryTest, EveryYoIsFromTheListOrTheStressedVowel) {
    // Outside the list, ё comes only from the lexicon, which writes it (or
    // flags it) where the stressed vowel is one: "вс!ё" beside "вс!е".
    Offenders stray;
    for (std::int32_t i = 0; i <= list().GlossaryLast(); ++i) {
        const std::string_view entry = list()[i];
        if (entry.find(kYo) == std::string_view::npos) continue;
        const std::string word = prosody::Unsign(entry);
        const auto listed = yoList_->find(withYeForYo(word));
        if (listed != yoList_->end() && listed->second == word) continue;
        const auto mark = entry.find(prosody::kStressMark);
        for (std::size_t k = 0; k < entry.size(); ++k) {
            if (entry[k] == kYo && k != mark + 1) {
                stray.add(entry);
                break;
            }
        }
    }
    EXPECT_EQ(stray.count(), 0u) << "entries with an unstressed ё the list does not give:"
                                 << stray.str();
}

TEST_F(DefaultDictionaryTest, YoIsRestoredWithTheStressMarkInPlace) {
    for (const char* entry : {"акт!ёр", "акт!ёрами", "алтар!ём", "шагн!ёт", "вез!ёт", "вез!ёшь"}) {
        EXPECT_TRUE(holds(entry)) << entry << " is missing";
    }
    for (const char* entry : {"акт!ер", "акт!ерами", "алтар!ем", "шагн!ет", "вез!ет", "вез!ешь"}) {
        EXPECT_FALSE(holds(entry)) << entry << " is still spelled with е";
    }
    // The words that truly end in -ет keep their rhyme.
    for (const char* entry : {"бал!ет", "брасл!ет"}) EXPECT_TRUE(holds(entry)) << entry;
}

TEST_F(DefaultDictionaryTest, YoIsASyllableAndStartsTheRhyme) {
    const std::string entry = cp1251("акт!ёр");
    ASSERT_TRUE(entries_->contains(entry));
    EXPECT_EQ(prosody::Slogs(entry), 2);
    EXPECT_EQ(prosody::NumOfUd(entry), 2);
    EXPECT_EQ(prosody::rhymeTail(entry), cp1251("ёр"));
    const auto candidates = vocabulary_->rhymeCandidates(entry);
    EXPECT_GT(candidates.size(), 1u) << "nothing rhymes with акт!ёр";
    Offenders other;
    for (const std::int32_t i : candidates) {
        if (prosody::rhymeTail(list()[i]) != prosody::rhymeTail(entry)) other.add(list()[i]);
    }
    EXPECT_EQ(other.count(), 0u) << "candidates for акт!ёр with another tail:" << other.str();
}

TEST_F(DefaultDictionaryTest, WordsTheListCallsUncertainKeepTheLexiconsSpelling) {
    // "берет" and "все" are two words each; the lexicon's stress tells them apart.
    for (const char* entry : {"бер!ет", "бер!ёт", "вс!е", "вс!ё", "вс!ем", "вс!ём"}) {
        EXPECT_TRUE(holds(entry)) << entry << " is missing";
    }
}

TEST_F(DefaultDictionaryTest, ProperNamesAreLeftOut) {
    // Names the lexicon does not tag, which the spelling dictionary knows
    // capitalised only.
    for (const char* entry : {"серг!еевич", "алексе!евич", "никол!ая", "йоркш!ира", "альб!ин",
                              "!австрия", "!азия", "алаб!ама"}) {
        EXPECT_FALSE(holds(entry)) << entry << " is a proper name";
    }
    // Names the spelling dictionary accepts in lower case too, which
    // OpenCorpora knows only as names; наполеоне by hand.
    for (const char* word : {"наполеоне", "кихот", "коровин", "петрарка", "антигону", "айвазовский",
                             "байрона", "гоголь", "аполлона"}) {
        EXPECT_FALSE(holdsWord(word)) << word << " is a proper name";
    }
    // Common words spelled like names in lower case stay.
    for (const char* entry : {"люб!овь", "л!илия", "ор!ёл", "альб!ом", "альбин!ос", "в!еры",
                              "р!озы", "над!ежды", "л!ев"}) {
        EXPECT_TRUE(holds(entry)) << entry << " is missing";
    }
}

TEST_F(DefaultDictionaryTest, FormsLeftOutByHandAreNotThere) {
    const auto words = dataLines(STIHOPLET_LEFT_OUT);
    ASSERT_FALSE(words.empty()) << STIHOPLET_LEFT_OUT << " is missing or unreadable";
    Offenders there;
    for (const std::string& word : words) {
        if (unsigned_->contains(word)) there.add(word);
    }
    EXPECT_EQ(there.count(), 0u) << "forms that were to be left out:" << there.str();
}

TEST_F(DefaultDictionaryTest, ReviewedStressesAreApplied) {
    auto rows = readReview(STIHOPLET_STRESS_REVIEW);
    ASSERT_GT(rows.size(), 300u) << STIHOPLET_STRESS_REVIEW << " is missing or unreadable";
    const auto fixes = readReview(STIHOPLET_STRESS_FIXES);
    ASSERT_FALSE(fixes.empty()) << STIHOPLET_STRESS_FIXES << " is missing or unreadable";
    rows.insert(rows.end(), fixes.begin(), fixes.end());
    Offenders wrong;
    for (const ReviewRow& row : rows) {
        if (!entries_->contains(row.newForm))
            wrong.add(row.newForm + " missing (" + row.verdict + ")");
        if (row.verdict == "REPLACE" && entries_->contains(row.entry)) {
            wrong.add(row.entry + " still there (REPLACE)");
        }
        if (row.verdict == "ADD") {
            // Kept, spelled with ё on its stressed е where the review says so.
            std::string withYo = row.entry;
            withYo[withYo.find(prosody::kStressMark) + 1] = kYo;
            if (!entries_->contains(row.entry) && !entries_->contains(withYo)) {
                wrong.add(row.entry + " missing (ADD)");
            }
        }
    }
    EXPECT_EQ(wrong.count(), 0u) << "reviewed stresses not applied:" << wrong.str();

    EXPECT_TRUE(holds("когд!а"));
    EXPECT_FALSE(holds("к!огда"));
    // Two wrong entries of one word give way to the entry already there.
    EXPECT_TRUE(holds("ид!ёт"));
    EXPECT_FALSE(holds("!идет"));
    EXPECT_FALSE(holds("!идёт"));
    // Both stresses in use; the entry's stressed е is ё.
    for (const char* entry : {"исс!ушенной", "иссуш!ённой", "д!оговор", "догов!ор"}) {
        EXPECT_TRUE(holds(entry)) << entry << " is missing";
    }
    EXPECT_FALSE(holds("иссуш!енной"));
}

TEST_F(DefaultDictionaryTest, SecondReviewAddsReadingsAndNewForms) {
    const auto rows = readReview(STIHOPLET_STRESS_REVIEW_2);
    ASSERT_GT(rows.size(), 50000u) << STIHOPLET_STRESS_REVIEW_2 << " is missing or unreadable";
    // The forms the first review and the program's own fixes replaced: the
    // second review does not add them back.
    std::unordered_set<std::string> replaced;
    for (const char* path : {STIHOPLET_STRESS_REVIEW, STIHOPLET_STRESS_FIXES}) {
        for (const ReviewRow& row : readReview(path)) {
            if (row.verdict == "REPLACE") replaced.insert(row.entry);
        }
    }
    const auto parsed = readParsedWords(STIHOPLET_OPENCORPORA_PARSES);
    ASSERT_FALSE(parsed.empty()) << STIHOPLET_OPENCORPORA_PARSES << " is missing or unreadable";
    // `entry` spelled as the ё list spells its word (ё and е are one letter
    // each, so the mark stays in place); the generator spells a form so
    // where every ё of the list falls on its stress.
    const auto withListYo = [&](std::string entry) {
        const auto mark = entry.find(prosody::kStressMark);
        std::string word = entry;
        word.erase(mark, 1);
        if (const auto it = yoList_->find(withYeForYo(word)); it != yoList_->end()) {
            entry = it->second;
            entry.insert(mark, 1, prosody::kStressMark);
        }
        return entry;
    };
    Offenders wrong;
    std::size_t undone = 0;
    for (const ReviewRow& row : rows) {
        if (row.verdict == "ADD" && replaced.contains(row.entry)) {
            // The fixes corrected the entry itself (кувшин!ами): the
            // review's reading of it is not kept beside the correction.
            ++undone;
            if (entries_->contains(row.entry)) wrong.add(row.entry + " kept though corrected");
        } else if (row.verdict == "ADD" && replaced.contains(row.newForm)) {
            ++undone;
            if (entries_->contains(row.newForm)) wrong.add(row.newForm + " added back");
        } else if (row.verdict == "ADD") {
            if (!entries_->contains(row.newForm) && !entries_->contains(withListYo(row.newForm))) {
                wrong.add(row.newForm + " missing (ADD)");
            }
            std::string withYo = row.entry;
            withYo[withYo.find(prosody::kStressMark) + 1] = kYo;
            if (!entries_->contains(row.entry) && !entries_->contains(withYo)) {
                wrong.add(row.entry + " missing (ADD)");
            }
        } else if (!entries_->contains(row.newForm) &&
                   !entries_->contains(withListYo(row.newForm))) {
            // Only the rules for names and one-syllable words, which read the
            // parses file, leave a new form out.
            std::string word = row.newForm;
            word.erase(word.find(prosody::kStressMark), 1);
            if (!parsed.contains(word)) wrong.add(row.newForm + " missing (NEW)");
        }
    }
    EXPECT_EQ(wrong.count(), 0u) << "second review not applied:" << wrong.str();
    EXPECT_GT(undone, 0u) << "the fixes' пр!авил no longer meets the review's прав!ил";
    EXPECT_TRUE(holds("пр!авил"));
    EXPECT_FALSE(holds("прав!ил"));
    EXPECT_TRUE(holds("кувш!инами"));
    EXPECT_FALSE(holds("кувшин!ами"));
    EXPECT_TRUE(holds("!ужинали"));
    EXPECT_FALSE(holds("ужин!али"));

    // Everyday words, and the common reading of homographs, that the cap on
    // crowded rhymes or the lexicon used to leave out.
    for (const char* entry : {"мор!оз", "мор!оза", "красот!а", "тишин!а", "хорош!а", "просн!ись",
                              "др!емлешь", "мгл!ою", "г!ору", "волн!а", "глаз!а", "облак!а",
                              "г!оре", "ч!удное", "пол!ёт", "в!олна", "гл!аза", "!облака"}) {
        EXPECT_TRUE(holds(entry)) << entry << " is missing";
    }
}

// The program's own additions: every form of data/everyday_words.tsv is an
// entry, and the everyday words whose stress moves through their paradigm
// have each form with its own stress.
TEST_F(DefaultDictionaryTest, EverydayWordsAreThereWithTheirStress) {
    const auto rows = readReview(STIHOPLET_EVERYDAY_WORDS);
    ASSERT_GT(rows.size(), 1000u) << STIHOPLET_EVERYDAY_WORDS << " is missing or unreadable";
    Offenders wrong;
    for (const ReviewRow& row : rows) {
        if (row.verdict != "NEW" || !row.entry.empty()) wrong.add(row.newForm + " not a NEW row");
        if (!entries_->contains(row.newForm)) wrong.add(row.newForm + " missing");
    }
    EXPECT_EQ(wrong.count(), 0u) << "everyday words not added:" << wrong.str();

    // A form two readings of a paradigm share has both stresses: лун!ы (of
    // the moon) and л!уны (moons), частот!ы and част!оты, б!удите (you wake)
    // and буд!ите (wake!).
    for (const char* entry :
         {"лун!а",     "лун!ы",      "л!уны",       "л!ун",       "сует!а",    "тоск!а",
          "тр!убы",    "труб!а",     "стрел!а",     "стр!елы",    "игл!а",     "!иглы",
          "пчел!а",    "пч!ёлы",     "петух!а",     "пет!ух",     "мудрец!а",  "навсегд!а",
          "вперед!и",  "наверняк!а", "никуд!а",     "сообщ!а",    "попер!ёк",  "вр!еменно",
          "д!урно",    "темн!о",     "журн!ал",     "генер!ал",   "теор!ема",  "косм!етика",
          "ерунд!а",   "похвал!а",   "простот!а",   "ох!ота",     "призн!ать", "замолч!ать",
          "избеж!ать", "привест!и",  "поговор!ить", "торгов!ать", "торг!ую",   "изуч!ать",
          "одерж!ите", "од!ержишь",  "частот!ы",    "част!оты",   "б!удите",   "буд!ите"}) {
        EXPECT_TRUE(holds(entry)) << entry << " is missing";
    }
    // The wrong stresses a guess by the spelling would give.
    for (const char* entry : {"л!уна", "с!уета", "стр!ела", "!игла", "п!етуха", "навс!егда",
                              "ж!урнал", "торгу!ю", "од!ержу"}) {
        EXPECT_FALSE(holds(entry)) << entry << " has the wrong stress";
    }
}

}  // namespace
