// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For the Qt Test rows about permissions and full disks, which root passes
// through: run as root, such a row runs itself again in a child process as
// the ordinary user "nobody" (uid and gid 65534) and passes when the child
// passes. The child's temporary files go to a folder that user owns.
//
// With a tmpfs size, the child runs in a private mount namespace of its
// own, with an empty tmpfs of that size mounted for it; the environment
// variable STIHOPLET_TMPFS gives the child its path. Nothing of it is seen
// outside the child, and it goes when the child ends.

#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace ui_testing {

inline constexpr char kTmpfsVariable[] = "STIHOPLET_TMPFS";

// The tmpfs a row runs on, when rerunRowAsNobody mounted one for it.
inline QString tmpfsOfThisRow() { return QString::fromLocal8Bit(qgetenv(kTmpfsVariable)); }

// True when this process may mount a tmpfs in a mount namespace of its own
// (root, allowed to make namespaces).
inline bool canMountTmpfs() {
    static const bool can = [] {
        QProcess probe;
        probe.start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("d=$(mktemp -d) || exit 1; mount -t tmpfs -o size=64k tmpfs "
                                    "\"$d\" && umount \"$d\"; r=$?; rmdir \"$d\"; exit $r")});
        return probe.waitForFinished(-1) && probe.exitStatus() == QProcess::NormalExit &&
               probe.exitCode() == 0;
    }();
    return can;
}

// Runs the current row again as nobody, on a tmpfs of `tmpfsSize` (such as
// "1m") when one is given, and checks that it passed there.
inline void rerunRowAsNobody(const QString& tmpfsSize = QString()) {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(::chown(QFile::encodeName(home.path()).constData(), 65534, 65534) == 0);
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    const QString row = function + u':' + tag;

    // The build folder may lie where nobody cannot reach it (a clone in
    // root's home): the child runs a copy of this binary in its own folder.
    const QString self = QCoreApplication::applicationFilePath();
    const QString copy = home.filePath(QFileInfo(self).fileName());
    QVERIFY(QFile::copy(self, copy));
    QVERIFY(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther));
    const QStringList asNobody{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                               QStringLiteral("--clear-groups")};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.remove(QString::fromLatin1(kTmpfsVariable));
    QString program = QStringLiteral("setpriv");
    QStringList arguments = asNobody + QStringList{copy, row};
    if (!tmpfsSize.isEmpty()) {
        const QString disk = home.filePath(QStringLiteral("disk"));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("disk")));
        environment.insert(QString::fromLatin1(kTmpfsVariable), disk);
        program = QStringLiteral("unshare");
        arguments = QStringList{QStringLiteral("-m"),
                                QStringLiteral("sh"),
                                QStringLiteral("-c"),
                                QStringLiteral("mount -t tmpfs -o size=$1,uid=65534,gid=65534,"
                                               "mode=0700 tmpfs \"$2\" && shift 2 && exec "
                                               "setpriv \"$@\""),
                                QStringLiteral("sh"),
                                tmpfsSize,
                                disk} +
                    arguments;
    }

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, arguments);
    QVERIFY2(child.waitForStarted(-1), qPrintable(child.errorString()));
    QVERIFY(child.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    // A row that matched nothing would not fail: the row itself must have passed.
    const QString passed = QStringLiteral("::%1(%2)").arg(function, tag);
    bool found = false;
    for (const QString& line : output.split(u'\n')) {
        found = found || (line.startsWith(u"PASS   : ") && line.endsWith(passed));
    }
    QVERIFY2(found, qPrintable(output));
}

}  // namespace ui_testing
