// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/scheme_state.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace scheme {

namespace {

// The lines 1..n actually in use: StrCount held within the arrays.
int linesInUse(const Module1& module) {
    return std::clamp(static_cast<int>(module.StrCount), 0, kCapacity);
}

}  // namespace

std::string padLabel(std::string_view typed) {
    std::string label(typed.substr(0, kLabelLength));
    label.resize(kLabelLength, ' ');
    return label;
}

void GroupRifms(Module1& module) {
    module.RifmGroupCount = 0;
    // The group of each label's first line; a later line with the same label
    // joins that group, so a label is looked up once instead of against every
    // earlier line.
    std::unordered_map<std::string, std::int16_t> firstGroup;
    const int n = linesInUse(module);
    for (int i = 1; i <= n; ++i) {
        StrParam& line = module.StrParams[i];
        const auto found = firstGroup.find(line.Rifma);
        if (found != firstGroup.end()) {
            line.Rifmed = kTrue;
            module.RifmGroup[i] = found->second;
        } else {
            line.Rifmed = kFalse;
            ++module.RifmGroupCount;
            module.RifmGroup[i] = module.RifmGroupCount;
            firstGroup.emplace(line.Rifma, module.RifmGroupCount);
        }
    }
}

bool addLine(Module1& module, const StrParam& line) {
    if (module.StrCount < 0 || module.StrCount >= kCapacity) return false;
    StrParam& place = module.StrParams[module.StrCount + 1];
    place.Slog = line.Slog;
    place.Ritm = line.Ritm;
    place.Sdvig = line.Sdvig;
    place.Rifma = line.Rifma;
    ++module.StrCount;
    return true;
}

bool deleteLine(Module1& module, int p) {
    const int n = linesInUse(module);
    if (p < 1 || p > n) return false;
    for (int i = p + 1; i <= n; ++i) {
        const StrParam& from = module.StrParams[i];
        StrParam& to = module.StrParams[i - 1];
        to.Slog = from.Slog;
        to.Ritm = from.Ritm;
        to.Sdvig = from.Sdvig;
        to.Rifma = from.Rifma;
    }
    module.StrCount = static_cast<std::int16_t>(n - 1);
    return true;
}

}  // namespace scheme
