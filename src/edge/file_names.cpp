// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edge/file_names.h"

#include <QByteArray>
#include <QFile>

namespace edge {

// encodeName gives the bytes that file calls on this system take, so both kinds of call reach the
// same file.
std::filesystem::path filePath(const QString& typedName) {
    return std::filesystem::path(QFile::encodeName(typedName).toStdString());
}

// decodeName undoes encodeName.
QString nameOf(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace edge
