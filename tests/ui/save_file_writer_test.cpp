// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_file_writer_test.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "edge/file_names.h"
#include "lexicon/files/file_writer.h"
#include "lexicon/files/save_file_writer.h"
#include "lexicon/files/text_file.h"
#include "row_as_nobody.h"
#include "support/special_files.h"
#include "ui/write_failure.h"

// Saves files through SaveFileWriter in temporary folders and compares what the disk holds
// afterwards: bytes, names, permissions, owner and any copy of the old text. Two subclasses
// override writeSome, the step that hands bytes to a descriptor, to act out a full or broken disk
// and a process killed in mid-save. Rows that need a read-only folder mean nothing for root, which
// passes permission bits, so they run again as nobody and return. After the save they make the
// folder writable again, so that QTemporaryDir can empty it. The metatypes declared here let the
// enums and the optional travel as test data.
Q_DECLARE_METATYPE(lexicon::FileError)
Q_DECLARE_METATYPE(lexicon::WriteResult::Old)
Q_DECLARE_METATYPE(testing_support::Special)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

using namespace Qt::Literals::StringLiterals;

namespace {

using lexicon::FileError;
using Old = lexicon::WriteResult::Old;
using testing_support::Special;

std::filesystem::path pathOf(const QString& name) {
    // Goes through Qt's own encoding of file names, so that the writer and the QFile calls of
    // these tests mean the same file.
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

void put(const QString& name, const QByteArray& bytes) {
    // The file closes when this function returns, which flushes it, so the bytes are there before
    // the writer under test starts. A failed check returns from here only, not from the calling
    // test, though the test is still marked failed.
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& name) {
    QFile file(name);
    // A missing file gives a marker and not an empty array, so that the "emptied" row cannot pass
    // when the file has vanished.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<no file>");
    return file.readAll();
}

// Every name in the folder, hidden ones too: a temporary file left behind shows.
QStringList namesIn(const QString& folder) {
    // System adds pipes, sockets and devices, which the special file rows look for. Sorting by
    // name gives the fixed order that the list comparisons depend on.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Keeps the error alone; tests that look at oldFile or at the copy call write themselves.
FileError writeFile(const QString& name, const QByteArray& bytes) {
    lexicon::SaveFileWriter writer;
    return writer.write(pathOf(name), bytes.toStdString()).error;
}

// A disk with no room left, for the files in one folder: a file may be
// written over as far as it already reaches, never further. A disk that
// `breaks` takes no byte at all after its first refusal (an I/O error), so a
// file written in place cannot be put back.
class FullDisk final : public lexicon::SaveFileWriter {
public:
    // The folder's path is resolved because the links in /proc/self/fd hold resolved paths too.
    // The closing slash keeps out a neighbouring folder whose name merely begins the same way.
    FullDisk(const QString& folder, bool breaks, std::vector<std::filesystem::path> copyFolders)
        : SaveFileWriter(std::move(copyFolders)),
          folder_(QFileInfo(folder).canonicalFilePath() + u'/'),
          breaks_(breaks) {}

protected:
    long writeSome(int fd, const char* data, std::size_t size) override {
        // Only a descriptor arrives here, so the file's name is read back from /proc. Files
        // outside the folder, the copies among them, get the real write.
        const QString file = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        if (!file.startsWith(folder_)) return SaveFileWriter::writeSome(fd, data, size);
        struct stat status {};
        // Room is judged by the present size, not by a fixed quota. A new file has size 0 and is
        // refused its first byte; an old file of 24 bytes takes bytes up to offset 24. That holds
        // only while the file is not truncated before it is written.
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (broken_ || ::fstat(fd, &status) != 0 || at < 0) {
            errno = EIO;
            return -1;
        }
        // The refusal that breaks the disk still says ENOSPC; later calls say EIO, so an attempt
        // to put the old bytes back fails as well.
        if (at >= status.st_size) {
            broken_ = breaks_;
            errno = ENOSPC;
            return -1;
        }
        // A write that crosses the old end is cut short, as write(2) may do. With 24 bytes in the
        // file and 5000 offered at offset 0, 24 are taken, and a further call at offset 24 is
        // refused above.
        const auto room = static_cast<std::size_t>(status.st_size - at);
        return SaveFileWriter::writeSome(fd, data, std::min(size, room));
    }

private:
    QString folder_;
    bool breaks_;
    // Set once and not cleared, and it counts for every file in the folder, so each test row needs
    // a writer of its own.
    bool broken_ = false;
};

}  // namespace

void SaveFileWriterTest::writes_data() {
    QTest::addColumn<std::optional<QByteArray>>("old");
    QTest::addColumn<QByteArray>("bytes");
    // No value means that there is no file beforehand, which differs from an empty file.
    const std::optional<QByteArray> none;
    // The length is given because the bytes include a NUL, where a C string would end. Mixed line
    // ends and bytes outside ASCII would show any conversion made on the way.
    const QByteArray everyKind("a\0\xFF\r\nb\rc\n\x98\x88", 11);
    QTest::newRow("new file") << none << everyKind;
    QTest::newRow("new empty file") << none << QByteArray();
    // With 5000 old bytes under 11 new ones, an old tail that was not cut off would show.
    QTest::newRow("over a longer file")
        << std::optional<QByteArray>(QByteArray(5000, 'x')) << everyKind;
    QTest::newRow("over a shorter file") << std::optional<QByteArray>("old") << everyKind;
    QTest::newRow("emptied") << std::optional<QByteArray>("old\r\n") << QByteArray();
}

// The bytes exactly, the old file replaced whole, nothing else left behind.
void SaveFileWriterTest::writes() {
    QFETCH(std::optional<QByteArray>, old);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("stih.txt"));
    if (old) put(name, *old);
    QCOMPARE(writeFile(name, bytes), FileError::None);
    QCOMPARE(bytesOf(name), bytes);
    QCOMPARE(namesIn(dir.path()), QStringList{u"stih.txt"_s});
}

void SaveFileWriterTest::keepsPermissions() {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("cool.txt"));
    put(name, "a");
    // This is mode 0640, not the 0644 that a new file gets under the common umask of 022. The User
    // flags are listed as well because QFile::permissions reports the current user's rights beside
    // the owner's, and the comparison is exact.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(name, permissions));
    QCOMPARE(writeFile(name, "b"), FileError::None);
    QCOMPARE(bytesOf(name), QByteArray("b"));
    QCOMPARE(QFile::permissions(name), permissions);
}

