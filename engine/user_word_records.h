#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/dictionary.h"
#include "engine/word_list.h"

namespace tarvo {

// Where the stages of a compiled dictionary (engine/word_marks.h) stand in its records.
struct CompiledShape {
    std::size_t cuttingBegin = 0;  // the first record after the bracketing
    std::size_t wordsBegin = 0;    // the first word record (or the closing when there are none)
    std::size_t wordsEnd = 0;      // the first record after the word records
};

// Nothing when the records are not a compiled dictionary (any other file, a hand-made one).
std::optional<CompiledShape> findCompiledShape(std::span<const Record> records);

// The word records of the user's entries for one direction, in the compiled dictionaries' order.
// `cutting` are the dictionary's cutting records: a key that ends like a cut suffix is searched
// in its cut form as well. Unlike the compiler, an entry that translates a word into itself
// keeps its records, so that it still overrides a shipped entry. The first entry for a key wins.
// The records are marked as the user's, each with its entry's line from `lines` (one per entry,
// as WordList::entryLines gives them; none when empty).
std::vector<Record> userWordRecords(std::span<const WordEntry> entries, WordSide from,
                                    std::span<const Record> cutting,
                                    std::span<const std::size_t> lines = {});

// The shipped records with the user's word records merged into their word records: a user
// record goes before every shipped one that it sorts before or with, and a shipped word record
// with the same find as a user record is dropped, so the user's entry wins for the same word
// and a longer phrase still comes first.
std::vector<Record> combineRecords(std::vector<Record> shipped, const CompiledShape& shape,
                                   std::span<const Record> user);

// The compiled dictionaries' order of word records: more tokens first, then more characters,
// then the find itself.
bool wordRecordBefore(const Record& a, const Record& b);

}  // namespace tarvo
