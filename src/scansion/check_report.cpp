/*
 * Flattens a finished verse check into text: reportOf walks the stanzas and lines in order, and
 * remarksOf turns each line's flags into its last column.
 */
#include "scansion/check_report.h"

#include <vector>

namespace scansion {

namespace {

// `flag` picks the member to test, so one loop serves both offBeat == true and known == false.
std::string wordList(const CheckedLine& line, bool CheckedWord::*flag, bool wanted) {
    std::string list;
    for (const CheckedWord& word : line.words) {
        // A word without vowels, such as в, is never looked up, so its `known` says nothing about
        // the dictionary.
        if (word.syllables == 0 || word.*flag != wanted) continue;
        if (!list.empty()) list += ", ";
        list += word.lower;
    }
    return list;
}

std::string remarksOf(const CheckedLine& line) {
    std::vector<std::string> remarks;
    if (const std::string off = wordList(line, &CheckedWord::offBeat, true); !off.empty())
        remarks.push_back("off the beat: " + off);
    if (line.rhymeMissing)
        remarks.push_back("does not rhyme with line " + std::to_string(line.rhymesWith + 1));
    if (remarks.empty()) remarks.push_back("ok");
    if (line.rhymeInexact)
        remarks.push_back("inexact rhyme with line " + std::to_string(line.rhymesWith + 1));
    if (const std::string unknown = wordList(line, &CheckedWord::known, false); !unknown.empty())
        remarks.push_back("not in the dictionary: " + unknown);
    std::string text;
    for (const std::string& remark : remarks) text += (text.empty() ? "" : "; ") + remark;
    return text;
}

}  // namespace

std::string reportOf(const VerseCheck& check) {
    std::string report;
    for (const CheckedStanza& stanza : check.stanzas) {
        for (const CheckedLine& line : stanza.lines) {
            // The index counts blank lines too: after four lines and a blank, the next stanza
            // starts at 6.
            report += std::to_string(line.index + 1) + "\t" + std::to_string(line.syllables) +
                      " syllables\t" + std::string(metreName(stanza.metre)) + ", " +
                      std::to_string(line.feet) + (line.feet == 1 ? " foot\t" : " feet\t") +
                      line.rhymeLabel + "\t" + remarksOf(line) + "\n";
        }
    }
    return report;
}

}  // namespace scansion
