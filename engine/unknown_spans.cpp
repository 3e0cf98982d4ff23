#include "engine/unknown_spans.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>

#include "engine/unknown_words.h"

namespace tarvo {
namespace {

// Beyond this many cells the alignment table would cost too much memory; the words are then
// matched in order instead, which differs only where a translation reads like an unknown word.
constexpr std::size_t kAlignmentCells = std::size_t{1} << 22;

std::string_view wordText(std::string_view text, const TextWord& word) {
    return text.substr(word.offset, word.length);
}

// Each unknown source word matched to the next target word spelled the same, found through an
// index of the target's words so that a word missing from the translation costs no scan.
std::vector<TextSpan> matchInOrder(std::string_view source, const std::vector<TextWord>& from,
                                   const std::vector<bool>& unknown, std::string_view translation,
                                   const std::vector<TextWord>& to) {
    std::unordered_map<std::string_view, std::vector<std::size_t>> places;
    for (std::size_t j = 0; j < to.size(); ++j) {
        places[wordText(translation, to[j])].push_back(j);
    }
    std::vector<TextSpan> spans;
    std::size_t next = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!unknown[i]) {
            continue;
        }
        const auto found = places.find(wordText(source, from[i]));
        if (found == places.end()) {
            continue;
        }
        const std::vector<std::size_t>& at = found->second;
        const auto place = std::lower_bound(at.begin(), at.end(), next);
        if (place != at.end()) {
            spans.push_back({to[*place].offset, to[*place].length});
            next = *place + 1;
        }
    }
    return spans;
}

// The alignment of the two word sequences in order that matches the most unknown words with
// the same word of the translation, and among those lets the most known words stand against a
// word of the translation (their own translation, whatever it reads). The second count settles
// which of two words spelled alike is the unknown one: a known word before it took the first.
std::vector<TextSpan> align(std::string_view source, const std::vector<TextWord>& from,
                            const std::vector<bool>& unknown, std::string_view translation,
                            const std::vector<TextWord>& to) {
    const std::size_t rows = from.size() + 1;
    const std::size_t columns = to.size() + 1;
    // An unknown word matched outweighs every known word aligned, of which there are fewer
    // than `unknownWeight`. The cell limit keeps the largest score within 32 bits.
    const auto unknownWeight = static_cast<std::uint32_t>(std::min(rows, columns));
    std::vector<std::uint32_t> score(rows * columns, 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& {
        return score[i * columns + j];
    };
    auto weight = [&](std::size_t i, std::size_t j) -> std::uint32_t {
        if (!unknown[i]) {
            return 1;
        }
        return wordText(source, from[i]) == wordText(translation, to[j]) ? unknownWeight : 0;
    };
    for (std::size_t i = from.size(); i-- > 0;) {
        for (std::size_t j = to.size(); j-- > 0;) {
            std::uint32_t best = std::max(at(i + 1, j), at(i, j + 1));
            if (const std::uint32_t w = weight(i, j); w > 0) {
                best = std::max(best, at(i + 1, j + 1) + w);
            }
            at(i, j) = best;
        }
    }
    std::vector<TextSpan> spans;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < from.size() && j < to.size()) {
        const std::uint32_t w = weight(i, j);
        if (w > 0 && at(i, j) == at(i + 1, j + 1) + w) {
            if (unknown[i]) {
                spans.push_back({to[j].offset, to[j].length});
            }
            ++i;
            ++j;
        } else if (at(i, j) == at(i + 1, j)) {
            ++i;
        } else {
            ++j;
        }
    }
    return spans;
}

}  // namespace

std::vector<TextSpan> unknownWordsInTranslation(std::string_view source,
                                                std::string_view translation,
                                                std::span<const Record> records,
                                                std::span<const RecordHit> passHits) {
    const std::vector<UnknownWord> found = findUnknownWords(source, records, passHits);
    if (found.empty()) {
        return {};
    }
    std::set<std::size_t> unknownOffsets;
    for (const UnknownWord& word : found) {
        unknownOffsets.insert(word.offsets.begin(), word.offsets.end());
    }
    const std::vector<TextWord> from = wordsOf(source);
    const std::vector<TextWord> to = wordsOf(translation);
    std::vector<bool> unknown(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        unknown[i] = unknownOffsets.count(from[i].offset) > 0;
    }
    if ((from.size() + 1) * (to.size() + 1) > kAlignmentCells) {
        return matchInOrder(source, from, unknown, translation, to);
    }
    return align(source, from, unknown, translation, to);
}

}  // namespace tarvo
