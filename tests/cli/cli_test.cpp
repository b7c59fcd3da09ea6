// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a terminal command: run as a process with no display, its
// standard output and standard error read back.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "prosody/syllables.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_state.h"
#include "support/cp1251_literal.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"

namespace {

using testing_support::cp;
using testing_support::PrintTo;
using testing_support::TempDir;

const std::string kSeparator = "                   ***";
const std::string kHint = "Try 'stihoplet --help' for more information.\n";

struct Outcome {
    // -1 lies outside the 0 to 255 of real exit codes, so a run with no exit code of its own
    // cannot match the 0, 1 or 2 the tests expect.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads the bytes unchanged, so a stray CR stays visible to the tests. A file that cannot be
// opened reads as an empty string, which is why empty output is checked together with an exit
// code.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

// Runs the bash `script` in `folder`, with no display, no Qt platform chosen,
// the folder as its home and the C locale's language (a row that wants
// another sets LANG before the program); what the script wrote to out.txt
// and err.txt is read back.
Outcome runScript(const std::string& script, const TempDir& folder) {
    const std::string dir = folder.path().string();
    writeFile(folder / "run.sh",
              "cd '" + dir + "' && export HOME='" + dir + "' XDG_CONFIG_HOME='" + dir +
                  "/.config' LANG=C.UTF-8 && unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL "
                  "LC_MESSAGES LANGUAGE\n" +
                  script + "\n");
    const int status = std::system(("bash '" + dir + "/run.sh'").c_str());
    Outcome result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readAll(folder / "out.txt");
    result.err = readAll(folder / "err.txt");
    return result;
}

// The program and its `arguments` (bash words) as a command.
std::string program(const std::string& arguments) {
    return std::string("\"") + STIHOPLET_PROGRAM + "\" " + arguments;
}

// Runs the program with `arguments`. `before` comes just before the program
// on its command line (a `timeout 60`, or a `trap` before it). Standard
// error goes to err.txt; `redirect` is the rest of the command line, by
// default standard output to out.txt. The exit code is the program's, also
// when `redirect` pipes its output on; a program killed by a signal gives
// 128 and the signal's number, as the shell has it.
Outcome runProgram(const std::string& arguments, const TempDir& folder,
                   const std::string& redirect = "> out.txt", const std::string& before = "") {
    return runScript(
        before + " " + program(arguments) + " 2> err.txt " + redirect + "; exit ${PIPESTATUS[0]}",
        folder);
}

// A line end closes a line and does not open another: "\nA\nB\n" gives "", "A" and "B". The line
// counts expected below rest on this.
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

// A usage error's standard error: the line naming the fault, then the hint.
std::string usage(const std::string& fault) { return "stihoplet: " + fault + "\n" + kHint; }

// One run of the program: its arguments, the files it finds in its folder
// (name and bytes), and how it ends: exit code, and what standard error and
// standard output start with ("" for standard output: nothing at all).
struct ArgumentRow {
    std::string name;
    std::string arguments;
    int exitCode;
    std::string errStart;
    std::string outStart;
    std::vector<std::pair<std::string, std::string>> files = {};
    std::string redirect = "> out.txt";
    std::string before = "";
};

class ArgumentTest : public ::testing::TestWithParam<ArgumentRow> {};

TEST_P(ArgumentTest, ExitsAndSaysWhatTheRowSays) {
    const ArgumentRow& row = GetParam();
    TempDir folder;
    for (const auto& [name, bytes] : row.files) writeFile(folder / name, bytes);
    const Outcome result = runProgram(row.arguments, folder, row.redirect, row.before);
    EXPECT_EQ(result.exitCode, row.exitCode) << result.err;
    EXPECT_EQ(result.err.substr(0, row.errStart.size()), row.errStart);
    if (row.errStart.empty()) {
        EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(result.out.substr(0, row.outStart.size()), row.outStart);
    if (row.outStart.empty()) {
        EXPECT_EQ(result.out, "");
    }
}

const std::string kNoDisplay =
    "stihoplet: no display to open the window on; use --form or --scheme to print verse\n";
const std::string kLargest = "18446744073709551615";
const std::string kVerseStart = "\n" + kSeparator + "\n";

// clang-format off
const ArgumentRow kUsageRows[] = {
    {"UnknownOption", "--frm rubai", 2, usage("unknown option '--frm'"), ""},
    {"UnknownOptionBesideForm", "--form rubai --colour", 2, usage("unknown option '--colour'"), ""},
    {"UnknownSingleDashOption", "-x", 2, usage("unknown option '-x'"), ""},
    {"UnknownOptionWithValue", "--colours=3 --form rubai", 2, usage("unknown option '--colours'"), ""},
    {"StrayArgument", "rubai", 2, usage("unexpected argument 'rubai'"), ""},
    {"MissingValue", "--form rubai --count", 2, usage("missing value after '--count'"), ""},
    {"CountWithoutForm", "--count 5", 2, usage("--count needs --form or --scheme"), ""},
    {"DictionaryWithoutForm", "--dictionary cool.txt", 2,
     usage("--dictionary needs --form or --scheme"), ""},
    {"SwitchWithoutForm", "--repeat-rhymes", 2, usage("--repeat-rhymes needs --form or --scheme"), ""},
    {"FirstVerseOptionNamed", "--stress --seed 1", 2, usage("--stress needs --form or --scheme"), ""},
    {"QtOptionIsNoForm", "-platform offscreen --count 5", 2, usage("--count needs --form or --scheme"), ""},
    {"BothFormAndScheme", "--form rubai --scheme x", 2,
     usage("give either --form or --scheme, not both"), ""},
    {"UnknownForm", "--form sonnet", 2,
     usage("--form wants common, rubai or limerick, not 'sonnet'"), ""},
    {"EmptySchemeName", "--scheme ''", 2, usage("--scheme wants a file name, not ''"), ""},
    {"CountOfZero", "--form rubai --count 0", 2,
     usage("--count wants a whole number from 1 to " + kLargest + ", not '0'"), ""},
    {"NegativeCount", "--form rubai --count -3", 2,
     usage("--count wants a whole number from 1 to " + kLargest + ", not '-3'"), ""},
    {"FractionalCount", "--form rubai --count 2.5", 2,
     usage("--count wants a whole number from 1 to " + kLargest + ", not '2.5'"), ""},
    {"CountBeyondRange", "--form rubai --count 18446744073709551616", 2,
     usage("--count wants a whole number from 1 to " + kLargest + ", not '18446744073709551616'"), ""},
    {"NegativeSeed", "--form rubai --seed -1", 2,
     usage("--seed wants a whole number from 0 to " + kLargest + ", not '-1'"), ""},
    {"SeedNotANumber", "--form rubai --seed abc", 2,
     usage("--seed wants a whole number from 0 to " + kLargest + ", not 'abc'"), ""},
    {"UnknownEncoding", "--form rubai --encoding koi8-r", 2,
     usage("--encoding wants utf-8 or cp1251, not 'koi8-r'"), ""},
};

const ArgumentRow kModeRows[] = {
    {"WindowWithoutDisplay", "", 1, kNoDisplay, ""},
    {"QtOptionsReachTheWindow", "-style fusion -reverse -qwindowtitle x", 1, kNoDisplay, ""},
    {"QtOptionWithEqualsSign", "--style=fusion", 1, kNoDisplay, ""},
    {"EndOfOptionsAlone", "--", 1, kNoDisplay, ""},
    // Usage: names the program, not the path it was started by.
    {"Help", "--help", 0, "", "Usage: stihoplet [options]\n"},
    {"ShortHelp", "-h --count 0", 0, "", "Usage: "},
    {"Version", "--version", 0, "", "stihoplet "},
    {"QtOptionBesideForm", "--form rubai -platform offscreen --seed 1", 0, "", kVerseStart},
    {"LargestSeed", "--form rubai --seed " + kLargest, 0, "", kVerseStart},
    {"SingleDashForm", "-form limerick -count 2", 0, "", kVerseStart},
};

const ArgumentRow kInputRows[] = {
    {"MissingDictionary", "--form common --dictionary nothere.txt", 1,
     "stihoplet: Could not load the dictionary \"nothere.txt\": There is no such file.\n", ""},
    {"StanzaThatCannotBeWritten", "--form common --count 5 --dictionary short.txt", 1,
     "stihoplet: Could not write a common stanza", "", {{"short.txt", cp("вод!а@\r\n")}}},
    {"SchemeWithoutLines", "--scheme empty", 1,
     "stihoplet: Could not use the scheme \"empty\": it has no lines.\n", "", {{"empty", ""}}},
    {"SchemeNowhere", "--scheme onegine", 1,
     "stihoplet: Could not load the scheme \"onegine\": There is no such file here or in the program's folder.\n",
     ""},
    {"SchemeWithAFolderOnlyThere", "--scheme ./onegin", 1,
     "stihoplet: Could not load the scheme \"./onegin\": There is no such file.\n", ""},
    {"EmptyStandardInput", "--form rubai --dictionary - < /dev/null", 1,
     "stihoplet: Could not load the dictionary from standard input: The file is empty: it holds no line at "
     "all.\n", ""},
    {"ClosedStandardInput", "--form rubai --dictionary - <&-", 1,
     "stihoplet: Could not load the dictionary from standard input: It is closed.\n", ""},
    {"FolderOnStandardInput", "--form rubai --dictionary - < .", 1,
     "stihoplet: Could not load the dictionary from standard input: This is a folder, not a file.\n", ""},
    {"SchemeOfLessThanALine", "--scheme short", 1,
     "stihoplet: Could not use the scheme \"short\": it has no lines.\n", "", {{"short", "\x08\x00\x02"}}},
};

// Rhymes and the metre check, on a dictionary of the test's own: its words
// (UTF-8) as a Windows-1251 file.
const std::pair<std::string, std::string> kToolWords = {
    "words.txt", cp("к!от\r\nв!от\r\nкр!от\r\nэшаф!от\r\nдор!ога\r\nм!ама\r\nвод!а\r\nбед!а\r\n"
                    "кот!ёнок\r\nи@\r\n")};
const std::string kIamb = "Дорога, мама, и вода\nКотёнок, мама, кот\nИ мама, мама, и беда\nДорога, мама, вот\n";
const std::string kReported = "\nДорога, мама, и вода\nКотёнок, дорога, кот абырвалг\nИ мама, мама, и беда\n\nДорога, мама, и вода\n";
const std::string kBroken = "Дорога, мама, и вода\nКотёнок, мама, кот\nИ мама, и мама, беда\nДорога, мама, вот\n";

// `utf8` (characters of the Basic Multilingual Plane) as UTF-16 after its
// byte-order mark, little- or big-endian.
std::string utf16(const std::string& utf8, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : 3;
        unsigned unit = length == 1 ? c : length == 2 ? c & 0x1Fu : c & 0x0Fu;
        for (int k = 1; k < length; ++k) unit = unit << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        i += static_cast<std::size_t>(length);
    }
    return bytes;
}

const ArgumentRow kToolRows[] = {
    {"RhymesBestFirst", "--rhymes кот --dictionary words.txt", 0, "", "вот\nкрот\nэшафот\n", {kToolWords}},
    {"RhymesCounted", "--rhymes кот --count 1 --dictionary words.txt", 0, "", "вот\n", {kToolWords}},
    {"RhymesWithStress", "--rhymes к!от --stress --count 1 --dictionary words.txt", 0, "", "в!от\n",
     {kToolWords}},
    {"RhymesInWindows1251", "--rhymes кот --count 1 --encoding cp1251 --dictionary words.txt", 0, "",
     cp("вот\n"), {kToolWords}},
    {"RhymesOfAnUnknownWord", "--rhymes абырвалг --dictionary words.txt", 1,
     "stihoplet: The dictionary lacks \"абырвалг\": mark its stress", "", {kToolWords}},
    {"RhymesOfTwoWords", "--rhymes 'кот вот' --dictionary words.txt", 1, "stihoplet: --rhymes wants one word",
     "", {kToolWords}},
    {"RhymesOfLatinLetters", "--rhymes xyz --dictionary words.txt", 1,
     "stihoplet: --rhymes wants a Russian word: 'xyz' has no Russian letter.\n", "", {kToolWords}},
    {"RhymesOfAWordWithoutAVowel", "--rhymes вк --dictionary words.txt", 1,
     "stihoplet: --rhymes wants a word with a vowel to rhyme on, not 'вк'.\n", "", {kToolWords}},
    {"RhymesNoneAtAll", "--rhymes мама --dictionary words.txt", 1,
     "stihoplet: The dictionary holds no rhyme for \"мама\", exact, by sound or inexact.\n", "",
     {kToolWords}},
    // Exact rhymes, then by sound, then the inexact ones, marked; common
    // words (летучий) first within each.
    {"RhymesBySoundAndInexact", "--rhymes тучи --dictionary sounds.txt", 0, "",
     "кучи\nлетучий\t(inexact)\nгремучей\t(inexact)\n",
     {{"sounds.txt", cp("т!учи\r\nлет!учий\r\nк!учи\r\nгрем!учей\r\nи@\r\n")}}},
    // Close rhymes, on by default, leave out the open rhymes of another
    // consonant (ага for слеза); --loose-rhymes lists them after the close ones.
    {"RhymesCloseOnly", "--rhymes слеза --dictionary tears.txt", 0, "", "гроза\n",
     {{"tears.txt", cp("слез!а\r\nаг!а\r\nгроз!а@\r\n")}}},
    {"RhymesLooseToo", "--rhymes слеза --loose-rhymes --dictionary tears.txt", 0, "", "гроза\nага\n",
     {{"tears.txt", cp("слез!а\r\nаг!а\r\nгроз!а@\r\n")}}},
    // Both readings of душа rhyme with суша, one of them with с!уша, the
    // other with суш!а: printed without marks, суша stands once.
    {"RhymesOfTwoStressingsOnce", "--rhymes душа --dictionary souls.txt", 0, "", "суша\n",
     {{"souls.txt", cp("душ!а\r\nд!уша\r\nс!уша\r\nсуш!а@\r\n")}}},
    {"RhymesOfTwoStressingsMarked", "--rhymes душа --stress --dictionary souls.txt", 0, "",
     "с!уша\nсуш!а\n", {{"souls.txt", cp("душ!а\r\nд!уша\r\nс!уша\r\nсуш!а@\r\n")}}},
    {"RhymesAndFormTogether", "--rhymes кот --form rubai", 2,
     usage("give only one of --form, --scheme, --rhymes and --check"), ""},
    {"CheckThatScans", "--check verse.txt --dictionary words.txt", 0, "",
     "1\t8 syllables\tiamb, 4 feet\tA\tok\n2\t6 syllables\tiamb, 3 feet\tB\tok\n",
     {kToolWords, {"verse.txt", kIamb}}},
    {"CheckOfWindows1251", "--check verse.txt --dictionary words.txt", 0, "",
     "1\t8 syllables\tiamb, 4 feet\tA\tok\n", {kToolWords, {"verse.txt", cp(kIamb)}}},
    {"CheckFindsTheBrokenLine", "--check verse.txt --dictionary words.txt", 1, "",
     "1\t8 syllables\tiamb, 4 feet\tA\tok\n2\t6 syllables\tiamb, 3 feet\tB\tok\n"
     "3\t8 syllables\tiamb, 4 feet\tA\toff the beat: мама\n",
     {kToolWords, {"verse.txt", kBroken}}},
    {"CheckReportsEachVerseLine", "--check verse.txt --dictionary words.txt", 1, "",
     "2\t8 syllables\tiamb, 4 feet\tA\tok\n"
     "3\t10 syllables\tiamb, 5 feet\tB\toff the beat: дорога; not in the dictionary: абырвалг\n"
     "4\t8 syllables\tiamb, 4 feet\tA\tok\n6\t8 syllables\tiamb, 4 feet\tA\tok\n",
     {kToolWords, {"verse.txt", kReported}}},
    {"CheckFromStandardInput", "--check - --dictionary words.txt < verse.txt", 0, "",
     "1\t8 syllables", {kToolWords, {"verse.txt", kIamb}}},
    {"CheckOfAMissingFile", "--check nothere.txt", 1,
     "stihoplet: Could not read the verse \"nothere.txt\": There is no such file.\n", ""},
    {"CheckOfUtf16WithItsMark", "--check verse.txt --dictionary words.txt", 0, "",
     "1\t8 syllables\tiamb, 4 feet\tA\tok\n", {kToolWords, {"verse.txt", utf16(kIamb, false)}}},
    {"CheckOfBigEndianUtf16WithItsMark", "--check verse.txt --dictionary words.txt", 0, "",
     "1\t8 syllables\tiamb, 4 feet\tA\tok\n", {kToolWords, {"verse.txt", utf16(kIamb, true)}}},
    // Input the check cannot read is refused, never passed as verse that scans.
    {"CheckOfAnEmptyFile", "--check verse.txt --dictionary words.txt", 1,
     "stihoplet: Could not read the verse \"verse.txt\": The file is empty: it holds no line at all.\n", "",
     {kToolWords, {"verse.txt", ""}}},
    {"CheckOfEmptyStandardInput", "--check - --dictionary words.txt < /dev/null", 1,
     "stihoplet: Could not read the verse \"-\": The file is empty", "", {kToolWords}},
    {"CheckOfUtf16WithoutItsMark", "--check verse.txt --dictionary words.txt", 1,
     "stihoplet: Could not read the verse \"verse.txt\": it holds zero bytes", "",
     {kToolWords, {"verse.txt", utf16(kIamb, false).substr(2)}}},
    {"CheckOfTextWithNoRussianWord", "--check verse.txt --dictionary words.txt", 1,
     "stihoplet: Could not check the verse \"verse.txt\": it holds no Russian word.\n", "",
     {kToolWords, {"verse.txt", "The cat sat\non the mat, 1 2 3\n\n"}}},
};

// A dictionary with no stress mark is refused in one line, whatever reads it.
const std::pair<std::string, std::string> kUnmarkedWords = {"plain.txt", cp("кот\nвот\nкрот@\n")};
const std::string kUnmarked =
    "stihoplet: Could not load the dictionary \"plain.txt\": No word in it has a stress mark: a dictionary "
    "marks the stressed vowel of each word with \"!\" before it.\n";

const ArgumentRow kDictionaryRows[] = {
    {"RhymesOfAUtf8DictionaryWithLfEnds", "--rhymes кот --dictionary lf.txt", 0, "",
     "вот\nкрот\n", {{"lf.txt", "к!от\nв!от\nкр!от@\nп!от\n"}}},
    {"RhymesOfAWindows1251DictionaryWithLfEnds", "--rhymes кот --dictionary lf.txt", 0, "",
     "вот\nкрот\n", {{"lf.txt", cp("к!от\nв!от\nкр!от@\nп!от\n")}}},
    {"RhymesWithoutStressMarks", "--rhymes кот --dictionary plain.txt", 1, kUnmarked, "",
     {kUnmarkedWords}},
    {"CheckWithoutStressMarks", "--check verse.txt --dictionary plain.txt", 1, kUnmarked, "",
     {kUnmarkedWords, {"verse.txt", kIamb}}},
    {"FormWithoutStressMarks", "--form rubai --dictionary plain.txt", 1, kUnmarked, "",
     {kUnmarkedWords}},
};

const std::string kFull = "stihoplet: Could not write to standard output: No space left on device.\n";
const std::string kClosed =
    "stihoplet: Could not write to standard output: it is closed, or not open for writing.\n";

const ArgumentRow kOutputRows[] = {
    {"FullDeviceAtTheLastWrite", "--form rubai --count 3", 1, kFull, "", {}, "> /dev/full"},
    {"FullDeviceWhileWriting", "--form rubai --count 5000", 1, kFull, "", {}, "> /dev/full"},
    {"HelpToFullDevice", "--help", 1, kFull, "", {}, "> /dev/full"},
    {"VersionToFullDevice", "--version", 1, kFull, "", {}, "> /dev/full"},
    {"ClosedOutput", "--form rubai", 1, kClosed, "", {}, ">&-"},
    {"ClosedOutputBeforeABadDictionary", "--form rubai --dictionary nothere.txt", 1, kClosed, "",
     {}, ">&-"},
    {"OutputOpenForReading", "--form rubai", 1, kClosed, "", {}, "1< run.sh"},
    // A reader that has gone ends the output quietly, whether the program
    // is killed by SIGPIPE (as by default) or told by its write.
    {"ClosedPipe", "--form rubai --count 100000", 128 + 13, "", "\n", {},
     "| head -c 1 > out.txt", "timeout 60"},
    {"ClosedPipeWithoutSigpipe", "--form rubai --count 18446744073709551615", 0, "", "\n", {},
     "| head -c 1 > out.txt", "trap '' PIPE; timeout 60"},
};

// Under a Russian locale every sentence is Russian, the core's too; in any
// other language each stays English.
const std::string kRussian = "LANG=ru_RU.UTF-8";
const std::pair<std::string, std::string> kEvenWords = {"even.txt", cp("вод!а@\r\n")};

const ArgumentRow kLanguageRows[] = {
    {"HelpInRussian", "--help", 0, "", "Использование: ", {}, "> out.txt", kRussian},
    {"UsageErrorInRussian", "--count 3", 2,
     "stihoplet: --count требует --form или --scheme\nПодробнее: «stihoplet --help».\n", "", {},
     "> out.txt", kRussian},
    {"UnknownOptionInRussian", "--bogus", 2, "stihoplet: неизвестный параметр «--bogus»\n", "",
     {}, "> out.txt", kRussian},
    {"MissingDictionaryInRussian", "--form common --dictionary nothere.txt", 1,
     "stihoplet: Не удалось загрузить словарь «nothere.txt»: Такого файла нет.\n", "", {}, "> out.txt",
     kRussian},
    {"StanzaThatCannotBeWrittenInRussian", "--form common --dictionary even.txt", 1,
     "stihoplet: Не удалось написать обычную строфу: в этом словаре нет слов, из которых сложилась бы "
     "строка в 9 слогов. Поэма остановилась после 0 строф.\n", "", {kEvenWords}, "> out.txt",
     kRussian},
    {"StanzaThatCannotBeWrittenInRussianInWindows1251",
     "--form common --dictionary even.txt --encoding cp1251", 1,
     "stihoplet: " + cp("Не удалось написать обычную строфу: в этом словаре нет слов"), "", {kEvenWords},
     "> out.txt", kRussian},
    {"FullDeviceInRussian", "--form rubai", 1,
     "stihoplet: Не удалось писать в стандартный вывод: Нет свободного места на устройстве.\n", "", {},
     "> /dev/full", kRussian},
    {"WindowWithoutDisplayInRussian", "", 1,
     "stihoplet: нет дисплея, на котором открыть окно; чтобы вывести стихи, укажите --form или "
     "--scheme\n", "", {}, "> out.txt", kRussian},
    {"CheckInRussian", "--check verse.txt --dictionary words.txt", 1, "",
     "2\t8 слогов\tямб, 4 стопы\tA\tв порядке\n"
     "3\t10 слогов\tямб, 5 стоп\tB\tне в размер: дорога; нет в словаре: абырвалг\n",
     {kToolWords, {"verse.txt", kReported}}, "> out.txt", kRussian},
    {"UsageErrorInGerman", "--bogus", 2, usage("unknown option '--bogus'"), "", {}, "> out.txt",
     "LANG=de_DE.UTF-8"},
    {"WindowWithoutDisplayInGerman", "", 1, kNoDisplay, "", {}, "> out.txt", "LANG=de_DE.UTF-8"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Usage, ArgumentTest, ::testing::ValuesIn(kUsageRows),
                         testing_support::rowName);
INSTANTIATE_TEST_SUITE_P(Modes, ArgumentTest, ::testing::ValuesIn(kModeRows),
                         testing_support::rowName);
INSTANTIATE_TEST_SUITE_P(Inputs, ArgumentTest, ::testing::ValuesIn(kInputRows),
                         testing_support::rowName);
INSTANTIATE_TEST_SUITE_P(Dictionaries, ArgumentTest, ::testing::ValuesIn(kDictionaryRows),
                         testing_support::rowName);
INSTANTIATE_TEST_SUITE_P(Output, ArgumentTest, ::testing::ValuesIn(kOutputRows),
                         testing_support::rowName);
INSTANTIATE_TEST_SUITE_P(Tools, ArgumentTest, ::testing::ValuesIn(kToolRows),
                         testing_support::rowName);
INSTANTIATE_TEST_SUITE_P(Languages, ArgumentTest, ::testing::ValuesIn(kLanguageRows),
                         testing_support::rowName);

// Russian --help leaves in English only what is typed as it stands: the
// program's path, the options and a number's value name, the forms' and
// encodings' names, the files.
TEST(CommandLineTest, HelpInRussianHasNoOtherEnglish) {
    TempDir folder;
    const Outcome result = runProgram("--help", folder, "> out.txt", kRussian);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::string help = result.out;
    for (const std::string typed :
         {"stihoplet", "--", "-h,", "-v,", "<n>", "common", "rubai", "limerick", "onegin", "utf-8",
          "cp1251", "Windows-1251", "UTF-8", "cool.txt"}) {
        for (std::size_t at = help.find(typed); at != std::string::npos; at = help.find(typed)) {
            std::size_t end = at + typed.size();
            if (typed == "--") {
                while (end < help.size() &&
                       (std::isalpha(static_cast<unsigned char>(help[end])) || help[end] == '-')) {
                    ++end;
                }
            }
            help.replace(at, end - at, " ");
        }
    }
    const auto latin = std::find_if(help.begin(), help.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    EXPECT_EQ(latin, help.end()) << help;
}

// What the program writes, the program's check passes: 1,000 stanzas of
// each form and of a ready-made scheme on the default dictionary.
TEST(CommandLineTest, CheckPassesTheVerseTheProgramWrites) {
    for (const std::string form :
         {"--form common", "--form rubai", "--form limerick", "--scheme onegin"}) {
        SCOPED_TRACE(form);
        TempDir folder;
        const Outcome written = runProgram(form + " --count 1000 --seed 11", folder, "> verse.txt");
        ASSERT_EQ(written.exitCode, 0) << written.err;
        const Outcome checked = runProgram("--check verse.txt", folder);
        EXPECT_EQ(checked.exitCode, 0) << checked.out.substr(0, 2000);
        EXPECT_GE(linesOf(checked.out).size(), 4000u);
    }
}

// Qt takes -platform itself: without a display the main window opens
// offscreen and paints itself (Qt's own log of its painting says so), and
// the test ends it then.
TEST(CommandLineTest, PlatformOptionReachesQt) {
    TempDir folder;
    const Outcome result = runProgram(
        "-platform offscreen", folder,
        "> out.txt & for i in $(seq 400); do grep -q 'Flushing .* of ui::Form1' err.txt && "
        "break; sleep 0.025; done; kill $!; wait $!",
        "QT_LOGGING_RULES=qt.widgets.painting=true");
    EXPECT_EQ(result.exitCode, 128 + 15) << result.err;  // SIGTERM: it was running
    EXPECT_NE(result.err.find("of ui::Form1"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("no display"), std::string::npos) << result.err;
}

// A disk that fills while the verse is written: where the test may mount a
// file system (as root), a 64 KiB tmpfs in a mount namespace of its own;
// elsewhere a file size limit of 64 KiB. What fitted is the start of the
// verse, and the program says why the rest is missing.
TEST(CommandLineTest, DiskThatFillsKeepsWhatFittedAndSaysWhy) {
    TempDir folder;
    const std::string arguments = "--form rubai --count 2000 --seed 5";
    const Outcome whole = runProgram(arguments, folder);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ASSERT_GT(whole.out.size(), 65536u);

    const bool mayMount = ::geteuid() == 0 && std::system("unshare -m true 2> /dev/null") == 0;
    const Outcome cut =
        mayMount ? runScript(
                       "mkdir full && exec unshare -m bash -c 'mount -t tmpfs -o size=64k "
                       "none full && " +
                           program(arguments) +
                           " > full/out.txt 2> err.txt; s=$?; cp full/out.txt .; exit $s'",
                       folder)
                 : runProgram(arguments, folder, "> out.txt", "trap '' XFSZ; ulimit -f 64;");
    EXPECT_EQ(cut.exitCode, 1);
    const std::string why =
        mayMount ? kFull : "stihoplet: Could not write to standard output: File too large.\n";
    EXPECT_EQ(cut.err, why);
    EXPECT_EQ(cut.out.size(), 65536u);
    EXPECT_EQ(cut.out, whole.out.substr(0, cut.out.size()));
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
    EXPECT_EQ(first.out.substr(0, kVerseStart.size()), kVerseStart);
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
            // The default dictionary writes its one-syllable function words
            // (на, и, в) without a mark; every other word keeps its one.
            const auto marks = std::count(word.begin(), word.end(), '!');
            EXPECT_TRUE(marks == 1 || (marks == 0 && prosody::Slogs(cp(word)) <= 1)) << word;
        }
    }
}

TEST(CommandLineTest, WindowsEncodingGivesTheDictionarysBytes) {
    TempDir folder;
    // Both runs use the same seed, so they write the same stanza and can differ in encoding alone.
    const Outcome utf8 = runProgram("--form rubai --seed 9", folder);
    const Outcome cp1251 = runProgram("--form rubai --seed 9 --encoding cp1251", folder);
    ASSERT_EQ(cp1251.exitCode, 0) << cp1251.err;
    EXPECT_EQ(cp(utf8.out), cp1251.out);
}

// A scheme file of two rhyming lines of 8 syllables, iambic.
std::string coupletScheme() {
    auto module = std::make_unique<scheme::Module1>();
    for (int i = 0; i < 2; ++i) {
        scheme::StrParam line;
        line.Slog = 8;
        line.Ritm = 2;
        line.Rifma = scheme::padLabel("a");
        scheme::addLine(*module, line);
    }
    return scheme::encodeScheme(*module);
}

TEST(CommandLineTest, SchemeOfTwoRhymingLines) {
    TempDir folder;
    writeFile(folder / "couplet", coupletScheme());

    const Outcome result =
        runProgram("--scheme couplet --count 5 --seed 3 --stress --encoding cp1251", folder);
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
        const auto lastWord = [](const std::string& line) {
            return line.substr(line.rfind(' ') + 1);
        };
        EXPECT_EQ(prosody::rhymeTail(lastWord(first)), prosody::rhymeTail(lastWord(second)))
            << "stanza " << stanza + 1;
    }
}

// A scheme in the current folder comes before the ready-made one of that
// name beside the program.
TEST(CommandLineTest, SchemeInTheCurrentFolderComesFirst) {
    TempDir folder;
    const Outcome beside = runProgram("--scheme onegin --seed 4", folder);
    ASSERT_EQ(beside.exitCode, 0) << beside.err;
    EXPECT_EQ(linesOf(beside.out).size(), 2u + 14u);  // an Onegin stanza has 14 lines

    writeFile(folder / "onegin", coupletScheme());
    const Outcome here = runProgram("--scheme onegin --seed 4", folder);
    ASSERT_EQ(here.exitCode, 0) << here.err;
    EXPECT_EQ(linesOf(here.out).size(), 2u + 2u);
}

// However the dictionary comes, a file, standard input or a pipe, the same
// seed gives the verse of the default dictionary.
struct DictionaryWay {
    std::string name;
    // {} stands for the default dictionary's path in both.
    std::string arguments;
    std::string before = "";
};

class DictionaryWayTest : public ::testing::TestWithParam<DictionaryWay> {};

TEST_P(DictionaryWayTest, GivesTheVerseOfTheFile) {
    TempDir folder;
    const std::string verse = "--form rubai --count 3 --seed 8 ";
    const Outcome expected = runProgram(verse, folder);
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    const auto withPath = [](std::string text) {
        const std::size_t at = text.find("{}");
        if (at != std::string::npos) {
            text.replace(at, 2, std::string("'") + STIHOPLET_PROGRAM_FOLDER + "/cool.txt'");
        }
        return text;
    };
    const Outcome result = runProgram(verse + withPath(GetParam().arguments), folder, "> out.txt",
                                      withPath(GetParam().before));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, expected.out);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ways, DictionaryWayTest, ::testing::ValuesIn(std::vector<DictionaryWay>{
    {"File", "--dictionary {}"},
    {"StandardInputFromAFile", "--dictionary - < {}"},
    {"StandardInputFromAPipe", "--dictionary - < <(cat {})"},
    {"DevStdinFromAPipe", "--dictionary /dev/stdin < <(cat {})"},
    {"ProcessSubstitution", "--dictionary <(cat {})"},
    {"NamedPipe", "--dictionary fifo.txt", "mkfifo fifo.txt && (cat {} > fifo.txt &) &&"},
}), testing_support::rowName);
// clang-format on

// Each verse setting can be turned off from the command line: the verse
// then comes out otherwise from the same seed; all of them off, the plain
// composer's verse, the same on every run. Natural lines divide only the
// lines that Grammatical lines leave to them (about one in a hundred), so
// --plain-lines is weighed with Grammatical lines off.
TEST(CommandLineTest, VerseSettingsTurnOff) {
    TempDir folder;
    const std::string stanzas = "--form common --count 10 --seed 12";
    const std::vector<std::pair<std::string, std::string>> flags = {
        {"--repeat-rhymes", ""}, {"--loose-endings", ""}, {"--plain-lines", " --ungrammatical"},
        {"--loose-rhymes", ""},  {"--ungrammatical", ""}, {"--rare-words", ""}};
    std::string plainFlags;
    for (const auto& [flag, others] : flags) {
        const Outcome with = runProgram(stanzas + others, folder);
        ASSERT_EQ(with.exitCode, 0) << with.err;
        const Outcome without = runProgram(stanzas + others + " " + flag, folder);
        ASSERT_EQ(without.exitCode, 0) << flag << ": " << without.err;
        EXPECT_EQ(separators(without.out), 10u) << flag;
        EXPECT_NE(without.out, with.out) << flag << " changed nothing";
        plainFlags += " " + flag;
    }
    const Outcome plain = runProgram(stanzas + plainFlags, folder);
    const Outcome plainAgain = runProgram(stanzas + plainFlags, folder);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(separators(plain.out), 10u);
    EXPECT_EQ(plain.out, plainAgain.out);
}

// Grammatical lines off, and Common words, made with it, the verse is the one
// the program wrote before those settings were made, byte for byte: these
// are that program's stanzas from the same seeds and dictionary. Grammatical
// lines on, the same seeds write other words.
struct EarlierVerse {
    std::string name;
    std::string arguments;
    std::string out;
};

class UngrammaticalTest : public ::testing::TestWithParam<EarlierVerse> {};

TEST_P(UngrammaticalTest, WritesTheVerseOfThePlainWords) {
    TempDir folder;
    const std::string dictionary =
        " --dictionary '" + std::string(STIHOPLET_TEST_DATA) + "/dict_small.txt'";
    const Outcome off =
        runProgram(GetParam().arguments + dictionary + " --ungrammatical --rare-words", folder);
    ASSERT_EQ(off.exitCode, 0) << off.err;
    EXPECT_EQ(off.out, GetParam().out);
    const Outcome on = runProgram(GetParam().arguments + dictionary + " --rare-words", folder);
    ASSERT_EQ(on.exitCode, 0) << on.err;
    EXPECT_NE(on.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Forms, UngrammaticalTest,
                         ::testing::ValuesIn(std::vector<EarlierVerse>{
                             {"common", "--form common --count 2 --seed 5",
                              "\n"
                              "                   ***\n"
                              "от ведь да ни у у так злиться\n"
                              "чтоб под ни как же чем и трём\n"
                              "а трём о а лишь веселиться\n"
                              "но что под ли ну заживём\n"
                              "                   ***\n"
                              "сквозь ну под ну при барж на злиться\n"
                              "но вот где о ну под за мщу\n"
                              "и хлюст по не без веселиться\n"
                              "что трём ни то ведь а не мщу\n"},
                             {"rubai", "--form rubai --count 1 --seed 6",
                              "\n"
                              "                   ***\n"
                              "хоть до хлюст так как вон ни что где над за барж\n"
                              "над за так от да до же под до хоть про барж\n"
                              "уж как при уж то ли сквозь сквозь нотном пусть томных\n"
                              "без вот при ведь сомкнув хоть уж хлюст а сквозь барж\n"},
                             {"limerick", "--form limerick --count 1 --seed 9",
                              "\n"
                              "                   ***\n"
                              "до как уж вот хоть чтоб но по клейкую\n"
                              "у и чем чем бы лишь уж пусть клейкую\n"
                              "сквозь из а что для трём\n"
                              "хоть за без заживём\n"
                              "бы ни так а над ну ну да клейкую\n"},
                         }),
                         [](const auto& info) { return info.param.name; });

}  // namespace
