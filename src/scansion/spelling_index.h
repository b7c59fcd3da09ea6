#pragma once
// The dictionary's entries by spelling: which entries a word written without
// stress marks (and perhaps without ё) stands for.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexicon/glossary.h"

namespace scansion {

class SpellingIndex {
public:
    SpellingIndex() = default;
    // Indexes `list`, which must outlive this index.
    explicit SpellingIndex(const lexicon::Glossary& list);

    // The entries (in word-list order) whose spellingKey equals that of
    // `word`; none when the dictionary lacks the word.
    std::vector<std::int32_t> entriesSpelled(std::string_view word) const;

    const lexicon::Glossary* list() const { return list_; }

private:
    const lexicon::Glossary* list_ = nullptr;
    std::vector<std::pair<std::string, std::int32_t>> keys_;  // sorted by key, then entry
};

}  // namespace scansion
