// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edge/file_texts.h"

#include <QCoreApplication>

namespace edge {

namespace {

// The same context, "core", as the core's own sentences use, so a sentence that appears in both
// has one translation.
class Core {
    Q_DECLARE_TR_FUNCTIONS(core)
};

}  // namespace

QString fileErrorText(lexicon::FileError error) {
    using lexicon::FileError;
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // an error added without a text.
    switch (error) {
        case FileError::None:
            return Core::tr("Done.");
        case FileError::NoSuchFile:
            return Core::tr("There is no such file.");
        case FileError::IsFolder:
            return Core::tr("This is a folder, not a file.");
        case FileError::IsPipe:
            return Core::tr("This is a named pipe, not a file.");
        case FileError::IsDevice:
            return Core::tr("This is a device, not a file.");
        case FileError::IsSocket:
            return Core::tr("This is a socket, not a file.");
        case FileError::NotReadable:
            return Core::tr("The file cannot be read.");
        case FileError::TooLarge:
            return Core::tr("The file is too large.");
        case FileError::NotWritable:
            return Core::tr("The file cannot be written.");
        case FileError::NoRoom:
            return Core::tr("There is no room left on the disk.");
        case FileError::ReadOnlyDisk:
            return Core::tr("The disk is read-only.");
        case FileError::NoLines:
            return Core::tr("The file is empty: it holds no line at all.");
        case FileError::NoStressMarks:
            return Core::tr(
                "No word in it has a stress mark: a dictionary marks the stressed vowel of each "
                "word with \"!\" before it.");
    }
    // Reached only by a value that none of the cases names.
    return Core::tr("The file cannot be used.");
}

// The reason is already translated when it goes into the longer sentence as %1, so the translation
// can place it where its grammar wants it.
QString writeResultText(const lexicon::WriteResult& result) {
    const QString why = fileErrorText(result.error);
    switch (result.oldFile) {
        // Nothing is said of an old file here: the reason alone is returned below.
        case lexicon::WriteResult::Old::None:
            break;
        case lexicon::WriteResult::Old::Kept:
            return Core::tr("%1 The file is as it was.").arg(why);
        case lexicon::WriteResult::Old::Damaged:
            return Core::tr(
                       "%1 It was being written in place, and its old contents could not be "
                       "written back: the file is damaged.")
                .arg(why);
    }
    return why;
}

QString wordRefusalText(lexicon::WordRefusal refusal) {
    switch (refusal) {
        // Leaves the switch for the sentence after it, which is also what a value outside the
        // enumeration gets.
        case lexicon::WordRefusal::LineBreak:
            break;
    }
    return Core::tr("A word cannot hold a line break: each entry of the dictionary is one line.");
}

// The checks follow the stages of adding a word, and the first that failed decides the text:
// reading, the word itself, its characters, then writing. Success is reported only when none of
// them applies, so a new kind of failure needs its check before the last return.
QString addWordText(const lexicon::AddWordResult& result) {
    if (result.readError != lexicon::FileError::None) return fileErrorText(result.readError);
    // The refusal is dereferenced only after the test that it holds a value.
    if (result.refusal) return wordRefusalText(*result.refusal);
    if (result.unmappable)
        return Core::tr("The word holds characters that Windows-1251 cannot store.");
    // The one failure that can also tell what became of the old file, hence writeResultText and
    // not fileErrorText.
    if (!result.written.ok()) return writeResultText(result.written);
    return Core::tr("The word was added.");
}

}  // namespace edge
