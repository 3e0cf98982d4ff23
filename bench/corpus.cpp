#include "bench/corpus.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tests/support/split_mix.h"

namespace tarvo::bench {
namespace {

using Random = testing::SplitMix;

constexpr std::array<std::string_view, 19> kOnsets = {
    "b", "c", "d", "g", "h", "j", "k", "l", "m", "n", "p", "r", "s", "t", "w", "y", "ng", "ny", ""};
constexpr std::array<std::string_view, 7> kVowels = {"a", "a", "a", "i", "u", "e", "o"};
constexpr std::array<std::string_view, 12> kCodas = {"",   "",  "",  "",  "",  "n",
                                                     "ng", "r", "k", "t", "h", "s"};
constexpr std::array<std::string_view, 8> kPrefixes = {"me", "mem", "men", "ber",
                                                       "di", "ter", "pe",  "ke"};
constexpr std::array<std::string_view, 6> kSuffixes = {"kan", "an", "i", "nya", "lah", "kah"};
// Lampung-flavoured pieces for replacements.
constexpr std::array<std::string_view, 14> kLampungSyllables = {
    "ghu", "ow", "ei", "ni", "ko", "nyak", "sai", "ram", "jak", "wat", "ma", "kuti", "lom", "go"};

std::string syllable(Random& random) {
    std::string s(random.pick(kOnsets));
    s += random.pick(kVowels);
    s += random.pick(kCodas);
    return s;
}

// The ranked vocabulary: roots interleaved with their affixed forms, each word once.
const std::vector<std::string>& vocabulary() {
    static const std::vector<std::string> words = [] {
        Random random(20240611);
        std::vector<std::string> list;
        std::unordered_set<std::string> seen;
        auto add = [&](std::string word) {
            if (word.size() >= 3 && seen.insert(word).second) {
                list.push_back(std::move(word));
            }
        };
        while (list.size() < 40000) {
            std::size_t syllables = random.chance(10) ? 1 : random.chance(70) ? 2 : 3;
            std::string root;
            for (std::size_t i = 0; i < syllables; ++i) {
                root += syllable(random);
            }
            add(root);
            std::size_t forms = random.below(4);
            for (std::size_t i = 0; i < forms; ++i) {
                std::string form = random.chance(60) ? std::string(random.pick(kPrefixes)) : "";
                form += root;
                if (form == root || random.chance(50)) {
                    form += random.pick(kSuffixes);
                }
                add(std::move(form));
            }
        }
        return list;
    }();
    return words;
}

// Zipf-like ranks: rank r is drawn in proportion to 1 / (r + 2).
class RankDrawer {
public:
    explicit RankDrawer(std::size_t size) : cumulative_(size) {
        double total = 0;
        for (std::size_t r = 0; r < size; ++r) {
            total += 1.0 / static_cast<double>(r + 2);
            cumulative_[r] = total;
        }
    }
    std::size_t draw(Random& random) const {
        double target = static_cast<double>(random.next() >> 11) * 0x1.0p-53 * cumulative_.back();
        auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), target);
        return std::min<std::size_t>(it - cumulative_.begin(), cumulative_.size() - 1);
    }

private:
    std::vector<double> cumulative_;
};

std::string lampungWord(Random& random) {
    std::string word;
    std::size_t pieces = 1 + random.below(3);
    for (std::size_t i = 0; i < pieces; ++i) {
        word += random.pick(kLampungSyllables);
    }
    return word;
}

std::string capitalised(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') {
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    }
    return word;
}

struct Pair {
    std::string find;
    std::string replacement;
};

// A dictionary's records as they are made: each find once, the first replacement kept.
struct PairList {
    std::vector<Pair> pairs;
    std::unordered_set<std::string> finds;

    void add(std::string find, std::string replacement) {
        if (finds.insert(find).second) {
            pairs.push_back({std::move(find), std::move(replacement)});
        }
    }
    // Some replacements (`percent` of them) end in a later record's find, after `separator`:
    // output that a later record rewrites.
    void carryLaterFinds(Random& random, unsigned percent, const std::string& separator) {
        for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
            if (random.chance(percent)) {
                const std::string& later = pairs[i + 1 + random.below(pairs.size() - i - 1)].find;
                pairs[i].replacement += separator + later;
            }
        }
    }
    std::string file() const {
        std::string file;
        for (const Pair& pair : pairs) {
            file += '"' + pair.find + "\",\"" + pair.replacement + "\"\r\n";
        }
        return file;
    }
};

}  // namespace

