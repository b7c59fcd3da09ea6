// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a window says when a file could not be written.

#include <QString>

#include "lexicon/files/file_writer.h"

namespace ui {

// Why the write failed and what became of the old file, such as "There is
// no room left on the disk. The file is as it was."; for a damaged file,
// also where a copy of its old contents was kept, or that none could be.
QString writeFailure(const lexicon::WriteResult& result);

}  // namespace ui
