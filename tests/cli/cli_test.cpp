// The program as a terminal command: run as a process with no display, its
// standard output and standard error read back.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "prosody/syllables.h"
#include "scheme/scheme_state.h"
#include "scheme/scheme_file.h"
#include "support/cp1251_literal.h"
#include "support/temp_dir.h"
#include "support/table_rows.h"

namespace {

using testing_support::cp;
using testing_support::TempDir;

const std::string kSeparator = "                   ***";

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with `arguments` (shell words) in `folder`, with no
// display and no Qt platform chosen.
Outcome runProgram(const std::string& arguments, const TempDir& folder) {
    const std::string command = "cd '" + folder.path().string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                STIHOPLET_PROGRAM + "' " + arguments + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    Outcome result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readAll(folder / "out.txt");
    result.err = readAll(folder / "err.txt");
    return result;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::size_t separators(const std::string& out) {
    const auto lines = linesOf(out);
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), kSeparator));
}

class FormTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FormTest, SameSeedGivesTheSameVerse) {
    TempDir folder;
    const Outcome first = runProgram("--form " + GetParam() + " --count 3 --seed 42", folder);
    const Outcome second = runProgram("--form " + GetParam() + " --count 3 --seed 42", folder);
    const Outcome other = runProgram("--form " + GetParam() + " --count 3 --seed 43", folder);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, other.out);
    EXPECT_EQ(separators(first.out), 3u);
    // As a text box would be given it: each stanza after a line break and
    // the separator line, and one line end at the very end.
    EXPECT_EQ(first.out.substr(0, kSeparator.size() + 2), "\n" + kSeparator + "\n");
    EXPECT_EQ(first.out.back(), '\n');
    EXPECT_EQ(first.out.find('\r'), std::string::npos);
    EXPECT_EQ(first.out.find('!'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormTest, ::testing::Values("common", "rubai", "limerick"));

TEST(CommandLineTest, StressMarksKeptOncePerWord) {
    TempDir folder;
    const Outcome result = runProgram("--form common --seed 7 --stress", folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 6u);  // empty, separator, four lines
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::istringstream words(lines[i]);
        for (std::string word; words >> word;) {
            EXPECT_EQ(std::count(word.begin(), word.end(), '!'), 1) << word;
        }
    }
}

TEST(CommandLineTest, WindowsEncodingGivesTheDictionarysBytes) {
    TempDir folder;
    const Outcome utf8 = runProgram("--form rubai --seed 9", folder);
    const Outcome cp1251 = runProgram("--form rubai --seed 9 --encoding cp1251", folder);
    ASSERT_EQ(cp1251.exitCode, 0) << cp1251.err;
    EXPECT_EQ(cp(utf8.out), cp1251.out);
}

TEST(CommandLineTest, SchemeOfTwoRhymingLines) {
    TempDir folder;
    auto owned = std::make_unique<scheme::Module1>();
    scheme::Module1& module = *owned;
    for (int i = 0; i < 2; ++i) {
        scheme::StrParam line;
        line.Slog = 8;
        line.Ritm = 2;
        line.Rifma = scheme::padLabel("a");
        ASSERT_TRUE(scheme::addLine(module, line));
    }
    {
        std::ofstream file(folder / "couplet", std::ios::binary);
        file << scheme::encodeScheme(module);
    }

    const Outcome result = runProgram("--scheme couplet --count 5 --seed 3 --stress --encoding cp1251", folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = linesOf(result.out);
    // An empty first line, then each stanza as its separator and two lines.
    ASSERT_EQ(lines.size(), 1u + 5u * 3u);
    for (std::size_t stanza = 0; stanza < 5; ++stanza) {
        ASSERT_EQ(lines[1 + stanza * 3], kSeparator);
        const std::string& first = lines[1 + stanza * 3 + 1];
        const std::string& second = lines[1 + stanza * 3 + 2];
        EXPECT_EQ(prosody::Slogs(first), 8);
        EXPECT_EQ(prosody::Slogs(second), 8);
        const auto lastWord = [](const std::string& line) { return line.substr(line.rfind(' ') + 1); };
        EXPECT_EQ(prosody::rhymeTail(lastWord(first)), prosody::rhymeTail(lastWord(second)))
            << "stanza " << stanza + 1;
    }
}

struct UsageCase {
    std::string name;
    std::string arguments;
    std::string hint;  // part of the message on standard error
};

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrorTest, ExitsWithTwoAndSaysWhyOnStandardError) {
    TempDir folder;
    const Outcome result = runProgram(GetParam().arguments, folder);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().hint), std::string::npos) << result.err;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrorTest,
    ::testing::ValuesIn(std::vector<UsageCase>{
        {"UnknownForm", "--form sonnet", "--form wants common, rubai or limerick, not 'sonnet'"},
        {"UnknownOption", "--form rubai --colour", "colour"},
        {"CountOfZero", "--form rubai --count 0", "--count"},
        {"NegativeCount", "--form rubai --count -3", "--count"},
        {"FractionalCount", "--form rubai --count 2.5", "--count"},
        {"BothFormAndScheme", "--form rubai --scheme x", "either --form or --scheme"},
        {"UnknownEncoding", "--form rubai --encoding koi8-r", "encoding"},
        {"SeedNotANumber", "--form rubai --seed abc", "--seed"},
    }),
    testing_support::rowName);
// clang-format on

TEST(CommandLineTest, MissingDictionaryExitsWithOneNamingIt) {
    TempDir folder;
    const Outcome result = runProgram("--form common --dictionary nothere.txt", folder);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Could not load the dictionary \"nothere.txt\""), std::string::npos)
        << result.err;
}

TEST(CommandLineTest, MissingSchemeExitsWithOneNamingIt) {
    TempDir folder;
    const Outcome result = runProgram("--scheme nothere", folder);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Could not load the scheme \"nothere\""), std::string::npos)
        << result.err;
}

TEST(CommandLineTest, StanzaThatCannotBeWrittenExitsWithOneAfterWhatWasPrinted) {
    TempDir folder;
    {
        std::ofstream dictionary(folder / "short.txt", std::ios::binary);
        dictionary << cp("вод!а@\r\n");
    }
    const Outcome result = runProgram("--form common --count 5 --dictionary short.txt", folder);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Could not write a common stanza"), std::string::npos) << result.err;
}

// The verse options can be turned off from the command line: the plain
// search then draws differently from the same seed.
TEST(CommandLineTest, VerseOptionsTurnOff) {
    TempDir folder;
    const Outcome both = runProgram("--form common --count 5 --seed 11", folder);
    const Outcome plain =
        runProgram("--form common --count 5 --seed 11 --repeat-rhymes --loose-endings", folder);
    const Outcome plainAgain =
        runProgram("--form common --count 5 --seed 11 --repeat-rhymes --loose-endings", folder);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(separators(plain.out), 5u);
    EXPECT_NE(both.out, plain.out);
    EXPECT_EQ(plain.out, plainAgain.out);
}

TEST(CommandLineTest, HelpAndVersionPrintAndSucceed) {
    TempDir folder;
    const Outcome help = runProgram("--help", folder);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--form"), std::string::npos);
    const Outcome version = runProgram("--version", folder);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("stihoplet ", 0), 0u) << version.out;
}

}  // namespace
