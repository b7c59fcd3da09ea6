// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's folder: the current folder of the windows, where typed file
// names, the default dictionary, the schemes and saved verses live.
//
// The folder that holds the program file is the program's folder when it
// also holds the dictionary (a build tree, a self-contained folder). An
// installed program (PREFIX/bin/stihoplet, its files in PREFIX/share/stihoplet)
// keeps the user's files in the user's data folder instead,
// $XDG_DATA_HOME/stihoplet, made on first start and given copies of the
// shipped dictionary and schemes. A shipped file replaces the copy there only
// while that copy is unchanged; one the user changed stays, and the new one
// goes beside it (cool.new.txt, onegin.new).

#include <QString>
#include <QStringList>

namespace edge {

struct ProgramFolder {
    QString path;       // the program's folder
    QString shipped;    // where the shipped dictionary and schemes are read from
    QStringList notes;  // what the user is told: a file kept, a folder not made
};

// The program's folder for a program file in `programDir`, with the user's
// data folder under `dataHome` (XDG_DATA_HOME), making and filling it when
// the program is an installed one.
ProgramFolder settleProgramFolder(const QString& programDir, const QString& dataHome);

// The data home as XDG has it: $XDG_DATA_HOME when absolute, else
// ~/.local/share.
QString dataHome();

// The running program's folder, settled on the first call (which needs the
// QCoreApplication) and its notes written to standard error then.
const ProgramFolder& programFolder();

}  // namespace edge
