// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The default dictionary and its spelling index, loaded once for a suite of
// tests that read the words the program ships with.

#include <gtest/gtest.h>

#include <utility>

#include "lexicon/dictionary_file.h"
#include "prosody/vocabulary.h"
#include "scansion/spelling_index.h"

namespace testing_support {

class DefaultDictionaryFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto result = lexicon::loadDictionary(STIHOPLET_DEFAULT_DICTIONARY);
        ASSERT_TRUE(result.ok()) << lexicon::errorName(result.error);
        vocabulary_ = new prosody::Vocabulary(std::move(result.glossary));
        spellings_ = new scansion::SpellingIndex(vocabulary_->glossary());
    }
    static void TearDownTestSuite() {
        delete spellings_;
        spellings_ = nullptr;
        delete vocabulary_;
        vocabulary_ = nullptr;
    }

    static inline prosody::Vocabulary* vocabulary_ = nullptr;
    static inline scansion::SpellingIndex* spellings_ = nullptr;
};

}  // namespace testing_support
