// The default dictionary shipped as cool.txt: it loads with the program's
// reader, is large, marks every stress, keeps every rhyme within what the
// rhyme draw can hold, and is written in the file format byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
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
        auto result = lexicon::loadDictionary(STIHOPLET_DEFAULT_DICTIONARY);
        ok_ = result.ok();
        reason_ = new std::string(ok_ ? "" : result.reason());
        vocabulary_ = new prosody::Vocabulary(std::move(result.glossary));
    }
    static void TearDownTestSuite() {
        delete vocabulary_;
        delete reason_;
        delete bytes_;
    }
    void SetUp() override { ASSERT_TRUE(ok_) << STIHOPLET_DEFAULT_DICTIONARY << ": " << *reason_; }

    static const lexicon::Glossary& list() { return vocabulary_->glossary(); }

    static inline std::string* bytes_ = nullptr;
    static inline bool ok_ = false;
    static inline std::string* reason_ = nullptr;
    static inline prosody::Vocabulary* vocabulary_ = nullptr;
};

TEST_F(DefaultDictionaryTest, HoldsAtLeast150000Entries) { EXPECT_GE(list().size(), 150000u); }

TEST_F(DefaultDictionaryTest, EveryEntryIsALowerCaseWordWithOneStressMarkBeforeAVowel) {
    Offenders bad;
    for (std::int32_t i = 0; i <= list().GlossaryLast(); ++i) {
        const std::string_view entry = list()[i];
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
    EXPECT_EQ(bad.count(), 0u) << "entries without exactly one \"!\" before a vowel, or with "
                                  "other characters than lower-case Cyrillic letters:"
                               << bad.str();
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

// What Load dictionary's default answer finds: the copy beside the program.
TEST_F(DefaultDictionaryTest, CopyBesideTheProgramIsTheShippedFile) {
    const fs::path copy = STIHOPLET_INSTALLED_DICTIONARY;
    ASSERT_TRUE(fs::exists(copy)) << copy << " is missing";
    EXPECT_TRUE(readBytes(copy) == *bytes_)
        << copy << " differs from " << STIHOPLET_DEFAULT_DICTIONARY;
}

}  // namespace
