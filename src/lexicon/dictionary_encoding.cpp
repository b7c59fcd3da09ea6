// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/dictionary_encoding.h"

#include "lexicon/cp1251.h"
#include "lexicon/files/line_reader.h"

namespace lexicon {
namespace {

// Recognises a UTF-8 dictionary and turns it into the Windows-1251 bytes that parsing works on.
// isUtf8Dictionary walks the file one sequence at a time with sequenceLength and only gives a
// verdict; transcodeUtf8Dictionary then converts line by line and does not check the encoding
// again. Both deal with the byte order mark themselves, so the file's bytes can be passed to
// either as read.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the valid UTF-8 sequence that starts `text`, or 0.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // `text` must not be empty; the caller's loop sees to that.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // The lead's range does not settle everything: E0 80 80 decodes to 0, below 0x800, and ED A0
    // 80 to the surrogate U+D800.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

bool isUtf8Dictionary(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) return true;
    bool multiByte = false;
    while (!bytes.empty()) {
        const std::size_t length = sequenceLength(bytes);
        // One faulty sequence anywhere decides against UTF-8, even after the marker line.
        if (length == 0) return false;
        multiByte = multiByte || length > 1;
        bytes.remove_prefix(length);
    }
    return multiByte;
}

Transcoded transcodeUtf8Dictionary(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    Transcoded result;
    LineReader reader(bytes, lineEndsOf(bytes));
    std::string_view line;
    bool kept = false;  // whether a line stands in the result yet
    while (reader.next(line)) {
        const bool marker = !line.empty() && line.back() == '@';
        cp1251::Encoded encoded = cp1251::fromUtf8(line);
        if (encoded.complete()) {
            // The line end is written before the next line and not after each one, so that a
            // marker can still be joined to the last line kept.
            if (kept) result.bytes += "\r\n";
            result.bytes += encoded.bytes;
            kept = true;
        } else {
            if (result.linesDropped++ == 0)
                result.firstDropped = encoded.unmappable.front().codePoint;
            // The dictionary still ends where its marker said.
            if (marker && kept) result.bytes += '@';
        }
        if (marker) break;
    }
    if (kept) result.bytes += "\r\n";
    return result;
}

}  // namespace lexicon
