// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/scheme_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scheme/module_state.h"
#include "support/cp1251_literal.h"
#include "support/table_rows.h"

namespace {

using testing_support::PrintTo;

using scheme::kFalse;
using scheme::kTrue;
using scheme::Module1;
using scheme_testing::busyModule;
using scheme_testing::sameModule;
using testing_support::cp;

// ---- padLabel ----

struct PadCase {
    const char* name;
    // Converted by cp before use, because padLabel counts bytes: "ой" is four bytes in UTF-8 but
    // two once converted.
    const char* typed;     // UTF-8
    const char* expected;  // UTF-8
};

class PadLabelTest : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadLabelTest, CutsOrPadsToFiveBytes) {
    const std::string label = scheme::padLabel(cp(GetParam().typed));
    EXPECT_EQ(label, cp(GetParam().expected));
    EXPECT_EQ(label.size(), scheme::kLabelLength);
}

// Blanks are added at the end, and leading ones count as part of the label: " ab" becomes " ab  ".
// Whatever goes past the fifth byte is lost, so "abcdef" and "abcde" give the same label.
INSTANTIATE_TEST_SUITE_P(Labels, PadLabelTest,
                         ::testing::ValuesIn(std::vector<PadCase>{
                             {"Empty", "", "     "},
                             {"Short", "ab", "ab   "},
                             {"ExactlyFive", "abcde", "abcde"},
                             {"LongerIsCut", "abcdef", "abcde"},
                             {"LeadingBlankKept", " ab", " ab  "},
                             {"CyrillicIsOneBytePerLetter", "ой", "ой   "},
                             {"CyrillicCut", "дорога", "дорог"},
                         }),
                         testing_support::rowName);

// ---- GroupRifms ----

struct GroupCase {
    const char* name;
    std::vector<const char*> labels;  // as typed, UTF-8; padded before use
    // The group number of each line, counted from 1.
    std::vector<int> groups;
    // True where an earlier line has the same label, false on the label's first line.
    std::vector<bool> rifmed;
    int groupCount;
};

// The scheme of the row's labels laid over a module whose arrays all hold
// stale values, and the module as grouping should leave it.
class GroupRifmsTest : public ::testing::TestWithParam<GroupCase> {
protected:
    // Prepares the module and the expected result together. The copy is made once the labels are
    // in place but before grouping, and then differs in the three things GroupRifms may change:
    // RifmGroup, Rifmed and RifmGroupCount.
    void SetUp() override {
        const GroupCase& c = GetParam();
        // The loops below run over the labels and index the other two lists, so a row with lists
        // of unequal length must stop here. A fatal failure in SetUp also keeps the test body from
        // running.
        ASSERT_EQ(c.groups.size(), c.labels.size());
        ASSERT_EQ(c.rifmed.size(), c.labels.size());
        // Leaves old values where grouping has to write: flags that are not kFalse, group numbers
        // counting down from 899 and a group count of 77.
        module_ = busyModule(static_cast<int>(c.labels.size()));
        for (std::size_t k = 0; k < c.labels.size(); ++k) {
            module_->StrParams[k + 1].Rifma = scheme::padLabel(cp(c.labels[k]));
        }
        expected_ = std::make_unique<Module1>(*module_);
        for (std::size_t k = 0; k < c.labels.size(); ++k) {
            expected_->RifmGroup[k + 1] = static_cast<std::int16_t>(c.groups[k]);
            expected_->StrParams[k + 1].Rifmed = c.rifmed[k] ? kTrue : kFalse;
        }
        expected_->RifmGroupCount = static_cast<std::int16_t>(c.groupCount);
    }

    std::unique_ptr<Module1> module_;
    std::unique_ptr<Module1> expected_;
};

// The checks by line name the field that went wrong; the comparison at the end covers the places
// past the last line and the arrays grouping must not touch.
TEST_P(GroupRifmsTest, NumbersGroupsInOrderOfFirstUse) {
    scheme::GroupRifms(*module_);
    const GroupCase& c = GetParam();
    for (std::size_t k = 0; k < c.labels.size(); ++k) {
        const int line = static_cast<int>(k + 1);
        EXPECT_EQ(module_->RifmGroup[line], c.groups[k]) << "line " << line;
        EXPECT_EQ(module_->StrParams[line].Rifmed, c.rifmed[k] ? kTrue : kFalse) << "line " << line;
    }
    EXPECT_EQ(module_->RifmGroupCount, c.groupCount);
    EXPECT_TRUE(sameModule(*module_, *expected_));
}

// The second run meets the groups and flags of the first. It must number from 1 again and must not
// take the flags already set for its own.
TEST_P(GroupRifmsTest, GroupingAgainChangesNothing) {
    scheme::GroupRifms(*module_);
    scheme::GroupRifms(*module_);
    EXPECT_TRUE(sameModule(*module_, *expected_));
}

