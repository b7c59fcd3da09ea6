// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/scheme_file.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace scheme {

namespace {

// Converts scheme lines to fixed-size records and back, and moves them between a Module1 and a
// file. encodeScheme appends fields in sequence, while decodeRecord picks them out by offset, so a
// change to the layout has to be made in both. SaveScheme passes the encoded bytes to the writer;
// LoadScheme reads and decodes everything before it touches the module.
void putInt16(std::string& out, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<char>(bits & 0xFF));
    out.push_back(static_cast<char>(bits >> 8));
}

std::int16_t getInt16(std::string_view bytes, std::size_t at) {
    // Going through unsigned char stops a byte of 0x80 or more from sign-extending into the other
    // half: FF FF gives 0xFFFF, then -1. The caller must ensure that at + 1 is within bytes.
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// Field offsets within a record.
constexpr std::size_t kSlogAt = 0;
constexpr std::size_t kRitmAt = 2;
constexpr std::size_t kSdvigAt = 4;
constexpr std::size_t kLabelAt = 6;
constexpr std::size_t kRifmedAt = kLabelAt + kLabelLength;
// 6 + 5 puts the flag at 11, and its two bytes end the record at 13.
static_assert(kRifmedAt + 2 == kRecordSize);

StrParam decodeRecord(std::string_view record) {
    StrParam line;
    line.Slog = getInt16(record, kSlogAt);
    line.Ritm = getInt16(record, kRitmAt);
    line.Sdvig = getInt16(record, kSdvigAt);
    line.Rifma = std::string(record.substr(kLabelAt, kLabelLength));
    line.Rifmed = getInt16(record, kRifmedAt);
    return line;
}

}  // namespace

std::string encodeScheme(const Module1& module) {
    // A negative StrCount encodes as no records, and one above kCapacity cannot run past the
    // array.
    const int n = std::clamp(static_cast<int>(module.StrCount), 0, kCapacity);
    std::string out;
    out.reserve(static_cast<std::size_t>(n) * kRecordSize);
    for (int i = 1; i <= n; ++i) {
        const StrParam& line = module.StrParams[i];
        putInt16(out, line.Slog);
        putInt16(out, line.Ritm);
        putInt16(out, line.Sdvig);
        // The editor pads every label; padding here only keeps a label set
        // some other way from shifting the records after it.
        out += padLabel(line.Rifma);
        putInt16(out, line.Rifmed);
    }
    return out;
}

DecodedScheme decodeScheme(std::string_view bytes) {
    // Division drops a partial tail: 30 bytes give 2 records, with 4 bytes ignored.
    const std::size_t records = bytes.size() / kRecordSize;
    const std::size_t kept = std::min(records, static_cast<std::size_t>(kCapacity));
    DecodedScheme decoded;
    decoded.lines.reserve(kept);
    for (std::size_t r = 0; r < kept; ++r) {
        decoded.lines.push_back(decodeRecord(bytes.substr(r * kRecordSize, kRecordSize)));
    }
    decoded.recordsLeftOut = records - kept;
    return decoded;
}

lexicon::WriteResult SaveScheme(const Module1& module, const std::filesystem::path& path,
                                lexicon::FileWriter& writer) {
    return writer.write(path, encodeScheme(module));
}

LoadSchemeResult LoadScheme(Module1& module, const std::filesystem::path& path,
                            lexicon::FileKinds kinds) {
    LoadSchemeResult result;
    std::string bytes;
    result.error = lexicon::readWholeFile(path, bytes, kinds);
    if (result.error != lexicon::FileError::None) return result;

    DecodedScheme decoded = decodeScheme(bytes);
    for (std::size_t k = 0; k < decoded.lines.size(); ++k) {
        // Lines count from 1, and decodeScheme's cap keeps k + 1 within the array. Places past the
        // new count keep their old contents, and RifmGroup is not updated until GroupRifms runs.
        module.StrParams[k + 1] = std::move(decoded.lines[k]);
    }
    module.StrCount = static_cast<std::int16_t>(decoded.lines.size());
    result.recordsLeftOut = decoded.recordsLeftOut;
    return result;
}

}  // namespace scheme
