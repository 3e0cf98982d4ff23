#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/dictionary.h"
#include "engine/substitution.h"

namespace tarvo {

// Two engines that give exactly what substituteReference gives (text, hits and the record that
// hit the growth limit), each cheaper than one pass of the whole text per record.

// For long texts. One automaton over every find locates, in a single scan, the stretches of text
// where each record can match. A record then searches only its stretches; after it rewrites the
// text, only the neighbourhood of each replaced span is scanned again, for the records later in
// the order. Records that cannot match are skipped without touching the text. Building the
// automaton costs time in proportion to the dictionary, so short texts are better served by
// substituteFiltered.
// `blockBytes` sets how finely the text is cut; results never depend on it (tests use tiny
// blocks to make matches cross block ends). Nor do they depend on `keptMatches`, the most match
// offsets a record keeps between finding and replacing them (beyond it they are searched for
// again), which bounds the engine's memory beside the text.
inline constexpr std::size_t kIndexedBlockBytes = 192;
inline constexpr std::size_t kIndexedKeptMatches = std::size_t{1} << 18;
Substitution substituteIndexed(std::string_view text, std::span<const Record> records,
                               std::size_t limitBytes, std::size_t blockBytes = kIndexedBlockBytes,
                               std::size_t keptMatches = kIndexedKeptMatches);

// For short texts: the reference passes, skipping each record whose find contains a byte or
// pair of bytes that the text does not hold.
Substitution substituteFiltered(std::string_view text, std::span<const Record> records,
                                std::size_t limitBytes);

// True when substituteIndexed is expected to beat substituteFiltered on this input.
bool preferIndexed(std::size_t textBytes, std::span<const Record> records);

// For many short texts through the same records, one at a time (the words of a text, each
// alone): exactly what substitute(text, records) gives for each. The filtered passes look at
// every record for every text; here the records are indexed once by what their find opens with
// (its first two bytes, or its byte), and a text visits, in record order, only the records whose
// opening it holds when their turn comes: no other can match. A long text goes to
// substituteIndexed as substitute() sends it. The records must outlive this; one text at a time
// (it keeps its working space).
class PreparedRecords {
public:
    explicit PreparedRecords(std::span<const Record> records);
    ~PreparedRecords();
    PreparedRecords(const PreparedRecords&) = delete;
    PreparedRecords& operator=(const PreparedRecords&) = delete;

    Substitution substitute(std::string_view text);

private:
    struct Scratch;
    std::span<const Record> records_;
    // Record numbers by opening: key k's records are at order_[start_[k]] to
    // order_[start_[k + 1]], ascending. Keys 0 to 65535 are byte pairs, 65536 and on single bytes.
    std::vector<std::uint32_t> start_;
    std::vector<std::uint32_t> order_;
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace tarvo