// Labels A, B, A, C, B are read from the top: A opens group 1 and B group 2, the next A goes back
// to 1, C opens 3 and the last B goes back to 2. The two lines that go back are the rhyming ones.
// Labels are compared as padded, byte by byte: "" equals five blanks, "abcdef" and "abcdeg" both
// become "abcde", and case matters.
INSTANTIATE_TEST_SUITE_P(
    Schemes, GroupRifmsTest,
    ::testing::ValuesIn(std::vector<GroupCase>{
        {"TwoRhymePairsAndAFreeLine",
         {"A", "B", "A", "C", "B"},
         {1, 2, 1, 3, 2},
         {false, false, true, false, true},
         3},
        {"NoLines", {}, {}, {}, 0},
        {"OneLine", {"ой"}, {1}, {false}, 1},
        {"AllOneLabel", {"ой", "ой", "ой", "ой"}, {1, 1, 1, 1}, {false, true, true, true}, 1},
        {"EmptyLabelGroupsLikeAnyOther", {"", "x", "     "}, {1, 2, 1}, {false, false, true}, 2},
        {"ShortLabelEqualsItsPaddedForm", {"ab", "ab   "}, {1, 1}, {false, true}, 1},
        {"LeadingBlankMakesAnotherLabel", {"ab", " ab"}, {1, 2}, {false, false}, 2},
        {"CaseDiffers", {"ab", "AB", "Ab", "ab"}, {1, 2, 3, 1}, {false, false, false, true}, 3},
        {"CyrillicCaseDiffers", {"ой", "Ой", "ой"}, {1, 2, 1}, {false, false, true}, 2},
        {"LabelsAlikeInTheirFirstFiveBytes", {"abcdef", "abcdeg"}, {1, 1}, {false, true}, 1},
        {"RhymeAcrossManyGroups",
         {"a", "b", "c", "d", "e", "a", "e"},
         {1, 2, 3, 4, 5, 1, 5},
         {false, false, false, false, false, true, true},
         5},
    }),
    testing_support::rowName);

// The largest number of groups possible, one for each line, with the last place of the arrays in
// use.
TEST(GroupRifmsFullScheme, EveryLineOfAFullSchemeOfDistinctLabelsIsItsOwnGroup) {
    auto module = busyModule(scheme::kCapacity);
    for (int i = 1; i <= scheme::kCapacity; ++i) {
        module->StrParams[i].Rifma = scheme::padLabel("r" + std::to_string(i));
    }
    scheme::GroupRifms(*module);
    EXPECT_EQ(module->RifmGroupCount, scheme::kCapacity);
    for (int i = 1; i <= scheme::kCapacity; ++i) {
        // Fatal, so that a fault in a full scheme is reported once and not for each line.
        ASSERT_EQ(module->RifmGroup[i], i);
        ASSERT_EQ(module->StrParams[i].Rifmed, kFalse);
    }
}

// ---- addLine ----

struct AddCase {
    const char* name;
    int linesBefore;
};

class AddLineTest : public ::testing::TestWithParam<AddCase> {};

// The new line takes over everything but its flag: Rifmed stays as the place held it, until
// GroupRifms sets it anew.
TEST_P(AddLineTest, AppendsTheLineAndKeepsTheFlagItsPlaceHeld) {
    const int before = GetParam().linesBefore;
    auto module = busyModule(before);
    scheme::StrParam line;
    line.Slog = 9;
    line.Ritm = 2;
    line.Sdvig = 1;
    line.Rifma = scheme::padLabel(cp("ой"));
    // Differs from the flag the place holds, so a flag copied along with the rest would show.
    line.Rifmed = kFalse;

    Module1 expected = *module;
    scheme::StrParam& place = expected.StrParams[before + 1];
    const std::int16_t heldFlag = place.Rifmed;
    // Guards the test itself: if the held flag were kFalse too, keeping it and overwriting it
    // would look the same.
    ASSERT_NE(heldFlag, kFalse);
    place.Slog = 9;
    place.Ritm = 2;
    place.Sdvig = 1;
    place.Rifma = line.Rifma;
    expected.StrCount = static_cast<std::int16_t>(before + 1);

    ASSERT_TRUE(scheme::addLine(*module, line));
    EXPECT_EQ(module->StrParams[before + 1].Rifmed, heldFlag);
    EXPECT_TRUE(sameModule(*module, expected));
}

INSTANTIATE_TEST_SUITE_P(Places, AddLineTest,
                         ::testing::ValuesIn(std::vector<AddCase>{
                             {"OntoAnEmptyScheme", 0},
                             {"AfterTwoLines", 2},
                             {"IntoTheLastPlace", scheme::kCapacity - 1},
                         }),
                         testing_support::rowName);

