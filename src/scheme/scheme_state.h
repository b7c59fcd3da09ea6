// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stanza scheme the user designs, held for the whole run: the scheme
// lines, their rhyme groups, and the working arrays the custom stanza
// command fills (the rhyme word of each group, the text of each line).
//
// editor's Add / Delete / Load -> StrParams, StrCount -> Start! runs
// GroupRifms -> RifmGroup, Rifmed -> the custom stanza reads them and writes
// RifmWords and StihLines.
//
// The arrays have a fixed capacity and are numbered from 1, as the scheme
// file and the editor's list number the lines; element 0 of each is unused
// by the scheme. They never move, so a composition may keep a reference to
// RifmWords[g] across the yields in which the editor can run.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace scheme {

// The most scheme lines (and so the most rhyme groups).
inline constexpr int kCapacity = 1000;
// A rhyme label is exactly this many Windows-1251 bytes.
inline constexpr std::size_t kLabelLength = 5;

// Flag values as the scheme file stores them.
inline constexpr std::int16_t kFalse = 0;
inline constexpr std::int16_t kTrue = -1;

// One scheme line. `Rifmed` is a 16-bit flag: 0 is false, any other value
// true; the program itself writes 0 or -1.
struct StrParam {
    std::int16_t Slog = 0;
    std::int16_t Ritm = 0;
    std::int16_t Sdvig = 0;
    std::string Rifma = std::string(kLabelLength, ' ');
    std::int16_t Rifmed = kFalse;
};

// `typed` (Windows-1251) cut to its first 5 bytes or padded with spaces to 5.
std::string padLabel(std::string_view typed);

struct Module1 {
    std::array<StrParam, kCapacity + 1> StrParams{};  // lines 1..StrCount in use
    std::int16_t StrCount = 0;
    bool SchemeCancelled = false;
    std::array<std::string, kCapacity + 1> RifmWords{};  // by group number 1..1000
    std::int16_t RifmGroupCount = 0;
    std::array<std::int16_t, kCapacity + 1> RifmGroup{};  // by line; 0: never grouped
    std::array<std::string, kCapacity + 1> StihLines{};   // by line
};

// Sets Rifmed and RifmGroup of lines 1..StrCount and RifmGroupCount: groups
// numbered from 1 in the order their labels first occur, labels compared as
// whole 5-byte texts; Rifmed false exactly on each group's first line.
void GroupRifms(Module1& module);

// The editor's Add: appends `line` (its label already padded) as line
// StrCount + 1, leaving Rifmed as that place held it. False, and nothing
// changed, when the scheme already holds kCapacity lines.
bool addLine(Module1& module, const StrParam& line);

// The editor's Delete of line `p` (1..StrCount): the later lines' Slog, Ritm,
// Sdvig and Rifma move up one place, Rifmed and RifmGroup stay where they
// are, and StrCount falls by one. False, and nothing changed, for a `p`
// outside 1..StrCount.
bool deleteLine(Module1& module, int p);

}  // namespace scheme
