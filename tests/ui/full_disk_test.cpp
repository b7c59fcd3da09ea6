// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Add word, Save verses and the configuration window's Save on a disk with
// no room left, through the program's own writer: the old file stays byte
// for byte and the user is told why, for files of 100 bytes to 200 KiB, in
// a writable folder (the new file goes beside the old one) and in a
// read-only one (the file is written in place). A new file that fits in
// the room the old one holds is written: that is no failure.
//
// As root, each row runs again as the user nobody in a mount namespace of
// its own, on a 1 MiB tmpfs that it fills up before the command. Where no
// tmpfs can be mounted, a file-size limit (RLIMIT_FSIZE) of the old file's
// size stands in for the full disk.

#include "full_disk_test.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "fakes.h"
#include "lexicon/add_word.h"
#include "lexicon/files/save_file_writer.h"
#include "row_as_nobody.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_state.h"
#include "support/cp1251_literal.h"
#include "ui/main_window.h"
#include "ui/scheme_editor.h"

using namespace Qt::StringLiterals;

namespace {

enum class Command { AddWord, SaveVerses, SaveScheme };

// How the disk is made full.
enum class Disk {
    Tmpfs,      // a tmpfs of its own, filled up: no new block anywhere
    SizeLimit,  // no file may grow past the old file's size
};

}  // namespace

Q_DECLARE_METATYPE(Command)

namespace {

// What a new file needs on top of the old one, at least: more than a page,
// so that even written in place it needs room that the full disk lacks.
constexpr std::size_t kGrowth = 5000;

// `size` bytes of a dictionary: Windows-1251 words, the last line its marker.
std::string dictionaryOf(std::size_t size) {
    std::string bytes;
    for (int i = 0; bytes.size() < size; ++i) {
        bytes += testing_support::cp("сл!ово") + std::to_string(i) + "\r\n";
    }
    bytes.resize(size - 1);
    return bytes + '@';
}

// The box's text of a little more than `size` bytes, and its verse file.
struct Verses {
    QString text;
    std::string file;
};
Verses versesOf(std::size_t size) {
    Verses verses;
    for (int i = 0; verses.file.size() < size; ++i) {
        const QString line = QStringLiteral("line %1 of the verse").arg(i);
        if (i > 0) verses.text += u'\n';
        verses.text += line;
        verses.file += line.toStdString() + "\r\n";
    }
    return verses;
}

QByteArray bytesOf(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<no file>");
    return file.readAll();
}

// Writes into `name` until the disk takes no more byte.
void fillUp(const QString& name) {
    const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    const std::string chunk(65536, 'f');
    for (std::size_t step = chunk.size(); step > 0; step /= 2) {
        while (::write(fd, chunk.data(), step) == static_cast<ssize_t>(step)) {
        }
    }
    ::close(fd);
    struct statvfs disk {};
    QVERIFY(::statvfs(QFile::encodeName(name).constData(), &disk) == 0);
    QCOMPARE(disk.f_bavail, fsblkcnt_t{0});
}

// No file of this process may grow past `bytes` while it stands; a write
// beyond fails with EFBIG rather than ending the process.
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, SIG_DFL);
    }
    SizeLimit(const SizeLimit&) = delete;
    SizeLimit& operator=(const SizeLimit&) = delete;

private:
    rlimit before_{};
};

// One command on one file, with all the window needs around it.
class Scene {
public:
    Scene(Command command, std::size_t size, const QString& folder)
        : command_(command), folder_(folder) {
        switch (command) {
            case Command::AddWord: {
                file_ = u"cool.txt"_s;
                prefix_ = u"Could not add the word to the dictionary \"cool.txt\": "_s;
                old_ = dictionaryOf(size);
                const std::string word(kGrowth, 'w');
                new_ = lexicon::addWordTo(old_, word);
                prompter_.script(u"cool"_s);
                prompter_.script(QString::fromStdString(word));
                break;
            }
            case Command::SaveVerses: {
                file_ = u"stih.txt"_s;
                prefix_ = u"Could not save the verses to \"stih.txt\": "_s;
                old_ = std::string(size, 'o');
                const Verses verses = versesOf(size + kGrowth);
                text_ = verses.text;
                new_ = verses.file;
                prompter_.script(file_);
                break;
            }
            case Command::SaveScheme: {
                // The most a scheme holds, 13,000 bytes: less than the two
                // largest old files.
                file_ = u"scheme.cfg"_s;
                prefix_ = u"Could not save the configuration to \"scheme.cfg\": "_s;
                old_ = std::string(size, 's');
                module_->StrCount = scheme::kCapacity;
                new_ = scheme::encodeScheme(*module_);
                prompter_.script(file_);
                break;
            }
        }
    }

    QString path() const { return folder_ + u'/' + file_; }
    const std::string& oldBytes() const { return old_; }
    const std::string& newBytes() const { return new_; }
    const QString& prefix() const { return prefix_; }

