#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionary.h"
#include "engine/substitution.h"

namespace tarvo {

// A word of a text that no word or phrase record translated, and where it stands.
struct UnknownWord {
    std::string word;                  // as it is written in the text (UTF-8)
    std::vector<std::size_t> offsets;  // byte offset of each occurrence, in text order
    std::size_t count() const { return offsets.size(); }
};

// A word of a text: a run of letters and digits, with an apostrophe between two letters
// belonging to it (na'en).
struct TextWord {
    std::size_t offset = 0;
    std::size_t length = 0;
};
std::vector<TextWord> wordsOf(std::string_view text);

// Whether a word has a letter: a number (3, 10.30) or any other run without one is no word a
// dictionary should know.
bool holdsLetter(std::string_view word);

// Whether a record only marks or restores text rather than translating a word or phrase: its
// replacement holds a control character (the bracketing of words, the cutting of suffixes), or
// its find holds one and fewer than two other characters (the clean-up of marks), unless it
// starts with the word mark, as the compiled files' word records do. A dictionary without control
// characters has no marking records.
bool isMarkingRecord(std::string_view find, std::string_view replacement);

// The words of `text` that no word or phrase record of `records` translates, most frequent
// first, then in order of first appearance; a number or other word without a letter is never one.
// `passHits` are the hits of the pass of the same records over the whole text: a phrase among them
// makes each of its words known where the phrase stands. Every other word counts as known when the
// records translate it written alone. With a dictionary that has no marking records, these are the
// words that come out unchanged.
std::vector<UnknownWord> findUnknownWords(std::string_view text, std::span<const Record> records,
                                          std::span<const RecordHit> passHits);

}  // namespace tarvo
