// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word list: the dictionary's entries, in file order, as Windows-1251
// bytes exactly as the file holds them (stress marks "!" included).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexicon {

namespace detail {
struct GlossaryMaker;
}

class Glossary {
public:
    Glossary() = default;

    // Number of entries minus 1: the index of the last entry, -1 when empty.
    std::int32_t GlossaryLast() const { return static_cast<std::int32_t>(size()) - 1; }
    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return starts_.empty(); }

    // Entry i, 0 <= i <= GlossaryLast(). The view lives as long as this list.
    std::string_view operator[](std::int32_t i) const {
        const auto k = static_cast<std::size_t>(i);
        return std::string_view(bytes_.data() + starts_[k], starts_[k + 1] - starts_[k]);
    }

    // Every entry's bytes, one after another in list order: entry i is the
    // view (*this)[i] into it. The view lives as long as this list.
    std::string_view text() const {
        return std::string_view(bytes_.data(), size() == 0 ? 0 : starts_.back());
    }

    // Bytes held in memory by the list (for measurements).
    std::size_t memoryUsed() const {
        return bytes_.capacity() + starts_.capacity() * sizeof(std::uint32_t);
    }

private:
    friend struct detail::GlossaryMaker;

    // The entries' bytes one after another, without their line ends: entry i
    // is bytes_[starts_[i] .. starts_[i + 1]), so starts_ holds one number
    // more than there are entries, or none at all for an empty list.
    std::string bytes_;
    std::vector<std::uint32_t> starts_;
};

namespace detail {

// The dictionary reader's way in: a list from its bytes and starts.
struct GlossaryMaker {
    static Glossary make(std::string bytes, std::vector<std::uint32_t> starts) {
        Glossary list;
        list.bytes_ = std::move(bytes);
        list.starts_ = std::move(starts);
        return list;
    }
};

}  // namespace detail

}  // namespace lexicon
