// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file writer for the core's tests: writes the file in place with an
// ofstream, nothing more.

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "lexicon/files/file_writer.h"

namespace testing_support {

class PlainWriter final : public lexicon::FileWriter {
public:
    lexicon::WriteResult write(const std::filesystem::path& path,
                               const std::string& bytes) override {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) return lexicon::FileError::IsFolder;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        return out ? lexicon::FileError::None : lexicon::FileError::NotWritable;
    }
};

}  // namespace testing_support