    // The windows are made before the disk is full; only the command meets it.
    void openWindows() {
        form1_ = std::make_unique<ui::Form1>(
            ui::Form1::Services{random_, clock_, prompter_, notifier_, writer_, folder_});
        form1_->findChild<QPlainTextEdit*>(u"Text1"_s)->setPlainText(text_);
        form5_ = std::make_unique<ui::Form5>(
            *module_, ui::Form5::Services{prompter_, notifier_, writer_, folder_});
    }

    void run() {
        switch (command_) {
            case Command::AddWord:
                form1_->findChild<QPushButton*>(u"Command3"_s)->click();
                break;
            case Command::SaveVerses:
                form1_->findChild<QAction*>(u"mnuFilSaveStih"_s)->trigger();
                break;
            case Command::SaveScheme:
                form5_->findChild<QPushButton*>(u"Command1"_s)->click();
                break;
        }
    }

    QStringList told() const { return notifier_.told; }

private:
    Command command_;
    QString folder_;
    QString file_;
    QString prefix_;
    QString text_;
    std::string old_;
    std::string new_;
    std::unique_ptr<scheme::Module1> module_ = std::make_unique<scheme::Module1>();
    testing_support::CountingRandom random_;
    ui_testing::FixedClock clock_{45296.5f};
    ui_testing::ScriptedPrompter prompter_;
    ui_testing::RecordingNotifier notifier_;
    lexicon::SaveFileWriter writer_;
    std::unique_ptr<ui::Form1> form1_;
    std::unique_ptr<ui::Form5> form5_;
};

// Whether the new bytes fit in what the full disk still gives the file.
bool fits(Disk disk, bool inPlace, std::size_t oldSize, std::size_t newSize) {
    if (disk == Disk::SizeLimit) return newSize <= oldSize;
    // A tmpfs hands out whole pages; a new file beside the old one gets none.
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return inPlace && (newSize + page - 1) / page <= (oldSize + page - 1) / page;
}

}  // namespace

void FullDiskTest::keepsTheOldFile_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("size");  // of the old file
    QTest::addColumn<bool>("readOnly");
    const std::pair<Command, const char*> commands[] = {{Command::AddWord, "Add word"},
                                                        {Command::SaveVerses, "Save verses"},
                                                        {Command::SaveScheme, "scheme Save"}};
    for (const auto& [command, name] : commands) {
        for (const int size : {100, 8 * 1024, 16 * 1024, 200 * 1024}) {
            for (const bool readOnly : {false, true}) {
                QTest::addRow("%s, %d bytes, %s folder", name, size,
                              readOnly ? "read-only" : "writable")
                    << command << size << readOnly;
            }
        }
    }
}

void FullDiskTest::keepsTheOldFile() {
    QFETCH(Command, command);
    QFETCH(int, size);
    QFETCH(bool, readOnly);
    const QString tmpfs = ui_testing::tmpfsOfThisRow();
    // Root writes where a read-only folder forbids it: the row runs as nobody.
    if (tmpfs.isEmpty() && ::geteuid() == 0) {
        ui_testing::rerunRowAsNobody(ui_testing::canMountTmpfs() ? u"1m"_s : QString());
        return;
    }
    const Disk disk = tmpfs.isEmpty() ? Disk::SizeLimit : Disk::Tmpfs;
    QTemporaryDir scratch;
    const QString root = tmpfs.isEmpty() ? scratch.path() : tmpfs;
    QVERIFY(QDir(root).mkdir(u"program"_s));
    const QString folder = root + u"/program"_s;

    Scene scene(command, static_cast<std::size_t>(size), folder);
    {
        QFile file(scene.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(scene.oldBytes().data(), size), qint64{size});
    }
    scene.openWindows();
    if (readOnly) QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    if (disk == Disk::Tmpfs) {
        fillUp(root + u"/filler"_s);
        scene.run();
    } else {
        const SizeLimit limit(static_cast<rlim_t>(size));
        scene.run();
    }
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const std::string& after =
        fits(disk, readOnly, scene.oldBytes().size(), scene.newBytes().size()) ? scene.newBytes()
                                                                               : scene.oldBytes();
    QCOMPARE(bytesOf(scene.path()), QByteArray::fromStdString(after));
    if (&after == &scene.newBytes()) {
        QCOMPARE(scene.told(), QStringList());
    } else {
        const QString why = disk == Disk::Tmpfs ? u"There is no room left on the disk."_s
                                                : u"The file is too large."_s;
        QCOMPARE(scene.told(), QStringList{scene.prefix() + why + u" The file is as it was."_s});
    }
    // Nothing is left behind: no new file that did not make it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList{QFileInfo(scene.path()).fileName()});
}

QTEST_MAIN(FullDiskTest)
