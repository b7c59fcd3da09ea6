/*
 * Turns a sentence of the core, given as Windows-1251 bytes, into the text the user reads.
 * coreText decodes it and, when the program's translation is installed, hands it to part, which
 * asks translated and keeps the text where that finds nothing. translated compares the text with
 * the fixed texts, then tries the shapes in their order; the first that matches renders it. A
 * render function passes captured sentences back to part, so a reason inside a sentence, or inside
 * another reason, is translated by its own entry. The expressions are compiled once, on first
 * need.
 */
#include "edge/core_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "edge/translations.h"
#include "edge/windows1251.h"

namespace edge {

namespace {

// Gives tr() the context "core", the one QT_TRANSLATE_NOOP names in the table below; with another
// context the lookup of those texts would fail.
class Core {
    Q_DECLARE_TR_FUNCTIONS(core)
};

// The core's texts that are always the same.
// clang-format off
const char* const kFixedTexts[] = {
    // The captions.
    QT_TRANSLATE_NOOP("core", "Dictionary isn't loaded"),
    QT_TRANSLATE_NOOP("core", "Ready!"),
    QT_TRANSLATE_NOOP("core", "Ready"),
    // What a file could not be.
    QT_TRANSLATE_NOOP("core", "Done."),
    QT_TRANSLATE_NOOP("core", "There is no such file."),
    QT_TRANSLATE_NOOP("core", "This is a folder, not a file."),
    QT_TRANSLATE_NOOP("core", "This is a named pipe, not a file."),
    QT_TRANSLATE_NOOP("core", "This is a device, not a file."),
    QT_TRANSLATE_NOOP("core", "This is a socket, not a file."),
    QT_TRANSLATE_NOOP("core", "The file cannot be read."),
    QT_TRANSLATE_NOOP("core", "The file is too large."),
    QT_TRANSLATE_NOOP("core", "The file cannot be written."),
    QT_TRANSLATE_NOOP("core", "There is no room left on the disk."),
    QT_TRANSLATE_NOOP("core", "The disk is read-only."),
    QT_TRANSLATE_NOOP("core", "The file is empty: it holds no line at all."),
    QT_TRANSLATE_NOOP("core", "No word in it has a stress mark: a dictionary marks the stressed "
                              "vowel of each word with \"!\" before it."),
    QT_TRANSLATE_NOOP("core", "The file cannot be used."),
    // The dictionary and Add word.
    QT_TRANSLATE_NOOP("core", "The dictionary was loaded."),
    QT_TRANSLATE_NOOP("core", "A word cannot hold a line break: each entry of the dictionary is "
                              "one line."),
    QT_TRANSLATE_NOOP("core", "The word holds characters that Windows-1251 cannot store."),
    QT_TRANSLATE_NOOP("core", "The word was added."),
    QT_TRANSLATE_NOOP("core", "Unexpected error"),
    // The stanza commands.
    QT_TRANSLATE_NOOP("core", "The stanza scheme has no lines yet: add its lines in File > Verse "
                              "parameters."),
    QT_TRANSLATE_NOOP("core", "a foot of 0 syllables gives no metre to place the stresses in"),
    QT_TRANSLATE_NOOP("core", "an empty word"),
    // The metres a check names.
    QT_TRANSLATE_NOOP("core", "iamb"),
    QT_TRANSLATE_NOOP("core", "trochee"),
    QT_TRANSLATE_NOOP("core", "dactyl"),
    QT_TRANSLATE_NOOP("core", "amphibrach"),
    QT_TRANSLATE_NOOP("core", "anapaest"),
};
// clang-format on

using Match = QRegularExpressionMatch;

// Declared ahead because the calls form a circle: translated walks the shapes, their render
// functions call part, and part calls translated.
std::optional<QString> translated(const QString& text);

// A part of a sentence that is itself a sentence of the core: translated
// when the translation knows it, else kept.
QString part(const QString& text) { return translated(text).value_or(text); }

// toInt gives 0 for digits that do not fit an int, so a count beyond that range would be shown as
// 0.
int number(const Match& match, int index) { return match.captured(index).toInt(); }

// The count and its noun as one phrase, so that %n picks the plural form the language needs. The
// sentences below insert the finished phrase through a place of their own.
QString syllables(const Match& match, int index) {
    return Core::tr("%n syllables", nullptr, number(match, index));
}

// A sentence with parts of its own: its English shape, with the parts
// captured, and its translation made from them.
struct Shape {
    // A regular expression for the whole sentence, so full stops that belong to the text are
    // escaped. "syllables?" and "stanzas?" accept the singular too.
    const char* pattern;
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing.
    QString (*render)(const Match& match);
};

// clang-format off
const Shape kShapes[] = {
    {R"(Thinking\.\.\. (\d+)%)", [](const Match& m) {
         // Only "%1" is a place to fill; the percent sign after it stays, so "Thinking... 42%"
         // keeps its form.
         return Core::tr("Thinking... %1%").arg(m.captured(1));
     }},
    {R"(Could not write a stanza to the scheme: line (\d+) of (\d+): (.*)\.)", [](const Match& m) {
         return Core::tr("Could not write a stanza to the scheme: line %1 of %2: %3.")
             .arg(m.captured(1), m.captured(2), part(m.captured(3)));
     }},
    {R"((.*) The poem stopped after (\d+) stanzas?\.)", [](const Match& m) {
         // tr fills %n and arg then fills %1. This shape must stay before those for a common
         // stanza, a rubai and a limerick, whose (.*) would take in the tail as well. From "Could
         // not write a rubai: an empty word. The poem stopped after 3 stanzas." the first capture
         // is the rubai sentence with its full stop, which part then translates.
         return Core::tr("%1 The poem stopped after %n stanzas.", nullptr, number(m, 2))
             .arg(part(m.captured(1)));
     }},
    {R"(The poem stopped after (\d+) stanzas?: the text box holds as much verse as it can take\. )"
     R"(Save it, and write the rest as another poem\.)", [](const Match& m) {
         return Core::tr("The poem stopped after %n stanzas: the text box holds as much verse as "
                         "it can take. Save it, and write the rest as another poem.",
                         nullptr, number(m, 1));
     }},
    {R"(Could not write a common stanza: (.*)\.)", [](const Match& m) {
         return Core::tr("Could not write a common stanza: %1.").arg(part(m.captured(1)));
     }},
    {R"(Could not write a rubai: (.*)\.)", [](const Match& m) {
         return Core::tr("Could not write a rubai: %1.").arg(part(m.captured(1)));
     }},
    {R"(Could not write a limerick: (.*)\.)", [](const Match& m) {
         return Core::tr("Could not write a limerick: %1.").arg(part(m.captured(1)));
     }},
    {R"(no line of (-?\d+) syllables? in its metre came out of this dictionary's words, )"
     R"(however often it was tried)", [](const Match& m) {
         return Core::tr("no line of %1 in its metre came out of this dictionary's words, however "
                         "often it was tried").arg(syllables(m, 1));
     }},
    {R"(no line of (-?\d+) syllables? in its metre rhyming with (.*) came out of this )"
     R"(dictionary's words, however often it was tried)", [](const Match& m) {
         // The rhyme word goes through part, which keeps it as it is unless it equals a text of
         // the core.
         return Core::tr("no line of %1 in its metre rhyming with %2 came out of this "
                         "dictionary's words, however often it was tried")
             .arg(syllables(m, 1), part(m.captured(2)));
     }},
    {R"(no line of (-?\d+) syllables? in its metre came out of this dictionary's words within )"
     R"(the second of searching a line is given)", [](const Match& m) {
         return Core::tr("no line of %1 in its metre came out of this dictionary's words within "
                         "the second of searching a line is given").arg(syllables(m, 1));
     }},
    {R"(no line of (-?\d+) syllables? in its metre rhyming with (.*) came out of this )"
     R"(dictionary's words within the second of searching a line is given)", [](const Match& m) {
         return Core::tr("no line of %1 in its metre rhyming with %2 came out of this "
                         "dictionary's words within the second of searching a line is given")
             .arg(syllables(m, 1), part(m.captured(2)));
     }},
    {R"((.*); a random division of so many syllables seldom gives every word some, and )"
     R"(Natural lines divides long lines in time)", [](const Match& m) {
         // The first capture is a complete reason, such as one of the "no line of ..." shapes
         // above, and part finds that shape. Those shapes cannot match the longer text themselves,
         // since they must reach its end.
         return Core::tr("%1; a random division of so many syllables seldom gives every word "
                         "some, and Natural lines divides long lines in time")
             .arg(part(m.captured(1)));
     }},
    {R"(a line needs at least one syllable, and this one has (-?\d+))", [](const Match& m) {
         // No noun is counted here, so the number stays the captured text, with its minus sign if
         // it has one.
         return Core::tr("a line needs at least one syllable, and this one has %1")
             .arg(m.captured(1));
     }},
    {R"(this dictionary has no words to make a line of (-?\d+) syllables?)", [](const Match& m) {
         return Core::tr("this dictionary has no words to make a line of %1").arg(syllables(m, 1));
     }},
    {R"(this dictionary has no words to make a line of (-?\d+) syllables? with every stress on )"
     R"(the metre)", [](const Match& m) {
         return Core::tr("this dictionary has no words to make a line of %1 with every stress on "
                         "the metre").arg(syllables(m, 1));
     }},
    {R"(this dictionary has no rhyme for (.*) that leaves syllables its words can fill in the )"
     R"(metre of a line of (-?\d+) syllables?)", [](const Match& m) {
         // The word comes first here and the count second, the reverse of the rhyming shapes
         // above.
         return Core::tr("this dictionary has no rhyme for %1 that leaves syllables its words can "
                         "fill in the metre of a line of %2")
             .arg(part(m.captured(1)), syllables(m, 2));
     }},
    {R"((.*) The file is as it was\.)", [](const Match& m) {
         // The capture keeps its full stop, because the fixed texts about files end in one: "The
         // disk is read-only. The file is as it was." gives "The disk is read-only."
         return Core::tr("%1 The file is as it was.").arg(part(m.captured(1)));
     }},
    {R"((.*) It was being written in place, and its old contents could not be written back: )"
     R"(the file is damaged\.)", [](const Match& m) {
         return Core::tr("%1 It was being written in place, and its old contents could not be "
                         "written back: the file is damaged.").arg(part(m.captured(1)));
     }},
};
// clang-format on

struct CompiledShape {
    QRegularExpression expression;
    QString (*render)(const Match& match);
};

// A static local is initialised once, on the first call, so texts that match a fixed entry cost no
// compiling. The order of kShapes is kept, as the search depends on it.
const std::vector<CompiledShape>& compiledShapes() {
    static const std::vector<CompiledShape> compiled = [] {
        std::vector<CompiledShape> shapes;
        for (const Shape& shape : kShapes) {
            // Anchoring makes a pattern match the whole text or not at all, which keeps a short
            // shape from claiming a longer sentence that begins the same way. The option lets (.*)
            // run across line breaks in a captured part.
            shapes.push_back({QRegularExpression(QRegularExpression::anchoredPattern(
                                                     QString::fromUtf8(shape.pattern)),
                                                 QRegularExpression::DotMatchesEverythingOption),
                              shape.render});
        }
        return shapes;
    }();
    return compiled;
}

// `text` translated, or nothing when the translation does not know it.
std::optional<QString> translated(const QString& text) {
    // Exact comparison comes first: it is cheap, and it settles a fixed text before a wide pattern
    // can be tried on it.
    for (const char* fixed : kFixedTexts) {
        if (text == QLatin1String(fixed)) return Core::tr(fixed);
    }
    // A capture handed back to part is shorter than the text it came from, since each pattern has
    // words of its own around it, so the recursion ends. For example, the rubai shape leaves "no
    // line of 11 syllables in its metre came out of this dictionary's words, however often it was
    // tried", which matches a shape itself and yields the count 11.
    for (const CompiledShape& shape : compiledShapes()) {
        const Match match = shape.expression.match(text);
        if (match.hasMatch()) return shape.render(match);
    }
    return std::nullopt;
}

}  // namespace

QString coreText(std::string_view windows1251) {
    const QString text = fromWindows1251(windows1251);
    // Without the translation the decoded English is returned at once, and no expression is
    // compiled.
    if (!translationInstalled()) return text;
    return part(text);
}

}  // namespace edge
