// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line's sentences: Texts::tr("...") gives each in the user's
// language once the program's translations are installed, in English before.

#include <QCoreApplication>

namespace cli {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(cli)
};

}  // namespace cli
