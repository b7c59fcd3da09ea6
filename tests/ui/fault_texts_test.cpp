// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption and fault the core reports, as a value, and the sentence the
// edge writes for it: in English, as the program speaks in any language but
// Russian, and in Russian once its translation is installed.

#include "fault_texts_test.h"

#include <QLocale>
#include <QTest>
#include <functional>
#include <vector>

#include "edge/check_texts.h"
#include "edge/file_texts.h"
#include "edge/translations.h"
#include "edge/verse_texts.h"
#include "lexicon/cp1251.h"
#include "verse/fixed_stanza.h"

using namespace Qt::StringLiterals;

namespace {

using lexicon::FileError;
using lexicon::WriteResult;
using verse::Caption;
using verse::Failure;
using verse::FixedForm;
using verse::LineFault;

// One case for both languages. The text is held as a function, not a finished string, since the
// table is built once, before the Russian translation is installed: calling it anew in each test
// gives the sentence in the language of that moment. A stored QString would stay as it was when
// the table was built.
struct Row {
    // Names the row in Qt Test's output and on its command line, as in "english:no room", so it
    // should differ from the others.
    const char* name;
    std::function<QString()> text;
    QString english;
    QString russian;
};

// A line of `syllables` that failed for `fault`, rhymed with `rhyme` (UTF-8)
// when one is given, told by `form`'s command.
Failure line(FixedForm form, LineFault fault, int syllables, const char* rhyme = nullptr) {
    // What isn't set here keeps its default; schemeLine, natural and inPoem add to the result what
    // a row needs beyond it.
    Failure failure;
    failure.form = form;
    failure.fault = fault;
    // Narrowed to 16 bits; the rows pass from -2 to 40, so nothing is lost.
    failure.syllables = static_cast<std::int16_t>(syllables);
    // The pointer is tested, not the text: "" still sets rhymed, with an empty rhyme, and so gives
    // the row about an empty word, while nullptr leaves the line unrhymed.
    if (rhyme) {
        failure.rhymed = true;
        // The rhyme is kept in Windows-1251, one byte a letter, so "кот" goes from 6 bytes to 3.
        // The bytes are taken with no check of the conversion, so a rhyme in the table should hold
        // only characters that this encoding has.
        failure.rhyme = lexicon::cp1251::fromUtf8(rhyme).bytes;
    }
    return failure;
}

// The same, told of line `at` of a scheme of `of` lines.
Failure schemeLine(int at, int of, LineFault fault, int syllables, const char* rhyme = nullptr) {
    // Common only fills the parameter that line() demands; the next statement takes it out again.
    Failure failure = line(FixedForm::Common, fault, syllables, rhyme);
    // A failure without a form is told as one of the scheme. With the form left in, the sentence
    // would be about a common stanza instead of "a stanza to the scheme".
    failure.form.reset();
    failure.line = static_cast<std::size_t>(at);
    failure.lines = static_cast<std::size_t>(of);
    return failure;
}

// Marks a failure as met with natural lines on. The rows use it for WorkBoundReached, where it
// decides the ending: without the mark, the sentence goes on to advise Natural lines. The argument
// is a copy, so calls can be nested, as in told(natural(line(...))).
Failure natural(Failure failure) {
    failure.naturalLines = true;
    return failure;
}

// Makes the failure one of a poem, which adds the sentence on where it stopped. A count of 0 is
// not the same as no count: inPoem(..., 0) expects "The poem stopped after 0 stanzas.", while a
// failure that never came through here expects no such sentence.
Failure inPoem(Failure failure, std::uint64_t written) {
    failure.stanzasWritten = written;
    return failure;
}

// For failures that are not about one line, so no fault, syllables or rhyme are set.
Failure kind(Failure::Kind what, std::uint64_t written = 0) {
    Failure failure;
    failure.kind = what;
    // Any other kind ignores the count. Set without this condition, it would give EmptyScheme a
    // count of 0, though its row expects nothing about a poem.
    if (what == Failure::Kind::TextBoxFull) failure.stanzasWritten = written;
    return failure;
}

// Captures the value by copy, as do the wrappers below: the closure lives on in the static table
// long after this parameter is gone, and a reference to it would dangle.
std::function<QString()> caption(Caption value) {
    return [value] { return edge::captionText(value); };
}
// Runs the whole failure through failureText, so a row checks the complete sentence: the opening,
// the fault and, for a poem, the count of stanzas.
std::function<QString()> told(Failure value) {
    return [value] { return edge::failureText(value); };
}
// Takes any value of the enum's type, also one without a name: the "unknown error" row casts 99 to
// FileError and expects the general sentence.
std::function<QString()> file(FileError value) {
    return [value] { return edge::fileErrorText(value); };
}
// Covers the reason together with what became of the old file. NoRoom with Old::Kept expects two
// sentences, the reason and then "The file is as it was."; a result made from the error alone
// expects just the reason.
std::function<QString()> written(WriteResult value) {
    return [value] { return edge::writeResultText(value); };
}
// The arguments stand for the ways in which adding a word can fail. Each row sets at most one of
// them, so the table does not show which one is told when several hold; with none set, the text is
// "The word was added."
std::function<QString()> addWord(FileError readError, bool unmappable,
                                 std::optional<lexicon::WordRefusal> refusal, WriteResult write) {
    lexicon::AddWordResult value;
    value.readError = readError;
    value.unmappable = unmappable;
    value.refusal = refusal;
    // The rows that fail earlier, or not at all, pass {} here, a default WriteResult.
    value.written = write;
    return [value] { return edge::addWordText(value); };
}
// Gives the bare name of the metre, with no sentence around it.
std::function<QString()> metre(scansion::Metre value) {
    return [value] { return edge::metreText(value); };
}

// Follows straight after the count of stanzas, so it begins with the colon and has no space before
// it. These constants are set before main starts, and rows() first runs from a data function, so
// the table can join them into its sentences.
const QString kFullEn =
    u": the text box holds as much verse as it can take. Save it, and write the rest as "
    u"another poem."_s;
const QString kFullRu =
    u": в поле текста больше не помещается. Сохраните её, а остальное напишите другой "
    u"поэмой."_s;
// Ends in a space after the preposition: each row adds its own number and noun, such as "9
// слогов.", since the noun's form depends on the number.
const QString kNoWordsRu = u"в этом словаре нет слов, из которых сложилась бы строка в "_s;
// Has neither an outer space nor a full stop, because a row may end the sentence here or go on
// with "; a random division...".
const QString kSecondEn = u"within the second of searching a line is given"_s;
const QString kSecondRu = u"за секунду поиска, отведённую на строку"_s;

// clang-format off
const std::vector<Row>& rows() {
    // Built at the first call and then shared, so an index means the same row in both tests. The
    // counts are chosen for the Russian plurals: 1 and 21 take "слог", 22 takes "слога", 9 and 13
    // take "слогов". After "после" there are two forms, "строфы" for 1 and 21 and "строф" for 0, 3
    // and 1000, while English has the singular for 1 alone.
    static const std::vector<Row> table = {
        // The captions.
        {"not loaded", caption(Caption::notLoaded()), u"Dictionary isn't loaded"_s, u"Словарь не загружен"_s},
        {"loaded", caption(Caption::loaded()), u"Ready!"_s, u"Готово!"_s},
        {"thinking", caption(Caption::thinking(25)), u"Thinking... 25%"_s, u"Думаю... 25%"_s},
        {"ready", caption(Caption::ready()), u"Ready"_s, u"Готово"_s},
        // What a file can be, read or written.
        {"no error", file(FileError::None), u"Done."_s, u"Готово."_s},
        {"no such file", file(FileError::NoSuchFile), u"There is no such file."_s, u"Такого файла нет."_s},
        {"folder", file(FileError::IsFolder), u"This is a folder, not a file."_s, u"Это папка, а не файл."_s},
        {"pipe", file(FileError::IsPipe), u"This is a named pipe, not a file."_s, u"Это именованный канал, а не файл."_s},
        {"device", file(FileError::IsDevice), u"This is a device, not a file."_s, u"Это устройство, а не файл."_s},
        {"socket", file(FileError::IsSocket), u"This is a socket, not a file."_s, u"Это сокет, а не файл."_s},
        {"not readable", file(FileError::NotReadable), u"The file cannot be read."_s, u"Файл не читается."_s},
        {"too large", file(FileError::TooLarge), u"The file is too large."_s, u"Файл слишком велик."_s},
        {"not writable", file(FileError::NotWritable), u"The file cannot be written."_s, u"В файл нельзя записать."_s},
        {"no room", file(FileError::NoRoom), u"There is no room left on the disk."_s, u"На диске не осталось места."_s},
        {"read-only disk", file(FileError::ReadOnlyDisk), u"The disk is read-only."_s, u"Диск доступен только для чтения."_s},
        {"no lines", file(FileError::NoLines), u"The file is empty: it holds no line at all."_s, u"Файл пуст: в нём нет ни одной строки."_s},
        {"no stress marks", file(FileError::NoStressMarks),
         u"No word in it has a stress mark: a dictionary marks the stressed vowel of each word with \"!\" before it."_s,
         u"Ни в одном его слове нет знака ударения: в словаре перед ударной гласной каждого слова стоит «!»."_s},
        {"unknown error", file(static_cast<FileError>(99)), u"The file cannot be used."_s, u"Этот файл нельзя использовать."_s},
        {"write refused, nothing touched", written(WriteResult(FileError::IsPipe)), u"This is a named pipe, not a file."_s, u"Это именованный канал, а не файл."_s},
        {"write failed, old file kept", written(WriteResult(FileError::NoRoom, WriteResult::Old::Kept)),
         u"There is no room left on the disk. The file is as it was."_s, u"На диске не осталось места. Файл остался прежним."_s},
        {"write failed, old file damaged", written(WriteResult(FileError::NotWritable, WriteResult::Old::Damaged)),
         u"The file cannot be written. It was being written in place, and its old contents could not be written back: the file is damaged."_s,
         u"В файл нельзя записать. Файл записывался на месте, и вернуть его прежнее содержимое не удалось: файл повреждён."_s},
        // Add word.
        {"word added", addWord(FileError::None, false, std::nullopt, {}), u"The word was added."_s, u"Слово добавлено."_s},
        {"dictionary not read", addWord(FileError::IsFolder, false, std::nullopt, {}), u"This is a folder, not a file."_s, u"Это папка, а не файл."_s},
        {"word unmappable", addWord(FileError::None, true, std::nullopt, {}),
         u"The word holds characters that Windows-1251 cannot store."_s, u"В слове есть символы, которых нет в кодировке Windows-1251."_s},
        {"word with a line break", addWord(FileError::None, false, lexicon::WordRefusal::LineBreak, {}),
         u"A word cannot hold a line break: each entry of the dictionary is one line."_s,
         u"В слове не может быть перевода строки: каждая запись словаря — одна строка."_s},
        {"word not written", addWord(FileError::None, false, std::nullopt, WriteResult(FileError::ReadOnlyDisk, WriteResult::Old::Kept)),
         u"The disk is read-only. The file is as it was."_s, u"Диск доступен только для чтения. Файл остался прежним."_s},
        // Test, and the metres a check names.
        {"unexpected error", edge::unexpectedErrorText, u"Unexpected error"_s, u"Непредвиденная ошибка"_s},
        {"iamb", metre(scansion::Metre::Iamb), u"iamb"_s, u"ямб"_s},
        {"trochee", metre(scansion::Metre::Trochee), u"trochee"_s, u"хорей"_s},
        {"dactyl", metre(scansion::Metre::Dactyl), u"dactyl"_s, u"дактиль"_s},
        {"amphibrach", metre(scansion::Metre::Amphibrach), u"amphibrach"_s, u"амфибрахий"_s},
        {"anapaest", metre(scansion::Metre::Anapaest), u"anapaest"_s, u"анапест"_s},
        // The stanza commands: each fault, each form and the scheme, the
        // plural forms of the syllables.
        {"empty scheme", told(kind(Failure::Kind::EmptyScheme)),
         u"The stanza scheme has no lines yet: add its lines in File > Verse parameters."_s,
         u"В схеме строфы ещё нет строк: добавьте их в меню Файл > Параметры стиха."_s},
        {"no syllables", told(schemeLine(1, 1, LineFault::NoSyllables, -2)),
         u"Could not write a stanza to the scheme: line 1 of 1: a line needs at least one syllable, and this one has -2."_s,
         u"Не удалось написать строфу по схеме: строка 1 из 1: в строке должен быть хотя бы один слог, а в этой их -2."_s},
        {"foot of 0", told(schemeLine(2, 5, LineFault::ZeroFoot, 4)),
         u"Could not write a stanza to the scheme: line 2 of 5: a foot of 0 syllables gives no metre to place the stresses in."_s,
         u"Не удалось написать строфу по схеме: строка 2 из 5: стопа из 0 слогов не задаёт размера, в который можно поставить ударения."_s},
        {"no words, 9 syllables", told(schemeLine(3, 4, LineFault::BudgetCannotBeFilled, 9)),
         u"Could not write a stanza to the scheme: line 3 of 4: this dictionary has no words to make a line of 9 syllables."_s,
         u"Не удалось написать строфу по схеме: строка 3 из 4: "_s + kNoWordsRu + u"9 слогов."_s},
        {"no words, 1 syllable, metre", told(line(FixedForm::Common, LineFault::MetreCannotBeFilled, 1)),
         u"Could not write a common stanza: this dictionary has no words to make a line of 1 syllable with every stress on the metre."_s,
         u"Не удалось написать обычную строфу: "_s + kNoWordsRu + u"1 слог со всеми ударениями в размер."_s},
        {"no words, 13 syllables", told(line(FixedForm::Rubai, LineFault::BudgetCannotBeFilled, 13)),
         u"Could not write a rubai: this dictionary has no words to make a line of 13 syllables."_s,
         u"Не удалось написать рубаи: "_s + kNoWordsRu + u"13 слогов."_s},
        {"no words, 21 syllables", told(line(FixedForm::Rubai, LineFault::BudgetCannotBeFilled, 21)),
         u"Could not write a rubai: this dictionary has no words to make a line of 21 syllables."_s,
         u"Не удалось написать рубаи: "_s + kNoWordsRu + u"21 слог."_s},
        {"no words, 22 syllables", told(line(FixedForm::Limerick, LineFault::BudgetCannotBeFilled, 22)),
         u"Could not write a limerick: this dictionary has no words to make a line of 22 syllables."_s,
         u"Не удалось написать лимерик: "_s + kNoWordsRu + u"22 слога."_s},
        {"no usable rhyme", told(line(FixedForm::Limerick, LineFault::NoUsableRhyme, 22, "бабаба")),
         u"Could not write a limerick: this dictionary has no rhyme for \"бабаба\" that leaves syllables its words can fill in the metre of a line of 22 syllables."_s,
         u"Не удалось написать лимерик: в этом словаре нет рифмы к \"бабаба\", после которой его слова заполнили бы в размер остаток строки в 22 слога."_s},
        {"no usable rhyme for an empty word", told(line(FixedForm::Limerick, LineFault::NoUsableRhyme, 11, "")),
         u"Could not write a limerick: this dictionary has no rhyme for an empty word that leaves syllables its words can fill in the metre of a line of 11 syllables."_s,
         u"Не удалось написать лимерик: в этом словаре нет рифмы к пустого слова, после которой его слова заполнили бы в размер остаток строки в 11 слогов."_s},
        {"search bound, free", told(line(FixedForm::Common, LineFault::SearchBoundReached, 8)),
         u"Could not write a common stanza: no line of 8 syllables in its metre came out of this dictionary's words, however often it was tried."_s,
         u"Не удалось написать обычную строфу: из слов этого словаря не вышло ни одной строки в 8 слогов в её размере, сколько ни пробовали."_s},
        {"search bound, rhymed", told(schemeLine(1, 2, LineFault::SearchBoundReached, 5, "кот")),
         u"Could not write a stanza to the scheme: line 1 of 2: no line of 5 syllables in its metre rhyming with \"кот\" came out of this dictionary's words, however often it was tried."_s,
         u"Не удалось написать строфу по схеме: строка 1 из 2: из слов этого словаря не вышло ни одной строки в 5 слогов в её размере с рифмой к \"кот\", сколько ни пробовали."_s},
        {"work bound, natural lines", told(natural(line(FixedForm::Limerick, LineFault::WorkBoundReached, 11))),
         u"Could not write a limerick: no line of 11 syllables in its metre came out of this dictionary's words "_s + kSecondEn + u"."_s,
         u"Не удалось написать лимерик: из слов этого словаря не вышло ни одной строки в 11 слогов в её размере "_s + kSecondRu + u"."_s},
        {"work bound, rhymed, natural lines", told(natural(line(FixedForm::Rubai, LineFault::WorkBoundReached, 12, "кот"))),
         u"Could not write a rubai: no line of 12 syllables in its metre rhyming with \"кот\" came out of this dictionary's words "_s + kSecondEn + u"."_s,
         u"Не удалось написать рубаи: из слов этого словаря не вышло ни одной строки в 12 слогов в её размере с рифмой к \"кот\" "_s + kSecondRu + u"."_s},
        {"work bound, plain division", told(schemeLine(4, 4, LineFault::WorkBoundReached, 40, "кот")),
         u"Could not write a stanza to the scheme: line 4 of 4: no line of 40 syllables in its metre rhyming with \"кот\" came out of this dictionary's words "_s + kSecondEn +
             u"; a random division of so many syllables seldom gives every word some, and Natural lines divides long lines in time."_s,
         u"Не удалось написать строфу по схеме: строка 4 из 4: из слов этого словаря не вышло ни одной строки в 40 слогов в её размере с рифмой к \"кот\" "_s + kSecondRu +
             u"; при случайном делении стольких слогов редко каждому слову достаётся хоть один, а «Естественные строки» делят длинные строки вовремя."_s},
        // A poem that stopped, and how many stanzas it wrote.
        {"poem stopped after 0", told(inPoem(line(FixedForm::Common, LineFault::BudgetCannotBeFilled, 9), 0)),
         u"Could not write a common stanza: this dictionary has no words to make a line of 9 syllables. The poem stopped after 0 stanzas."_s,
         u"Не удалось написать обычную строфу: "_s + kNoWordsRu + u"9 слогов. Поэма остановилась после 0 строф."_s},
        {"poem stopped after 1", told(inPoem(line(FixedForm::Rubai, LineFault::BudgetCannotBeFilled, 12), 1)),
         u"Could not write a rubai: this dictionary has no words to make a line of 12 syllables. The poem stopped after 1 stanza."_s,
         u"Не удалось написать рубаи: "_s + kNoWordsRu + u"12 слогов. Поэма остановилась после 1 строфы."_s},
        {"poem stopped after 3", told(inPoem(line(FixedForm::Limerick, LineFault::ZeroFoot, 11), 3)),
         u"Could not write a limerick: a foot of 0 syllables gives no metre to place the stresses in. The poem stopped after 3 stanzas."_s,
         u"Не удалось написать лимерик: стопа из 0 слогов не задаёт размера, в который можно поставить ударения. Поэма остановилась после 3 строф."_s},
        {"text box full after 1", told(kind(Failure::Kind::TextBoxFull, 1)),
         u"The poem stopped after 1 stanza"_s + kFullEn, u"Поэма остановилась после 1 строфы"_s + kFullRu},
        {"text box full after 21", told(kind(Failure::Kind::TextBoxFull, 21)),
         u"The poem stopped after 21 stanzas"_s + kFullEn, u"Поэма остановилась после 21 строфы"_s + kFullRu},
        {"text box full after 1000", told(kind(Failure::Kind::TextBoxFull, 1000)),
         u"The poem stopped after 1000 stanzas"_s + kFullEn, u"Поэма остановилась после 1000 строф"_s + kFullRu},
    };
    // The table lasts until the program ends, so the references that the tests take into it stay
    // valid.
    return table;
}
// clang-format on

void addRows() {
    // QFETCH finds the column by this name and type, so both must match the "int, row" in the
    // tests.
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(rows().size()); ++i) {
        // Hands over the index rather than the Row, which would otherwise have to be declared as a
        // metatype.
        QTest::newRow(rows()[static_cast<std::size_t>(i)].name) << i;
    }
}

}  // namespace

// Qt Test pairs this with english() by its name and runs it first.
void FaultTextsTest::english_data() { addRows(); }

void FaultTextsTest::english() {
    QFETCH(int, row);
    const Row& r = rows()[static_cast<std::size_t>(row)];
    // The sentence is written only now, while no translation is installed yet.
    QCOMPARE(r.text(), r.english);
}

// A test slot of its own, run once between the two languages. Nothing undoes it, so whatever runs
// later in this process meets Russian. Asking for russian alone on the command line skips it, and
// the rows then meet English sentences.
void FaultTextsTest::installRussian() {
    // From here on, a QLocale made without arguments is Russian.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // A failure ends just this slot: Qt Test still goes on to the rows of russian().
    QVERIFY(edge::installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Russian)));
}

void FaultTextsTest::russian_data() { addRows(); }

void FaultTextsTest::russian() {
    QFETCH(int, row);
    const Row& r = rows()[static_cast<std::size_t>(row)];
    // Calls the same function as english() did for this row; only the installed translation
    // differs.
    QCOMPARE(r.text(), r.russian);
}

// Supplies main, with the application object that installRussian() reaches through instance().
QTEST_MAIN(FaultTextsTest)