void SaveFileWriterTest::throughSymbolicLink_data() {
    QTest::addColumn<bool>("otherFolder");  // the target in a folder of its own
    QTest::addColumn<bool>("absolute");     // the link holds a full path
    QTest::newRow("beside the link") << false << false;
    QTest::newRow("in another folder") << true << false;
    QTest::newRow("full path") << true << true;
}

// The link stays a link to the same file, and that file gets the bytes.
void SaveFileWriterTest::throughSymbolicLink() {
    QFETCH(bool, otherFolder);
    QFETCH(bool, absolute);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("verses")));
    // A relative link counts from the folder the link is in, not from the working folder, so a
    // writer that followed it from the wrong place would miss the target.
    const QString relative =
        otherFolder ? QStringLiteral("verses/real.txt") : QStringLiteral("real.txt");
    const QString target = dir.filePath(relative);
    const QString link = dir.filePath(QStringLiteral("stih.txt"));
    put(target, "old text\r\n");
    QVERIFY(QFile::link(absolute ? target : relative, link));
    // Read before the save, so that a link pointed elsewhere by the writer would show.
    const QString held = QFileInfo(link).symLinkTarget();

    QCOMPARE(writeFile(link, "new\r\n"), FileError::None);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), held);
    QCOMPARE(bytesOf(target), QByteArray("new\r\n"));
    const QStringList names = otherFolder ? QStringList{u"stih.txt"_s, u"verses"_s}
                                          : QStringList{u"real.txt"_s, u"stih.txt"_s, u"verses"_s};
    // Both folders are listed, since a temporary file could be left beside the link or beside the
    // target.
    QCOMPARE(namesIn(dir.path()), names);
    QCOMPARE(namesIn(dir.filePath(u"verses"_s)),
             otherFolder ? QStringList{u"real.txt"_s} : QStringList());
}

