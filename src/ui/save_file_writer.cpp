/*
 * Rewrites a file whole through QSaveFile and reports the outcome as a FileError: open, write and
 * commit must succeed in turn before None comes back.
 */
#include "ui/save_file_writer.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "edge/file_names.h"

namespace ui {

lexicon::FileError SaveFileWriter::write(const std::filesystem::path& path,
                                         const std::string& bytes) {
    const QString name = edge::nameOf(path);
    if (QFileInfo(name).isDir()) return lexicon::FileError::IsFolder;

    QSaveFile file(name);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return lexicon::FileError::NotWritable;
    const auto size = static_cast<qint64>(bytes.size());
    // Left uncommitted, the new file is dropped and the old one stays.
    if (file.write(bytes.data(), size) != size) return lexicon::FileError::NotWritable;
    // write() may only have buffered the bytes, so a full disk or a failed rename can first show
    // here.
    return file.commit() ? lexicon::FileError::None : lexicon::FileError::NotWritable;
}

}  // namespace ui
