#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/dictionary.h"
#include "engine/substitution.h"

namespace tarvo {

// A stretch of a text in UTF-8 bytes.
struct TextSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool operator==(const TextSpan&) const = default;
};

// Where the unknown words of `source` (findUnknownWords with the pass's records and hits) stand
// in `translation`, the text that pass made of it, in text order. An unknown word comes through
// a pass unchanged, but a translated word may read the same, so the words of the two texts are
// aligned in order, each known word standing against some word of its translation, rather than
// searched for by their spelling alone.
std::vector<TextSpan> unknownWordsInTranslation(std::string_view source,
                                                std::string_view translation,
                                                std::span<const Record> records,
                                                std::span<const RecordHit> passHits);

}  // namespace tarvo
