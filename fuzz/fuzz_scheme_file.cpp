// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scheme file reader on any bytes: what it decodes, encoded again and
// decoded again, gives the same lines.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_state.h"

namespace {

// Lines are equal only when all five of these fields match exactly.
bool sameLine(const scheme::StrParam& a, const scheme::StrParam& b) {
    return a.Slog == b.Slog && a.Ritm == b.Ritm && a.Sdvig == b.Sdvig && a.Rifma == b.Rifma &&
           a.Rifmed == b.Rifmed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const scheme::DecodedScheme first = scheme::decodeScheme(bytes);
    const std::size_t records = size / scheme::kRecordSize;
    FUZZ_CHECK(first.lines.size() + first.recordsLeftOut == records, "every whole record counted");
    FUZZ_CHECK(first.lines.size() <= static_cast<std::size_t>(scheme::kCapacity),
               "at most the capacity");
    for (const auto& line : first.lines) {
        FUZZ_CHECK(line.Rifma.size() == scheme::kLabelLength, "a label of five bytes");
    }

    // The module is large (its arrays hold every line a scheme can have): one for the run.
    static const auto module = std::make_unique<scheme::Module1>();
    for (std::size_t k = 0; k < first.lines.size(); ++k) module->StrParams[k + 1] = first.lines[k];
    module->StrCount = static_cast<std::int16_t>(first.lines.size());

    const std::string encoded = scheme::encodeScheme(*module);
    FUZZ_CHECK(encoded.size() == first.lines.size() * scheme::kRecordSize, "one record a line");
    FUZZ_CHECK(encoded == bytes.substr(0, encoded.size()),
               "the kept records come back byte for byte");
    const scheme::DecodedScheme second = scheme::decodeScheme(encoded);
    FUZZ_CHECK(second.recordsLeftOut == 0, "nothing left out the second time");
    FUZZ_CHECK(second.lines.size() == first.lines.size(), "as many lines");
    for (std::size_t k = 0; k < first.lines.size(); ++k) {
        FUZZ_CHECK(sameLine(first.lines[k], second.lines[k]), "the same line");
    }
    return 0;
}
