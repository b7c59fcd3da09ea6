// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/ready_schemes.h"

#include <array>

namespace scheme {

namespace {

// Iambs: a beat on every even syllable.
constexpr std::int16_t kIamb = 2;
constexpr std::int16_t kOnEven = 0;
// Dactyls: a beat on syllables 1, 4, 7, 10.
constexpr std::int16_t kDactyl = 3;
constexpr std::int16_t kOnFirstOfThree = 1;

// Capital labels end feminine, small ones masculine.
constexpr bool feminine(std::string_view label) {
    return !label.empty() && label.front() >= 'A' && label.front() <= 'Z';
}

// A line of `beats` iambs, with one more syllable after the last beat when
// its label is a capital.
constexpr ReadyLine iambic(int beats, std::string_view label) {
    return {static_cast<std::int16_t>(2 * beats + (feminine(label) ? 1 : 0)), kIamb, kOnEven,
            label};
}

// A line of four dactyls, the last cut to its beat: 10 syllables, or 11 when
// its label is a capital.
constexpr ReadyLine dactylic(std::string_view label) {
    return {static_cast<std::int16_t>(feminine(label) ? 11 : 10), kDactyl, kOnFirstOfThree, label};
}

// clang-format off
constexpr std::array kOnegin = {
    iambic(4, "A"), iambic(4, "b"), iambic(4, "A"), iambic(4, "b"),  // alternate
    iambic(4, "C"), iambic(4, "C"), iambic(4, "d"), iambic(4, "d"),  // paired
    iambic(4, "E"), iambic(4, "f"), iambic(4, "f"), iambic(4, "E"),  // enclosed
    iambic(4, "g"), iambic(4, "g"),                                  // the closing couplet
};

// Three alternately rhymed quatrains and a couplet.
constexpr std::array kSonnet = {
    iambic(5, "A"), iambic(5, "b"), iambic(5, "A"), iambic(5, "b"),
    iambic(5, "C"), iambic(5, "d"), iambic(5, "C"), iambic(5, "d"),
    iambic(5, "E"), iambic(5, "f"), iambic(5, "E"), iambic(5, "f"),
    iambic(5, "g"), iambic(5, "g"),
};

// Only the trimeters rhyme; x and y are labels no other line shares.
constexpr std::array kBallad = {
    iambic(4, "x"), iambic(3, "a"), iambic(4, "y"), iambic(3, "a"),
};

constexpr std::array kDactyls = {
    dactylic("A"), dactylic("b"), dactylic("A"), dactylic("b"),
};
// clang-format on

constexpr std::array<ReadyScheme, 4> kReadySchemes = {{
    {"onegin", "14 lines of iambic tetrameter rhymed AbAbCCddEffEgg", kOnegin},
    {"sonnet", "14 lines of iambic pentameter rhymed AbAb CdCd EfEf gg", kSonnet},
    {"ballad", "a quatrain of iambic tetrameter and trimeter in turn, lines 2 and 4 rhymed",
     kBallad},
    {"dactyl", "a quatrain of dactylic tetrameter rhymed AbAb", kDactyls},
}};

}  // namespace

std::span<const ReadyScheme> readySchemes() { return kReadySchemes; }

const ReadyScheme* findReadyScheme(std::string_view fileName) {
    for (const ReadyScheme& ready : kReadySchemes) {
        if (ready.fileName == fileName) return &ready;
    }
    return nullptr;
}

bool fillModule(Module1& module, const ReadyScheme& ready) {
    module.StrCount = 0;
    for (const ReadyLine& line : ready.lines) {
        StrParam param;
        param.Slog = line.Slog;
        param.Ritm = line.Ritm;
        param.Sdvig = line.Sdvig;
        param.Rifma = padLabel(line.label);
        if (!addLine(module, param)) return false;
    }
    return true;
}

}  // namespace scheme
