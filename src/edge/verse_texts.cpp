// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edge/verse_texts.h"

#include <QCoreApplication>

#include "edge/windows1251.h"
#include "verse/fixed_stanza.h"

namespace edge {

namespace {

// Words the verse commands' captions and failures in the language shown. failureText first answers
// the failures that concern no single line; for the rest it takes the stanza's sentence from
// stanzaFailure, which takes the reason from lineFault. Each step sets the inner text into its own
// sentence with arg(), so lineFault's reasons are clauses without a capital or full stop, and the
// outer sentence supplies both. Strings are looked up under the translation context "core", so a
// changed context name would no longer find their translations.
class Core {
    Q_DECLARE_TR_FUNCTIONS(core)
};

// English has no plural forms of its own here: one is said apart.
QString syllables(int count) {
    // The third argument replaces %n and also picks the plural form in an installed translation. A
    // count of 0 takes this path too and reads "0 syllables" in English.
    return count == 1 ? Core::tr("1 syllable") : Core::tr("%n syllables", nullptr, count);
}

// The rhyme word as the user knows it, in quotes.
QString rhymeOf(const verse::Failure& failure) {
    // Quoting an empty rhyme would show only a bare pair of quotation marks, so it is put in words
    // instead.
    if (failure.rhyme.empty()) return Core::tr("an empty word");
    return u'"' + fromWindows1251(failure.rhyme) + u'"';
}

// Why the line was not built.
QString lineFault(const verse::Failure& failure) {
    using verse::LineFault;
    // None and NoSyllables leave the switch for the sentence after it. With no default label, a
    // compiler that warns about unhandled enumerators can point at a newly added fault.
    switch (failure.fault) {
        case LineFault::None:
        case LineFault::NoSyllables:
            break;
        case LineFault::ZeroFoot:
            return Core::tr("a foot of 0 syllables gives no metre to place the stresses in");
        case LineFault::BudgetCannotBeFilled:
            return Core::tr("this dictionary has no words to make a line of %1")
                .arg(syllables(failure.syllables));
        case LineFault::MetreCannotBeFilled:
            return Core::tr(
                       "this dictionary has no words to make a line of %1 with every stress on "
                       "the metre")
                .arg(syllables(failure.syllables));
        // Both values go in through one arg() call, which replaces the markers in a single pass: a
        // rhyme holding "%2" stays as it is. Here the rhyme is %1 and the length %2, the reverse
        // of the rhyming sentences below.
        case LineFault::NoUsableRhyme:
            return Core::tr(
                       "this dictionary has no rhyme for %1 that leaves syllables its words can "
                       "fill in the metre of a line of %2")
                .arg(rhymeOf(failure), syllables(failure.syllables));
        case LineFault::SearchBoundReached:
            // Without `rhymed` the sentence leaves the rhyme out, so failure.rhyme is not read at
            // all.
            if (!failure.rhymed) {
                return Core::tr(
                           "no line of %1 in its metre came out of this dictionary's words, "
                           "however often it was tried")
                    .arg(syllables(failure.syllables));
            }
            return Core::tr(
                       "no line of %1 in its metre rhyming with %2 came out of this dictionary's "
                       "words, however often it was tried")
                .arg(syllables(failure.syllables), rhymeOf(failure));
        case LineFault::WorkBoundReached: {
            // Kept in a variable because it is either the whole answer or the first half of a
            // longer one.
            const QString reason =
                !failure.rhymed
                    ? Core::tr(
                          "no line of %1 in its metre came out of this dictionary's words "
                          "within the second of searching a line is given")
                          .arg(syllables(failure.syllables))
                    : Core::tr(
                          "no line of %1 in its metre rhyming with %2 came out of this "
                          "dictionary's words within the second of searching a line is "
                          "given")
                          .arg(syllables(failure.syllables), rhymeOf(failure));
            // The advice to turn on Natural lines is of use only when the line was tried without
            // it.
            if (failure.naturalLines) return reason;
            return Core::tr(
                       "%1; a random division of so many syllables seldom gives every word "
                       "some, and Natural lines divides long lines in time")
                .arg(reason);
        }
    }
    // The number goes in bare, not through syllables(), since the sentence has already named the
    // unit: a count of 0 ends in "this one has 0".
    return Core::tr("a line needs at least one syllable, and this one has %1")
        .arg(failure.syllables);
}

// The stanza that could not be written, and why.
QString stanzaFailure(const verse::Failure& failure) {
    const QString why = lineFault(failure);
    if (!failure.form) {
        // The reason goes in last. Chained arg() calls search the text built so far, so a "%2" in
        // a quoted rhyme would be taken for a marker if the reason went in earlier.
        return Core::tr("Could not write a stanza to the scheme: line %1 of %2: %3.")
            .arg(failure.line)
            .arg(failure.lines)
            .arg(why);
    }
    // Limerick leaves the switch and shares the final return, so the function returns a text on
    // every path.
    switch (*failure.form) {
        case verse::FixedForm::Common:
            return Core::tr("Could not write a common stanza: %1.").arg(why);
        case verse::FixedForm::Rubai:
            return Core::tr("Could not write a rubai: %1.").arg(why);
        case verse::FixedForm::Limerick:
            break;
    }
    return Core::tr("Could not write a limerick: %1.").arg(why);
}

}  // namespace

QString captionText(const verse::Caption& caption) {
    switch (caption.kind) {
        case verse::Caption::Kind::NotLoaded:
            return Core::tr("Dictionary isn't loaded");
        case verse::Caption::Kind::Loaded:
            return Core::tr("Ready!");
        case verse::Caption::Kind::Thinking:
            // arg() replaces only a "%" followed by a digit, so the last "%" stays as the sign: 25
            // gives "Thinking... 25%". The number is shown as it comes, without a check of its
            // range.
            return Core::tr("Thinking... %1%").arg(caption.percent);
        case verse::Caption::Kind::Ready:
            break;
    }
    return Core::tr("Ready");
}

QString failureText(const verse::Failure& failure) {
    switch (failure.kind) {
        case verse::Failure::Kind::EmptyScheme:
            return Core::tr(
                "The stanza scheme has no lines yet: add its lines in File > Verse parameters.");
        case verse::Failure::Kind::TextBoxFull: {
            // An unset count is taken as 0 here and reads "0 stanzas"; for a failed line, below,
            // an unset count leaves the sentence about the poem out. The cast is there because
            // tr() takes its count as an int.
            const auto written = static_cast<int>(failure.stanzasWritten.value_or(0));
            return written == 1
                       ? Core::tr(
                             "The poem stopped after 1 stanza: the text box holds as much "
                             "verse as it can take. Save it, and write the rest as another "
                             "poem.")
                       : Core::tr(
                             "The poem stopped after %n stanzas: the text box holds as much "
                             "verse as it can take. Save it, and write the rest as another "
                             "poem.",
                             nullptr, written);
        }
        case verse::Failure::Kind::Line:
            break;
    }
    const QString stanza = stanzaFailure(failure);
    // Unset and 0 differ: unset returns the stanza's sentence alone, while 0 still adds that the
    // poem stopped after 0 stanzas.
    if (!failure.stanzasWritten) return stanza;
    const auto written = static_cast<int>(*failure.stanzasWritten);
    // tr() fills in %n before arg() puts the stanza's text in, so nothing in that text can be
    // mistaken for the count's marker.
    return written == 1
               ? Core::tr("%1 The poem stopped after 1 stanza.").arg(stanza)
               : Core::tr("%1 The poem stopped after %n stanzas.", nullptr, written).arg(stanza);
}

QString unexpectedErrorText() { return Core::tr("Unexpected error"); }

}  // namespace edge
