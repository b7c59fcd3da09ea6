#include "save_file_writer_test.h"

#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>

#include "lexicon/text_file.h"
#include "ui/save_file_writer.h"

Q_DECLARE_METATYPE(lexicon::FileError)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

using namespace Qt::Literals::StringLiterals;

namespace {

using lexicon::FileError;

std::filesystem::path pathOf(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

void put(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<no file>");
    return file.readAll();
}

// Every name in the folder, hidden ones too: a temporary file left behind shows.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

FileError writeFile(const QString& name, const QByteArray& bytes) {
    ui::SaveFileWriter writer;
    return writer.write(pathOf(name), bytes.toStdString());
}

// Root may write where the folder and the file forbid it. Run as root, this
// runs the current test row again as the user nobody (uid and gid 65534),
// its temporary files in a folder of that user's, and checks that it passed.
void passAsNobody() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(::chown(QFile::encodeName(home.path()).constData(), 65534, 65534) == 0);
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromUtf8(QTest::currentDataTag());

    // The build folder may lie where nobody cannot reach it (a clone in
    // root's home): the child runs a copy of this binary in its own folder.
    const QString copy = home.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups"), copy, function + u':' + tag});
    QVERIFY2(child.waitForStarted(-1), qPrintable(child.errorString()));
    QVERIFY(child.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    // A row that matched nothing would not fail: the row itself must have passed.
    QVERIFY2(
        output.contains(QStringLiteral("PASS   : SaveFileWriterTest::%1(%2)").arg(function, tag)),
        qPrintable(output));
}

}  // namespace

void SaveFileWriterTest::writes_data() {
    QTest::addColumn<std::optional<QByteArray>>("old");
    QTest::addColumn<QByteArray>("bytes");
    const std::optional<QByteArray> none;
    const QByteArray everyKind("a\0\xFF\r\nb\rc\n\x98\x88", 11);
    QTest::newRow("new file") << none << everyKind;
    QTest::newRow("new empty file") << none << QByteArray();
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
    const QString relative =
        otherFolder ? QStringLiteral("verses/real.txt") : QStringLiteral("real.txt");
    const QString target = dir.filePath(relative);
    const QString link = dir.filePath(QStringLiteral("stih.txt"));
    put(target, "old text\r\n");
    QVERIFY(QFile::link(absolute ? target : relative, link));
    const QString held = QFileInfo(link).symLinkTarget();

    QCOMPARE(writeFile(link, "new\r\n"), FileError::None);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), held);
    QCOMPARE(bytesOf(target), QByteArray("new\r\n"));
    const QStringList names = otherFolder ? QStringList{u"stih.txt"_s, u"verses"_s}
                                          : QStringList{u"real.txt"_s, u"stih.txt"_s, u"verses"_s};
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
    QVERIFY(QFile::link(QStringLiteral("folder"), dir.filePath(QStringLiteral("link"))));
    const QStringList before = namesIn(dir.path());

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
    if (::geteuid() == 0) {
        passAsNobody();
        return;
    }
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("stih.txt"));
    put(name, "keep me\r\n");
    QVERIFY(QFile::setPermissions(
        name, fileWritable ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    const FileError result = writeFile(name, "new\r\n");
    QVERIFY(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(result, error);
    QCOMPARE(bytesOf(name), after);
    QCOMPARE(namesIn(dir.path()), QStringList{u"stih.txt"_s});
}

QTEST_MAIN(SaveFileWriterTest)
