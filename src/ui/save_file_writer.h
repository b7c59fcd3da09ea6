#pragma once
// The program's file writer: every file it rewrites (verses, dictionary,
// scheme) goes through here.
//
// The bytes go to a new file beside the old one, which then takes the old
// one's place, so a failed write leaves the old file whole. A name that is
// a symbolic link is written through: the link stays and its target gets
// the bytes. Where the folder does not allow a new file but the file itself
// may be written, the file is written in place; a failure halfway through
// such a write can leave it cut short.

#include <filesystem>
#include <string>

#include "lexicon/file_writer.h"

namespace ui {

class SaveFileWriter final : public lexicon::FileWriter {
public:
    // A name that is a folder gives IsFolder, any other failure NotWritable.
    lexicon::FileError write(const std::filesystem::path& path, const std::string& bytes) override;
};

}  // namespace ui
