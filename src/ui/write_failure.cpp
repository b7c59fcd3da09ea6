// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/write_failure.h"

#include <QCoreApplication>

#include "edge/file_names.h"
#include "edge/file_texts.h"
#include "edge/windows1251.h"

namespace ui {

// Joins the general result text with at most one further sentence, picked by the first test that
// matches; each addition begins with a space because it is appended directly.
QString writeFailure(const lexicon::WriteResult& result) {
    QString sentence = edge::writeResultText(result);
    // Tested before oldFile and copy, so this explanation wins whatever those two hold.
    if (result.noCopy) {
        return sentence + QCoreApplication::translate(
                              "ui::writeFailure",
                              " Its folder takes no new file, so it could only be written in "
                              "place, and no copy of its old contents could be kept first.");
    }
    if (result.oldFile != lexicon::WriteResult::Old::Damaged) return sentence;
    if (result.copy.empty()) {
        return sentence + QCoreApplication::translate(
                              "ui::writeFailure", " No copy of its old contents could be kept.");
    }
    // arg() binds tighter than +, so it fills %1 in the translated addition only; a "%1" inside
    // the first sentence stays untouched.
    return sentence + QCoreApplication::translate("ui::writeFailure",
                                                  " A copy of its old contents was kept in \"%1\".")
                          .arg(edge::nameOf(result.copy));
}

}  // namespace ui