void SaveFileWriterTest::refused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileError>("error");
    QTest::newRow("a folder") << "folder" << FileError::IsFolder;
    QTest::newRow("a link to a folder") << "link" << FileError::IsFolder;
    QTest::newRow("in a missing folder") << "nowhere/stih.txt" << FileError::NotWritable;
    QTest::newRow("no name") << "" << FileError::NotWritable;
}

// Nothing in the folder changes.
void SaveFileWriterTest::refused() {
    QFETCH(QString, name);
    QFETCH(FileError, error);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    put(dir.filePath(QStringLiteral("folder/inside.txt")), "inside");
    // The link holds the bare name "folder", so the writer must follow it to find out that it
    // leads to a folder.
    QVERIFY(QFile::link(QStringLiteral("folder"), dir.filePath(QStringLiteral("link"))));
    const QStringList before = namesIn(dir.path());

    // An empty name is passed on as it is: dir.filePath would turn it into the path of the
    // temporary folder, and the row would then test a folder instead.
    QCOMPARE(writeFile(name.isEmpty() ? QString() : dir.filePath(name), "x"), error);
    QCOMPARE(namesIn(dir.path()), before);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    QCOMPARE(namesIn(dir.filePath(QStringLiteral("folder"))), QStringList{u"inside.txt"_s});
    QCOMPARE(bytesOf(dir.filePath(QStringLiteral("folder/inside.txt"))), QByteArray("inside"));
}

void SaveFileWriterTest::readOnlyFolder_data() {
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<FileError>("error");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("read-only file: the old bytes kept")
        << false << FileError::NotWritable << QByteArray("keep me\r\n");
    QTest::newRow("writable file: written in place")
        << true << FileError::None << QByteArray("new\r\n");
}

// No new file can go beside the old one, so it is written in place or not at all.
void SaveFileWriterTest::readOnlyFolder() {
    QFETCH(bool, fileWritable);
    QFETCH(FileError, error);
    QFETCH(QByteArray, after);
    // The child run has checked the row by the time this returns; going on as root would write
    // where the row expects a refusal.
    if (::geteuid() == 0) {
        ui_testing::rerunRowAsNobody();
        return;
    }
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("stih.txt"));
    put(name, "keep me\r\n");
    // Owner rights decide here, because the process that saves also owns the file.
    QVERIFY(QFile::setPermissions(
        name, fileWritable ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner));
    // Must come after put, since no file can be created once the folder has lost its write bit.
    // The execute bit stays, as without it the file inside could not be reached at all.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    // The result is held and compared only after the folder is writable again: a failed QCOMPARE
    // returns at once and would leave a folder that cannot be emptied.
    const FileError result = writeFile(name, "new\r\n");
    QVERIFY(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(result, error);
    QCOMPARE(bytesOf(name), after);
    QCOMPARE(namesIn(dir.path()), QStringList{u"stih.txt"_s});
}

void SaveFileWriterTest::specialFiles_data() {
    QTest::addColumn<Special>("kind");
    QTest::addColumn<FileError>("error");
    QTest::newRow("a named pipe") << Special::Pipe << FileError::IsPipe;
    QTest::newRow("a link to /dev/null") << Special::Device << FileError::IsDevice;
    QTest::newRow("a socket") << Special::Socket << FileError::IsSocket;
}

// Refused at once and left as it is: not opened (a pipe without a reader
// would wait), not replaced by a regular file.
void SaveFileWriterTest::specialFiles() {
    QFETCH(Special, kind);
    QFETCH(FileError, error);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("stih.txt"));
    QVERIFY(testing_support::makeSpecial(kind, pathOf(name)));

    const lexicon::WriteResult result = lexicon::SaveFileWriter().write(pathOf(name), "verse\r\n");
    QCOMPARE(result.error, error);
    // None, although the save failed: Kept and Damaged are what the full disk rows expect when a
    // save of a regular file fails.
    QCOMPARE(result.oldFile, Old::None);
    QVERIFY(testing_support::isSpecial(kind, pathOf(name)));
    QCOMPARE(namesIn(dir.path()), QStringList{u"stih.txt"_s});
}

