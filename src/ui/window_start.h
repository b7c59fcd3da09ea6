// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Starting the windows' application where there may be no display to open
// them on.

#include <QApplication>
#include <memory>

namespace ui {

// The application of the windows, with `argc` and `argv` as main got them
// (Qt takes its own options, -platform and -style among them, out of them).
// Where Qt can open no window (no display, or one it cannot reach), the
// program ends here with one line on standard error and exit code 1, in
// place of Qt's abort. Where the system's language is Russian, the program's
// and Qt's Russian translations are installed into it.
std::unique_ptr<QApplication> startWindowApplication(int& argc, char* argv[]);

}  // namespace ui
