// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scheme file: one 13-byte record per scheme line, no header, no
// trailer. A record: Slog, Ritm, Sdvig as signed 16-bit little-endian, the
// 5 label bytes (Windows-1251, padded with spaces), Rifmed as 16-bit
// little-endian (0 false, FFFF true; any non-zero reads as true).
//
// Encoding and decoding are pure functions on bytes; SaveScheme and
// LoadScheme add the file around them.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/files/file_writer.h"
#include "lexicon/files/text_file.h"
#include "scheme/scheme_state.h"

namespace scheme {

inline constexpr std::size_t kRecordSize = 13;

// The records of lines 1..StrCount, every field as held in memory.
std::string encodeScheme(const Module1& module);

// The whole records of `bytes`, at most kCapacity of them; a trailing piece
// shorter than a record is ignored. `recordsLeftOut` counts the whole
// records beyond kCapacity.
struct DecodedScheme {
    std::vector<StrParam> lines;
    std::size_t recordsLeftOut = 0;
};
DecodedScheme decodeScheme(std::string_view bytes);

// Replaces (or creates) the file at `path` with the scheme's records,
// through `writer`, so a failed write leaves the old file whole.
lexicon::WriteResult SaveScheme(const Module1& module, const std::filesystem::path& path,
                                lexicon::FileWriter& writer);

// Reads the file at `path` into lines 1.. and StrCount (nothing else of the
// module changes). Not ok() when nothing was read: no file of that name
// (error NoSuchFile) or a file that could not be read (its error); the
// scheme then stays as it was. Only a regular file is read unless `kinds`
// allows a pipe too. A file of more than kCapacity records loads
// its first kCapacity; `recordsLeftOut` says how many were not loaded.
struct LoadSchemeResult {
    lexicon::FileError error = lexicon::FileError::None;
    std::size_t recordsLeftOut = 0;
    bool ok() const { return error == lexicon::FileError::None; }
};
LoadSchemeResult LoadScheme(Module1& module, const std::filesystem::path& path,
                            lexicon::FileKinds kinds = lexicon::FileKinds::RegularOnly);

}  // namespace scheme