// Root rewriting another user's file leaves it that user's, as editors do.
void SaveFileWriterTest::keepsOwner() {
    // The other way round from the rows that run as nobody: this one needs root's right to change
    // owners.
    if (::geteuid() != 0) QSKIP("only root may give a file to another user");
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("cool.txt"));
    put(name, "a@\r\n");
    const QByteArray local = QFile::encodeName(name);
    QVERIFY(::chown(local.constData(), 65534, 65534) == 0);
    QVERIFY(::chmod(local.constData(), 0640) == 0);

    // A file newly made by root would be root's, so replacing the old one keeps its owner only if
    // the writer hands the new one over.
    QCOMPARE(writeFile(name, "a\r\nb@\r\n"), FileError::None);
    struct stat status {};
    QVERIFY(::stat(local.constData(), &status) == 0);
    QCOMPARE(status.st_uid, uid_t{65534});
    QCOMPARE(status.st_gid, gid_t{65534});
    // The mask drops the file type from st_mode but keeps the set-user-ID, set-group-ID and sticky
    // bits, so one of these set by mistake would fail the comparison.
    QCOMPARE(status.st_mode & 07777, mode_t{0640});
    QCOMPARE(bytesOf(name), QByteArray("a\r\nb@\r\n"));
}

void SaveFileWriterTest::fullDisk_data() {
    QTest::addColumn<bool>("readOnlyFolder");  // so the file is written in place
    QTest::addColumn<bool>("breaks");          // the disk takes nothing after the first refusal
    QTest::addColumn<bool>("copyFolder");      // a folder that takes a copy of the old bytes
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileError>("error");
    QTest::addColumn<Old>("oldFile");
    QTest::addColumn<std::optional<QByteArray>>("after");  // the file; none: damaged
    QTest::addColumn<bool>("copied");

    const QByteArray old("old verse, long enough\r\n");
    // Measured against the 24 old bytes: 5000 run past the room that an old file has, while the 5
    // of the shorter text fit inside it.
    const QByteArray longer(5000, 'n');
    const QByteArray shorter("new\r\n");
    const auto file = [](const QByteArray& bytes) { return std::optional<QByteArray>(bytes); };
    // What a damaged file holds depends on how far the writing got, so these rows give no bytes to
    // compare.
    const std::optional<QByteArray> damaged;
    QTest::newRow("new file beside the old: the old kept")
        << false << false << true << longer << FileError::NoRoom << Old::Kept << file(old) << false;
    // The same 5 bytes fail here and succeed in place below: the new file starts with no room,
    // while the old one already has 24 bytes.
    QTest::newRow("new file beside the old, shorter text: the old kept")
        << false << false << true << shorter << FileError::NoRoom << Old::Kept << file(old)
        << false;
    // The first 24 new bytes go over the old ones and the next is refused; the old 24 then fit
    // back into the same room. No copy may be left over after that.
    QTest::newRow("in place: the old bytes written back")
        << true << false << true << longer << FileError::NoRoom << Old::Kept << file(old) << false;
    QTest::newRow("in place, shorter text: written")
        << true << false << true << shorter << FileError::None << Old::None << file(shorter)
        << false;
    // The refusal breaks the disk, so putting the old bytes back fails too. The error stays that
    // of the first failure, NoRoom, and the copy is the whole text that remains.
    QTest::newRow("in place, the disk breaks: a copy kept")
        << true << true << true << longer << FileError::NoRoom << Old::Damaged << damaged << true;
    // With nowhere to keep a copy the writer does not start on the old file, so the breaking disk
    // is not even reached and the error is NotWritable, not NoRoom.
    QTest::newRow("in place, no copy possible: not written")
        << true << true << false << longer << FileError::NotWritable << Old::Kept << file(old)
        << false;
}