std::string dictionaryFile(std::size_t records) {
    const std::vector<std::string>& words = vocabulary();
    Random random(7 + records);
    PairList list;
    std::vector<Pair>& pairs = list.pairs;
    auto add = [&](std::string find, std::string replacement) {
        list.add(std::move(find), std::move(replacement));
    };
    // Words by rank, skipping some so that a text keeps untranslated words too; phrases of two
    // words, capitalised sentence starts and bare suffixes mixed in.
    for (std::size_t rank = 0; pairs.size() < records && rank < words.size(); ++rank) {
        if (random.chance(15)) {
            continue;
        }
        add(words[rank], lampungWord(random));
        if (random.chance(4) && rank + 1 < words.size()) {
            add(words[rank] + " " + words[random.below(rank + 1)],
                lampungWord(random) + " " + lampungWord(random));
        }
        if (random.chance(3)) {
            add(capitalised(words[rank]), capitalised(lampungWord(random)));
        }
        if (random.chance(1)) {
            constexpr std::array<std::string_view, 3> kBareSuffixes = {"nya", "kan", "lah"};
            add(std::string(random.pick(kBareSuffixes)),
                std::string(random.pick(kLampungSyllables)));
        }
    }
    pairs.resize(std::min(pairs.size(), records));
    // Dictionaries are edited by hand: mostly grouped, partly shuffled.
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
        if (random.chance(10)) {
            std::swap(pairs[i], pairs[i + random.below(pairs.size() - i)]);
        }
    }
    // Replacements that a later record rewrites: Lampung words that happen to contain a later
    // Indonesian find.
    list.carryLaterFinds(random, 3, "");
    return list.file();
}

namespace {

// Sentences of words drawn by rank from the first `vocabularySize` words.
std::string sentences(std::size_t bytes, std::size_t vocabularySize, std::uint64_t seed) {
    const std::vector<std::string>& all = vocabulary();
    const std::size_t size = std::min(vocabularySize, all.size());
    const RankDrawer ranks(size);
    Random random(seed);
    std::string out;
    out.reserve(bytes + 64);
    std::size_t inLine = 0;
    while (out.size() < bytes) {
        std::size_t length = 4 + random.below(12);
        for (std::size_t i = 0; i < length; ++i) {
            const std::string& word = all[ranks.draw(random)];
            out += i == 0 ? capitalised(word) : word;
            out += i + 1 == length ? (random.chance(80) ? "." : "?") : random.chance(8) ? "," : "";
            out += ' ';
        }
        if (++inLine == 3) {
            out.back() = '\n';
            inLine = 0;
        }
    }
    out.resize(bytes);
    return out;
}

constexpr std::size_t kDenseVocabulary = 7000;

}  // namespace

std::string denseDictionaryFile(std::size_t records) {
    const std::vector<std::string>& words = vocabulary();
    Random random(31 + records);
    // Per 5,000 records: 315 phrases of two words and 85 of three; the rest single words.
    const std::size_t threes = records * 85 / 5000;
    const std::size_t twos = records * 315 / 5000;
    PairList list;
    std::vector<Pair>& pairs = list.pairs;
    auto add = [&](std::string find, std::string replacement) {
        list.add(std::move(find), std::move(replacement));
    };
    auto word = [&] { return words[random.below(kDenseVocabulary)]; };
    // Phrases come first, as a hand-made dictionary puts them before their words.
    while (pairs.size() < threes) {
        add(word() + " " + word() + " " + word(),
            lampungWord(random) + " " + lampungWord(random) + " " + lampungWord(random));
    }
    while (pairs.size() < threes + twos) {
        add(word() + " " + word(), lampungWord(random) + " " + lampungWord(random));
    }
    // Single words by rank, so the common ones are all there, a few skipped.
    for (std::size_t rank = 0; pairs.size() < records && rank < words.size(); ++rank) {
        if (rank < kDenseVocabulary && random.chance(30)) {
            continue;
        }
        add(words[rank], lampungWord(random));
    }
    // Hand-kept word lists are not in rank order: words and their affixed forms come in any
    // order, so a root is as often replaced before its longer forms as after them.
    for (std::size_t i = threes + twos; i + 1 < pairs.size(); ++i) {
        std::swap(pairs[i], pairs[i + random.below(pairs.size() - i)]);
    }
    // Later records rewriting earlier output: some replacements carry a later find.
    list.carryLaterFinds(random, 10, " ");
    return list.file();
}

std::string denseText(std::size_t bytes) {
    return sentences(bytes, kDenseVocabulary, 4242);
}

std::string text(std::size_t bytes) {
    return sentences(bytes, vocabulary().size(), 99);
}

}  // namespace tarvo::bench
