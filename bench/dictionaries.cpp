#include "dictionaries.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "lexicon/dictionary_file.h"
#include "lexicon/text_file.h"

namespace bench {
namespace {

// A small generator whose sequence is fixed by its seed on every platform.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0 .. bound - 1 (the bias is negligible for small bounds).
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }

private:
    std::uint64_t state_;
};

// Windows-1251 bytes of а е и о у ы э ю я ё and of twenty consonants.
constexpr std::array<char, 10> kVowels = {'\xE0', '\xE5', '\xE8', '\xEE', '\xF3',
                                          '\xFB', '\xFD', '\xFE', '\xFF', '\xB8'};
constexpr std::array<char, 20> kConsonants = {'\xE1', '\xE2', '\xE3', '\xE4', '\xE6', '\xE7', '\xEA',
                                              '\xEB', '\xEC', '\xED', '\xEF', '\xF0', '\xF1', '\xF2',
                                              '\xF4', '\xF5', '\xF6', '\xF7', '\xF8', '\xF9'};
// Word endings after the last vowel: none, a consonant, й or ь after one.
constexpr std::array<std::string_view, 4> kCodas = {"", "\xED", "\xE9", "\xF2\xFC"};

constexpr std::size_t kTails = 2000;
constexpr int kMaxSyllables = 8;

struct Tail {
    std::string text;  // starts with the stressed vowel
    int syllables;
};

// 2,000 distinct rhyme tails: a stressed vowel, up to two unstressed
// consonant-vowel syllables, an optional ending. Tails that share their last
// syllable make a rhyme family in the ear; the program only compares tails.
std::vector<Tail> makeTails(SplitMix& random) {
    std::vector<Tail> tails;
    std::set<std::string> seen;
    while (tails.size() < kTails) {
        Tail tail{std::string(1, kVowels[random.below(kVowels.size())]), 1};
        const int extra = static_cast<int>(random.below(3));
        for (int s = 0; s < extra; ++s) {
            tail.text += kConsonants[random.below(kConsonants.size())];
            tail.text += kVowels[random.below(kVowels.size())];
        }
        tail.syllables += extra;
        tail.text += kCodas[random.below(kCodas.size())];
        if (seen.insert(tail.text).second) tails.push_back(std::move(tail));
    }
    return tails;
}

std::filesystem::path& syntheticPath() {
    static std::filesystem::path path;
    return path;
}

void removeSyntheticFile() {
    std::error_code ec;
    if (!syntheticPath().empty()) std::filesystem::remove(syntheticPath(), ec);
}

}  // namespace

std::string_view name(Dictionary dictionary) {
    return dictionary == Dictionary::Default ? "default" : "synthetic1m";
}

std::string benchmarkName(std::string_view base, Dictionary dictionary) {
    std::string full(base);
    full += '/';
    full += name(dictionary);
    return full;
}

std::string syntheticDictionaryBytes() {
    SplitMix random(20240611);
    const std::vector<Tail> tails = makeTails(random);
    std::vector<std::size_t> used(tails.size(), 0);

    std::string bytes;
    bytes.reserve(kSyntheticEntries * 16);
    for (std::size_t i = 0; i < kSyntheticEntries; ++i) {
        // A random tail that still has room; its neighbours when it is full.
        std::size_t t = random.below(tails.size());
        while (used[t] >= kSyntheticTailLimit) t = (t + 1) % tails.size();
        ++used[t];
        const Tail& tail = tails[t];
        // Unstressed syllables before the stress: 0 .. 8 - tail syllables, so
        // a word has 1 to 8 syllables and its stress falls on any of them.
        const auto before = random.below(static_cast<std::size_t>(kMaxSyllables - tail.syllables) + 1);
        if (random.below(4) == 0) bytes += kConsonants[random.below(kConsonants.size())];
        for (std::size_t s = 0; s < before; ++s) {
            bytes += kVowels[random.below(kVowels.size())];
            bytes += kConsonants[random.below(kConsonants.size())];
        }
        bytes += '!';
        bytes += tail.text;
        if (i + 1 == kSyntheticEntries) bytes += '@';
        bytes += "\r\n";
    }
    return bytes;
}

std::filesystem::path dictionaryFile(Dictionary dictionary, std::string& whyMissing) {
    if (dictionary == Dictionary::Default) {
        const std::filesystem::path path = STIHOPLET_BENCH_DEFAULT_DICTIONARY;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            whyMissing = "no default dictionary at " + path.string();
            return {};
        }
        return path;
    }
    if (syntheticPath().empty()) {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("stihoplet_synthetic1m_" + std::to_string(::getpid()) + ".txt");
        if (lexicon::writeWholeFile(path, syntheticDictionaryBytes()) != lexicon::FileError::None) {
            whyMissing = "cannot write " + path.string();
            return {};
        }
        syntheticPath() = path;
        std::atexit(removeSyntheticFile);
    }
    return syntheticPath();
}

const prosody::Vocabulary* loadedVocabulary(Dictionary dictionary, std::string& whyMissing) {
    static std::map<Dictionary, std::unique_ptr<prosody::Vocabulary>> loaded;
    auto& slot = loaded[dictionary];
    if (!slot) {
        const std::filesystem::path path = dictionaryFile(dictionary, whyMissing);
        if (path.empty()) return nullptr;
        lexicon::LoadResult result = lexicon::loadDictionary(path);
        if (!result.ok()) {
            whyMissing = path.string() + ": " + result.reason();
            return nullptr;
        }
        slot = std::make_unique<prosody::Vocabulary>(std::move(result.glossary));
    }
    return slot.get();
}

}  // namespace bench
