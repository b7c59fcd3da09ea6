// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edge/program_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cstdio>

#include "edge/file_names.h"
#include "edge/program_name.h"
#include "lexicon/files/save_file_writer.h"
#include "lexicon/files/text_file.h"

namespace edge {
namespace {

// The file, beside the copies, that records the checksum of each copy made
// from a shipped file, as sha256sum writes them.
constexpr char kRecordName[] = ".shipped.sha256";
// The dictionary whose presence makes a folder the program's own.
constexpr char kDictionaryName[] = "cool.txt";

// Gives the free functions here a tr() with the context "ProgramFolder".
class Translated {
    Q_DECLARE_TR_FUNCTIONS(ProgramFolder)
};

// The SHA-256 of the file in hexadecimal, or empty when it cannot be opened or read. Callers must
// treat empty as unknown, not as a sum to compare.
QByteArray checksumOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) return {};
    return hash.result().toHex();
}

// Maps each copy's name to its checksum. Without a record file the map is empty, and a copy then
// counts as the program's only if it equals the shipped file.
QHash<QString, QByteArray> readRecord(const QString& folder) {
    QHash<QString, QByteArray> record;
    QFile f(folder + u'/' + QLatin1String(kRecordName));
    if (!f.open(QIODevice::ReadOnly)) return record;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        const qsizetype gap = line.indexOf("  ");
        // The first double space ends the checksum, so a name may hold one too. A line without it,
        // or with nothing before it, is skipped.
        if (gap > 0) record.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap));
    }
    return record;
}

bool writeRecord(const QString& folder, const QHash<QString, QByteArray>& record) {
    QStringList names = record.keys();
    // A QHash has no fixed order; sorting makes equal records give equal files.
    names.sort();
    std::string text;
    for (const QString& name : names) {
        text += record.value(name).toStdString() + "  " + name.toStdString() + '\n';
    }
    lexicon::SaveFileWriter writer;
    return writer.write(filePath(folder) / kRecordName, text).ok();
}

bool copyFile(const QString& source, const QString& target) {
    std::string bytes;
    if (lexicon::readWholeFile(filePath(source), bytes) != lexicon::FileError::None) return false;
    lexicon::SaveFileWriter writer;
    return writer.write(filePath(target), bytes).ok();
}

// The name beside `name` for a new copy: cool.new.txt, cool.new2.txt...
QString besideName(const QString& name, int n) {
    // The first copy has no number: n = 1 gives "new", n = 2 gives "new2".
    const QString suffix = n == 1 ? QStringLiteral("new") : QStringLiteral("new%1").arg(n);
    const qsizetype dot = name.lastIndexOf(u'.');
    // With no dot, or only a leading one, there is no ending to keep: "onegin" becomes
    // "onegin.new".
    if (dot <= 0) return name + u'.' + suffix;
    return name.left(dot) + u'.' + suffix + name.mid(dot);
}

// Copies each shipped file into `folder` unless the copy there is the
// user's own, recording what it copied.
void fillFolder(const QString& folder, const QString& shipped, QStringList& notes) {
    QHash<QString, QByteArray> record = readRecord(folder);
    // Kept to see at the end whether the record has to be written.
    const QHash<QString, QByteArray> before = record;
    const QFileInfoList files =
        QDir(shipped).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        const QByteArray sum = checksumOf(file.filePath());
        // A shipped file that cannot be read is passed over. Its empty sum would equal that of an
        // unreadable copy and make that copy look free to replace.
        if (sum.isEmpty()) continue;
        // Free for the shipped copy: absent, already it, or still the copy made before.
        const auto isFree = [&](const QString& candidate) {
            const QString target = folder + u'/' + candidate;
            if (!QFileInfo::exists(target)) return true;
            const QByteArray present = checksumOf(target);
            // An unrecorded name yields an empty value, so without the isEmpty test an unreadable
            // file of the user's would match it and be overwritten.
            return present == sum || (!present.isEmpty() && present == record.value(candidate));
        };
        QString target = name;
        // Tries the name itself, then cool.new.txt, cool.new2.txt and so on up to new99; if none
        // is free, the target is cleared and the file is skipped. A recorded, unchanged
        // cool.new.txt is free, so the next shipped version replaces it and adds no cool.new2.txt.
        for (int n = 1; !isFree(target); ++n) {
            if (n > 99) {
                target.clear();
                break;
            }
            target = besideName(name, n);
        }
        if (target.isEmpty()) continue;
        const QString path = folder + u'/' + target;
        // False when the target already holds the shipped bytes: then nothing is copied or said.
        const bool written = checksumOf(path) != sum;
        if (written && !copyFile(file.filePath(), path)) {
            notes << Translated::tr("Could not copy %1 into %2.").arg(file.filePath(), folder);
            // The record keeps its old entry for a copy that failed, and the other files still get
            // their turn.
            continue;
        }
        // Recorded even when nothing was copied, so an identical file already there counts as the
        // program's copy and a later version may replace it.
        record.insert(target, sum);
        // Said once, when the new copy goes beside the user's file.
        if (written && target != name) {
            notes << Translated::tr("Kept %1, which you changed; the new one is beside it as %2")
                         .arg(folder + u'/' + name, target);
        }
    }
    if (record != before) writeRecord(folder, record);
}

}  // namespace

QString dataHome() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or empty variable is not an absolute path either, so it leads to the default below.
    if (QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

ProgramFolder settleProgramFolder(const QString& programDir, const QString& dataHome) {
    ProgramFolder result;
    // With the dictionary beside the program, both paths are that folder and nothing is copied.
    if (QFileInfo::exists(programDir + u'/' + QLatin1String(kDictionaryName))) {
        result.path = result.shipped = programDir;
        return result;
    }
    // cleanPath folds the ".." in the text alone: /usr/bin leads to /usr/share/stihoplet.
    result.shipped =
        QDir::cleanPath(programDir + QStringLiteral("/../share/") + QLatin1String(kProgramName));
    result.path = dataHome + u'/' + QLatin1String(kProgramName);
    // mkpath also succeeds when the folder exists, so later starts pass here too.
    if (!QDir().mkpath(result.path)) {
        result.notes << Translated::tr("Could not make the folder %1: your files are read from %2.")
                            .arg(result.path, result.shipped);
        result.path = result.shipped;
        return result;
    }
    // An install into ~/.local puts the shipped files into the data folder itself.
    if (QFileInfo(result.path).canonicalFilePath() !=
        QFileInfo(result.shipped).canonicalFilePath()) {
        // A shipped folder that does not exist lists no files, so this then copies nothing.
        fillFolder(result.path, result.shipped, result.notes);
    }
    return result;
}

const ProgramFolder& programFolder() {
    // The static makes the settling, the copying and the messages happen once per run; later calls
    // return the same object.
    static const ProgramFolder folder = [] {
        ProgramFolder settled =
            settleProgramFolder(QCoreApplication::applicationDirPath(), dataHome());
        for (const QString& note : settled.notes) {
            std::fprintf(stderr, "%s: %s\n", kProgramName, note.toLocal8Bit().constData());
        }
        return settled;
    }();
    return folder;
}

}  // namespace edge
