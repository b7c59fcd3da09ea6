// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// File names the user typed, as the file system takes them, and back.
// Shared by the windows and the command line.

#include <QString>
#include <filesystem>

namespace edge {

// The grammar data of Grammatical lines, beside the program.
inline constexpr char kGrammarFile[] = "grammar.tsv";

// A file name the user typed as a file system path, and back.
std::filesystem::path filePath(const QString& typedName);
QString nameOf(const std::filesystem::path& path);

}  // namespace edge
