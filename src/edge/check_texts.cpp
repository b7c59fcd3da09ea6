// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edge/check_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <limits>

#include "edge/windows1251.h"

namespace edge {

namespace {

// Turns the result of a verse check into a translated report, one row of tab-separated fields for
// each checked line. checkReport walks the stanzas, names their metre through metreText and takes
// the last field from lineRemarks, which gathers the words to mention with wordList. Words and
// rhyme labels come in Windows-1251 and are converted as they are put in. Lines are counted from 0
// in the data and from 1 in the text.
class Check {
    Q_DECLARE_TR_FUNCTIONS(check)
};

// The metres' names are translated where the core's other words are.
class Core {
    Q_DECLARE_TR_FUNCTIONS(core)
};

// The flag to test is a pointer to member, so one loop finds both the words off the beat (offBeat
// true) and the unknown ones (known false). Words without a syllable are passed over.
QString wordList(const scansion::CheckedLine& line, bool scansion::CheckedWord::*flag,
                 bool wanted) {
    QStringList words;
    for (const auto& word : line.words)
        if (word.syllables > 0 && word.*flag == wanted) words << fromWindows1251(word.lower);
    return words.join(QStringLiteral(", "));
}

// A count as a number the plural forms can take; beyond it, the count as
// digits (no line of verse comes near).
int plural(std::int64_t count) {
    // Without the limit, a count such as 3000000000 would not fit an int; it becomes 2147483647.
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

}  // namespace

QString lineRemarks(const scansion::CheckedLine& line) {
    QStringList remarks;
    if (const QString off = wordList(line, &scansion::CheckedWord::offBeat, true); !off.isEmpty())
        remarks << Check::tr("off the beat: %1").arg(off);
    if (line.rhymeMissing)
        remarks << Check::tr("does not rhyme with line %1").arg(line.rhymesWith + 1);
    // Stands between the faults and the mere notes: an inexact rhyme or an unknown word still
    // leaves the line "ok", as in "ok; not in the dictionary: ...".
    if (remarks.isEmpty()) remarks << Check::tr("ok");
    if (line.rhymeInexact)
        remarks << Check::tr("inexact rhyme with line %1").arg(line.rhymesWith + 1);
    if (const QString unknown = wordList(line, &scansion::CheckedWord::known, false);
        !unknown.isEmpty())
        remarks << Check::tr("not in the dictionary: %1").arg(unknown);
    return remarks.join(QStringLiteral("; "));
}

QString checkReport(const scansion::VerseCheck& check) {
    QString report;
    for (const auto& stanza : check.stanzas) {
        const QString metre = metreText(stanza.metre);
        for (const auto& line : stanza.lines) {
            // English has no plural forms of its own here: one foot is said apart.
            // Dolnik counts its stresses, the classical metres their feet.
            const bool dolnik = stanza.metre == scansion::Metre::Dolnik;
            // The number given to tr only picks the plural form; the metre then fills %1 and the
            // count %2.
            const QString feet =
                line.feet == 1
                    ? (dolnik ? Check::tr("%1, 1 stress") : Check::tr("%1, 1 foot")).arg(metre)
                    : (dolnik ? Check::tr("%1, %2 stresses", nullptr, plural(line.feet))
                              : Check::tr("%1, %2 feet", nullptr, plural(line.feet)))
                          .arg(metre)
                          .arg(static_cast<qlonglong>(line.feet));
            // The line number goes in first and the four texts together after it, so a percent
            // sign in a word is not taken for a place to fill.
            report += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                          .arg(line.index + 1)
                          .arg(Check::tr("%1 syllables", nullptr, plural(line.syllables))
                                   .arg(static_cast<qlonglong>(line.syllables)),
                               feet, fromWindows1251(line.rhymeLabel), lineRemarks(line));
        }
    }
    return report;
}

QString metreText(scansion::Metre metre) {
    switch (metre) {
        case scansion::Metre::Iamb:
            return Core::tr("iamb");
        case scansion::Metre::Trochee:
            return Core::tr("trochee");
        case scansion::Metre::Dactyl:
            return Core::tr("dactyl");
        case scansion::Metre::Amphibrach:
            return Core::tr("amphibrach");
        case scansion::Metre::Dolnik:
            return Core::tr("dolnik");
        case scansion::Metre::Anapaest:
            break;
    }
    // Reached by Anapaest, and by a value outside the enumeration, so that every path returns a
    // name.
    return Core::tr("anapaest");
}

}  // namespace edge