// The arrays end at kCapacity, so one more line would have no place. The refusal must come before
// anything is written, StrCount included.
TEST(AddLineFull, AFullSchemeRefusesAnotherLine) {
    auto module = busyModule(scheme::kCapacity);
    const Module1 before = *module;
    scheme::StrParam line;
    line.Slog = 3;
    EXPECT_FALSE(scheme::addLine(*module, line));
    EXPECT_TRUE(sameModule(*module, before));
}

// ---- deleteLine ----

struct DeleteCase {
    const char* name;
    int lines;
    int position;
    std::vector<int> formerLines;  // which former line each remaining place now shows
};

class DeleteLineTest : public ::testing::TestWithParam<DeleteCase> {};

// Four fields move up, but Rifmed, the groups, the words and the verse lines stay with their
// places. After a deletion a flag may thus belong to another line until GroupRifms runs again.
TEST_P(DeleteLineTest, LaterLinesMoveUpButTheirFlagsStay) {
    const DeleteCase& c = GetParam();
    auto module = busyModule(c.lines);
    const Module1 before = *module;
    // The place past the new end keeps its old content: with three lines, place 3 is unchanged and
    // merely no longer counted.
    Module1 expected = before;
    for (std::size_t k = 0; k < c.formerLines.size(); ++k) {
        // Read from the untouched copy, so a line already moved in `expected` cannot be moved
        // twice.
        const scheme::StrParam& from = before.StrParams[c.formerLines[k]];
        scheme::StrParam& to = expected.StrParams[k + 1];
        to.Slog = from.Slog;
        to.Ritm = from.Ritm;
        to.Sdvig = from.Sdvig;
        to.Rifma = from.Rifma;
    }
    expected.StrCount = static_cast<std::int16_t>(c.lines - 1);

    ASSERT_TRUE(scheme::deleteLine(*module, c.position));
    EXPECT_TRUE(sameModule(*module, expected));
}

INSTANTIATE_TEST_SUITE_P(Deletions, DeleteLineTest,
                         ::testing::ValuesIn(std::vector<DeleteCase>{
                             {"FirstOfThree", 3, 1, {2, 3}},
                             {"MiddleOfThree", 3, 2, {1, 3}},
                             {"LastOfThree", 3, 3, {1, 2}},
                             {"TheOnlyLine", 1, 1, {}},
                         }),
                         testing_support::rowName);

// The last move reads place kCapacity, the end of the arrays, and going one step further would
// leave them.
TEST(DeleteLineFull, DeletingTheFirstOfAFullSchemeMovesTheLastLineUp) {
    auto module = busyModule(scheme::kCapacity);
    const Module1 before = *module;
    ASSERT_TRUE(scheme::deleteLine(*module, 1));
    EXPECT_EQ(module->StrCount, scheme::kCapacity - 1);
    EXPECT_EQ(module->StrParams[scheme::kCapacity - 1].Slog,
              before.StrParams[scheme::kCapacity].Slog);
    EXPECT_EQ(module->StrParams[scheme::kCapacity - 1].Rifma,
              before.StrParams[scheme::kCapacity].Rifma);
    // Neighbouring places start with different flags, kTrue on even ones and 7 on odd ones, so a
    // flag that moved with its line would show.
    EXPECT_EQ(module->StrParams[scheme::kCapacity - 1].Rifmed,
              before.StrParams[scheme::kCapacity - 1].Rifmed);
}

struct RefusedDeleteCase {
    const char* name;
    int lines;
    int position;
};

class RefusedDeleteTest : public ::testing::TestWithParam<RefusedDeleteCase> {};

// The position is checked before any line moves, so a refusal leaves the lines and their count as
// they were.
TEST_P(RefusedDeleteTest, APositionOutsideTheSchemeChangesNothing) {
    auto module = busyModule(GetParam().lines);
    const Module1 before = *module;
    EXPECT_FALSE(scheme::deleteLine(*module, GetParam().position));
    EXPECT_TRUE(sameModule(*module, before));
}

// Valid positions run from 1 to StrCount, not to the end of the arrays. Place 0 exists but is no
// line, and place 4 of a three-line scheme holds values yet is refused, as is place 1 when there
// are no lines.
INSTANTIATE_TEST_SUITE_P(Positions, RefusedDeleteTest,
                         ::testing::ValuesIn(std::vector<RefusedDeleteCase>{
                             {"Zero", 3, 0},
                             {"Negative", 3, -1},
                             {"OnePastTheLast", 3, 4},
                             {"PastTheArrays", 3, scheme::kCapacity + 1},
                             {"AnyInAnEmptyScheme", 0, 1},
                         }),
                         testing_support::rowName);

}  // namespace
