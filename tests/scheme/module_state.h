// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Scheme tests start from a module that already holds something in every
// array, so that a change where none belongs shows, and compare modules
// whole, naming the first difference.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scheme/scheme_state.h"

namespace scheme_testing {

// A module of `lines` scheme lines whose every array place, used or not,
// holds a value of its own (labels "L1   ", "L2   ", ...).
inline std::unique_ptr<scheme::Module1> busyModule(int lines) {
    auto module = std::make_unique<scheme::Module1>();
    for (int i = 0; i <= scheme::kCapacity; ++i) {
        scheme::StrParam& line = module->StrParams[i];
        line.Slog = static_cast<std::int16_t>(i + 1);
        line.Ritm = static_cast<std::int16_t>(i % 3);
        line.Sdvig = static_cast<std::int16_t>(-i);
        line.Rifma = scheme::padLabel("L" + std::to_string(i));
        line.Rifmed = static_cast<std::int16_t>(i % 2 == 0 ? scheme::kTrue : 7);
        module->RifmWords[i] = "word" + std::to_string(i);
        module->RifmGroup[i] = static_cast<std::int16_t>(900 - i % 900);
        module->StihLines[i] = "stih" + std::to_string(i);
    }
    module->StrCount = static_cast<std::int16_t>(lines);
    module->RifmGroupCount = 77;
    module->SchemeCancelled = true;
    return module;
}

inline ::testing::AssertionResult sameModule(const scheme::Module1& a, const scheme::Module1& b) {
    if (a.StrCount != b.StrCount) {
        return ::testing::AssertionFailure() << "StrCount " << a.StrCount << " vs " << b.StrCount;
    }
    if (a.RifmGroupCount != b.RifmGroupCount) {
        return ::testing::AssertionFailure()
               << "RifmGroupCount " << a.RifmGroupCount << " vs " << b.RifmGroupCount;
    }
    if (a.SchemeCancelled != b.SchemeCancelled) {
        return ::testing::AssertionFailure() << "SchemeCancelled differs";
    }
    for (int i = 0; i <= scheme::kCapacity; ++i) {
        const scheme::StrParam& x = a.StrParams[i];
        const scheme::StrParam& y = b.StrParams[i];
        if (x.Slog != y.Slog || x.Ritm != y.Ritm || x.Sdvig != y.Sdvig || x.Rifma != y.Rifma ||
            x.Rifmed != y.Rifmed) {
            return ::testing::AssertionFailure() << "StrParams[" << i << "] differs";
        }
        if (a.RifmWords[i] != b.RifmWords[i]) {
            return ::testing::AssertionFailure() << "RifmWords[" << i << "] differs";
        }
        if (a.RifmGroup[i] != b.RifmGroup[i]) {
            return ::testing::AssertionFailure() << "RifmGroup[" << i << "] differs";
        }
        if (a.StihLines[i] != b.StihLines[i]) {
            return ::testing::AssertionFailure() << "StihLines[" << i << "] differs";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace scheme_testing