// Whatever fails, the old bytes are there afterwards: in the file, or, if
// it could not be put back, in a copy that the result names.
void SaveFileWriterTest::fullDisk() {
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, breaks);
    QFETCH(bool, copyFolder);
    QFETCH(QByteArray, bytes);
    QFETCH(FileError, error);
    QFETCH(Old, oldFile);
    QFETCH(std::optional<QByteArray>, after);
    QFETCH(bool, copied);
    // Rows with a writable folder run as they are, even for root, because their failures come from
    // FullDisk and not from permissions.
    if (readOnlyFolder && ::geteuid() == 0) {
        ui_testing::rerunRowAsNobody();
        return;
    }
    // Must hold the same bytes as `old` in fullDisk_data, from which the expected contents are
    // built.
    const QByteArray old("old verse, long enough\r\n");
    QTemporaryDir dir;
    // A folder apart from dir, so FullDisk puts no limit on the copies.
    QTemporaryDir copies;
    const QString name = dir.filePath(QStringLiteral("stih.txt"));
    put(name, old);
    if (readOnlyFolder) {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    // A folder that was not created stands for one that can take no copy.
    const QString copiesFolder = copyFolder ? copies.path() : copies.filePath(u"missing"_s);
    FullDisk writer(dir.path(), breaks, {pathOf(copiesFolder)});

    const lexicon::WriteResult result = writer.write(pathOf(name), bytes.toStdString());
    QVERIFY(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(result.error, error);
    QCOMPARE(result.oldFile, oldFile);
    if (after) QCOMPARE(bytesOf(name), *after);
    // Also proves that the unfinished new file was removed after the refusal.
    QCOMPARE(namesIn(dir.path()), QStringList{u"stih.txt"_s});
    if (copied) {
        const QString copy = edge::nameOf(result.copy);
        QCOMPARE(QFileInfo(copy).absolutePath(), copies.path());
        QCOMPARE(bytesOf(copy), old);
        // The message has to name the copy, or the user could not find the old text. Only its end
        // is compared, which leaves the opening words free to change.
        QVERIFY2(ui::writeFailure(result).endsWith(
                     QStringLiteral("the file is damaged. A copy of its old contents was kept "
                                    "in \"%1\".")
                         .arg(copy)),
                 qPrintable(ui::writeFailure(result)));
    } else {
        QVERIFY(result.copy.empty());
        QCOMPARE(namesIn(copies.path()), QStringList());
    }
    // Just the last row gets here: nothing was written, and the message gives the reason.
    if (readOnlyFolder && !copyFolder) {
        QVERIFY2(ui::writeFailure(result).endsWith(
                     u"no copy of its old contents could be kept first."_s),
                 qPrintable(ui::writeFailure(result)));
    }
}

namespace {

// A writer whose process is killed once `killAt` bytes have gone to the
// files of one folder, as a save is when the user ends the program or the
// power goes.
class KilledWriter final : public lexicon::SaveFileWriter {
public:
    KilledWriter(const QString& folder, std::size_t killAt,
                 std::vector<std::filesystem::path> copyFolders)
        : SaveFileWriter(std::move(copyFolders)),
          folder_(QFileInfo(folder).canonicalFilePath() + u'/'),
          killAt_(killAt) {}

protected:
    long writeSome(int fd, const char* data, std::size_t size) override {
        const QString file = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        if (!file.startsWith(folder_)) return SaveFileWriter::writeSome(fd, data, size);
        // The call that reaches killAt_ writes only the bytes up to it and then ends the process.
        // With a limit of 2000, one call of 6000 bytes puts 2000 on the disk; after 1500 already
        // counted, it would put 500 more.
        if (written_ + size < killAt_) {
            written_ += size;
            return SaveFileWriter::writeSome(fd, data, size);
        }
        (void)SaveFileWriter::writeSome(fd, data, killAt_ - written_);
        ::kill(::getpid(), SIGKILL);
        // There for the return type: SIGKILL cannot be caught, so the process ends in the line
        // above, with no destructor or clean-up run.
        return -1;
    }

private:
    QString folder_;
    std::size_t killAt_;
    // One count for all the files in the folder together, not one for each.
    std::size_t written_ = 0;
};

}  // namespace

void SaveFileWriterTest::killedSave_data() {
    QTest::addColumn<bool>("readOnlyFolder");  // so the file is written in place
    QTest::newRow("new file beside the old") << false;
    QTest::newRow("in place") << true;
}

// A save killed half way leaves the old bytes whole somewhere: the file
// itself, or a copy made before it was written in place. The new file it
// left in the folder goes at the folder's next write; those of processes
// that run, and files not the program's, stay.
void SaveFileWriterTest::killedSave() {
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && ::geteuid() == 0) {
        ui_testing::rerunRowAsNobody();
        return;
    }
    // The kill at 2000 bytes falls inside both sizes, so a file being written in place then holds
    // neither the old text nor the new one whole.
    const QByteArray old(3000, 'o');
    const QByteArray bytes(6000, 'n');
    QTemporaryDir dir;
    QTemporaryDir copies;
    const QString name = dir.filePath(QStringLiteral("stih.txt"));
    put(name, old);
    // The first is shaped like a temporary file of process 1, which is always running on Linux;
    // the second has no process number in its name. Both must outlive the clean-up. They are
    // created before the folder turns read-only.
    const QStringList others{u".stihoplet-1-0.tmp"_s, u".stihoplet-notes.tmp"_s};
    for (const QString& other : others) put(dir.filePath(other), "not mine");
    if (readOnlyFolder) {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }

    // The kill takes a whole process, so the save runs in a child and the parent looks at what is
    // left.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // If the save returns after all, the child leaves by _exit: it must not go on with the test,
    // nor run the QTemporaryDir destructors, which would delete the folders that the parent is
    // about to check.
    if (child == 0) {
        KilledWriter writer(dir.path(), 2000, {pathOf(copies.path())});
        (void)writer.write(pathOf(name), bytes.toStdString());
        ::_exit(0);
    }
    int status = 0;
    // Waiting also frees the child's process number. Until then it would still belong to a
    // process, and its temporary file has to count as abandoned for the last check.
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A normal exit would mean that the save ended before the limit was reached, and the row would
    // prove nothing.
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QVERIFY(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString copy = copies.filePath(u"stih.txt (old contents 1)"_s);
    // In place, the file itself is half overwritten, so the old text is looked for in the copy,
    // which must have been finished before the first byte went over the file.
    if (readOnlyFolder) {
        QCOMPARE(namesIn(copies.path()), QStringList{u"stih.txt (old contents 1)"_s});
        QCOMPARE(bytesOf(copy), old);
    } else {
        // Here the old file was not touched yet, since the new bytes go to a file of their own
        // first, and no copy is needed.
        QCOMPARE(bytesOf(name), old);
        QCOMPARE(namesIn(copies.path()), QStringList());
        QStringList names = namesIn(dir.path());
        // The name holds the number of the process that made it: for a child numbered 4321 it
        // would be .stihoplet-4321- followed by digits and .tmp.
        const QStringList left =
            names.filter(QRegularExpression(u"^\\.stihoplet-%1-\\d+\\.tmp$"_s.arg(child)));
        QCOMPARE(left.size(), 1);
        names.removeOne(left.front());
        QCOMPARE(names, (others + QStringList{u"stih.txt"_s}));
    }

    // A new writer in the parent plays the program's next run. The folder is writable again by
    // now, in both rows.
    lexicon::SaveFileWriter writer({pathOf(copies.path())});
    QCOMPARE(writer.write(pathOf(name), bytes.toStdString()).error, FileError::None);
    QCOMPARE(bytesOf(name), bytes);
    // The child's temporary file is gone and the two others remain. The lists compare in order,
    // and names beginning with a dot sort ahead of stih.txt.
    QCOMPARE(namesIn(dir.path()), (others + QStringList{u"stih.txt"_s}));
}

QTEST_MAIN(SaveFileWriterTest)
