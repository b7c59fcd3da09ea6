#pragma once
// The word list: the dictionary's entries, in file order, as Windows-1251
// bytes exactly as the file holds them (stress marks "!" included).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon {

class Glossary {
public:
    // Where an entry stands in the file's bytes.
    struct Place {
        std::uint32_t offset;
        std::uint32_t length;
    };

    Glossary() = default;

    // Number of entries minus 1: the index of the last entry, -1 when empty.
    std::int32_t GlossaryLast() const { return static_cast<std::int32_t>(spans_.size()) - 1; }
    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }

    // Entry i, 0 <= i <= GlossaryLast(). The view lives as long as this list.
    std::string_view operator[](std::int32_t i) const {
        return at(spans_[static_cast<std::size_t>(i)]);
    }

    // Entry i's place, for an index that keeps places instead of indices.
    Place place(std::int32_t i) const { return spans_[static_cast<std::size_t>(i)]; }
    // The entry at a place taken from this list.
    std::string_view at(Place p) const { return std::string_view(bytes_.data() + p.offset, p.length); }

    // Bytes held in memory by the list (for measurements).
    std::size_t memoryUsed() const {
        return bytes_.capacity() + spans_.capacity() * sizeof(Place);
    }

private:
    friend Glossary parseDictionary(std::string bytes);

    std::string bytes_;         // the file's bytes; entries are views into them
    std::vector<Place> spans_;  // one per entry
};

}  // namespace lexicon
