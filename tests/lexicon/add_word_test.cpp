/*
 * Runs addWordTo on whole dictionary files held in memory and compares the result byte for byte,
 * then checks which words refuseWord turns away. Each row of the first table gives an old file, a
 * word and the exact new file, so the rules for line ends and for the @ marker can be read off the
 * rows. A further test feeds the output of one addition into the next, as happens when words are
 * added one after another.
 */
#include "lexicon/add_word.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/cp1251_literal.h"
#include "../support/table_rows.h"

namespace {

using testing_support::PrintTo;

using testing_support::cp;

// The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
// never end.
std::string highBytes() {
    std::string s;
    for (int b = 0x80; b <= 0xFF; ++b) s += static_cast<char>(b);
    return s;
}

// newFile is the complete expected output, with the CR LF after the marker, so one stray or lost
// line end fails the row.
struct AddCase {
    const char* name;
    std::string oldFile;
    std::string word;
    std::string newFile;
};

class AddWordTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddWordTest, KeepsEveryLineAndMarksTheWord) {
    EXPECT_EQ(lexicon::addWordTo(GetParam().oldFile, GetParam().word), GetParam().newFile);
}

// A lone CR comes out as CR LF, while a lone LF stays inside its line. When the old file holds no
// text, as in "", "@" or three empty lines, one empty line still stands before the new word. The
// NUL row needs explicit lengths, 4 for the input and 9 for the output, or the literal would be
// cut at its first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, AddWordTest,
    ::testing::Values(
        AddCase{"MarkerOnSecondOfTwo", cp("к!от\r\nд!ом@"), cp("с!ад"),
                cp("к!от\r\nд!ом\r\nс!ад@\r\n")},
        AddCase{"CrLfAfterMarkerAddsNoEmptyLine", "a\r\nb@\r\n", "w", "a\r\nb\r\nw@\r\n"},
        AddCase{"MarkerAloneAfterALineStaysEmpty", "a\r\n@\r\n", "w", "a\r\n\r\nw@\r\n"},
        AddCase{"OnlyEmptyLines", "\r\n\r\n\r\n", "w", "\r\nw@\r\n"},
        AddCase{"OnlyMarker", "@", "w", "\r\nw@\r\n"},
        AddCase{"OnlyMarkerWithLineEnd", "@\r\n", "w", "\r\nw@\r\n"},
        AddCase{"EmptyFile", "", "w", "\r\nw@\r\n"},
        AddCase{"LeadingEmptyLinesLost", "\r\n\r\na\r\nb@", "w", "a\r\nb\r\nw@\r\n"},
        AddCase{"EmptyLinesInsideKept", "a\r\n\r\n\r\nb@", "w", "a\r\n\r\n\r\nb\r\nw@\r\n"},
        AddCase{"LinesAfterMarkerKeptWithoutTheirAt", "a@\r\nb\r\nc@\r\n", "w",
                "a\r\nb\r\nc\r\nw@\r\n"},
        AddCase{"OnlyOneAtRemoved", "a@@\r\nb@", "w", "a@\r\nb\r\nw@\r\n"},
        AddCase{"AtInsideLineKept", "a@b\r\n@c@", "w", "a@b\r\n@c\r\nw@\r\n"},
        AddCase{"LoneCrEndsLines", "a\rb@\rc", "w", "a\r\nb\r\nc\r\nw@\r\n"},
        AddCase{"LastLineWithoutEnd", "a\r\nb", "w", "a\r\nb\r\nw@\r\n"},
        AddCase{"SpacesKept", " a \t\r\n", " w ", " a \t\r\n w @\r\n"},
        AddCase{"HighBytesAndLoneLfKept", highBytes() + "\n" + highBytes() + "@\r\nx", "\x98\xFF",
                highBytes() + "\n" + highBytes() + "\r\nx\r\n\x98\xFF@\r\n"},
        AddCase{"NulByteKept", std::string("a\0b@", 4), "w", std::string("a\0b\r\nw@\r\n", 9)}),
    testing_support::rowName);

// The same word twice: two entries, and only the later one is the marker.
TEST(AddWordTwiceTest, GivesTwoLinesOnlyTheLastMarked) {
    // After this call the file is "д!ом", then "к!от@"; the second addition has to take that @ off
    // again before it marks its own line.
    const std::string once = lexicon::addWordTo(cp("д!ом@\r\n"), cp("к!от"));
    EXPECT_EQ(lexicon::addWordTo(once, cp("к!от")), cp("д!ом\r\nк!от\r\nк!от@\r\n"));
}

struct WordCase {
    const char* name;
    std::string word;
    bool refused;
};

class RefuseWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(RefuseWordTest, RefusesLineBreaksOnly) {
    // An empty optional means the word is accepted. A CR inside a word would end its line early
    // when the file is read back, giving two entries for one word.
    const auto reason = lexicon::refuseWord(GetParam().word);
    EXPECT_EQ(reason.has_value(), GetParam().refused);
    if (reason) {
        EXPECT_FALSE(reason->empty());
    }
}

// An @ or a space inside a word is accepted, since only an @ at the end of a line acts as the
// marker.
INSTANTIATE_TEST_SUITE_P(Words, RefuseWordTest,
                         ::testing::Values(WordCase{"Plain", cp("к!от"), false},
                                           WordCase{"AtAndSpacesInside", " a@b ", false},
                                           WordCase{"HighBytes", highBytes(), false},
                                           WordCase{"CrLfInside", "a\r\nb", true},
                                           WordCase{"LoneCrInside", "a\rb", true},
                                           WordCase{"LoneLfInside", "a\nb", true},
                                           WordCase{"LfAtEnd", "ab\n", true},
                                           WordCase{"CrAtStart", "\rab", true}),
                         testing_support::rowName);

}  // namespace
