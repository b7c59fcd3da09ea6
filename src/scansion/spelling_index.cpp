#include "scansion/spelling_index.h"

#include <algorithm>

#include "scansion/text_words.h"

namespace scansion {

SpellingIndex::SpellingIndex(const lexicon::Glossary& list) : list_(&list) {
    keys_.reserve(list.size());
    for (std::int32_t i = 0; i <= list.GlossaryLast(); ++i)
        keys_.emplace_back(spellingKey(list[i]), i);
    std::sort(keys_.begin(), keys_.end());
}

std::vector<std::int32_t> SpellingIndex::entriesSpelled(std::string_view word) const {
    const std::string key = spellingKey(word);
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), key,
                         [](const auto& entry, const std::string& k) { return entry.first < k; });
    std::vector<std::int32_t> entries;
    for (; it != keys_.end() && it->first == key; ++it) entries.push_back(it->second);
    return entries;
}

}  // namespace scansion
