#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionary.h"

namespace tarvo {

// A record that changed the text, and how many times it matched.
struct RecordHit {
    std::size_t line = 0;
    std::string find;
    std::string replacement;
    std::size_t count = 0;
    RecordSource source = RecordSource::dictionary;
};

struct Substitution {
    std::string text;
    std::vector<RecordHit> hits;
    // Set when a record would have grown the text past the limit: the text is left as the
    // records before it made it, and no later record runs.
    std::optional<std::size_t> stoppedAtLine;
    RecordSource stoppedIn = RecordSource::dictionary;  // where that record comes from
};

// Records whose replacements contain their own find (a -> aa, aa -> aaaa, ...) can multiply a
// text without end. No translation may grow past this many bytes: 64 times the input, and at
// least 16 MiB, which covers every sensible dictionary while keeping memory bounded.
std::size_t textLimitFor(std::size_t inputBytes);

// Replaces every occurrence of `find` in `text`, left to right, resuming behind each inserted
// replacement. Returns the number of matches; an empty find matches nothing.
std::size_t replaceAll(std::string& text, std::string_view find, std::string_view replacement,
                       std::size_t limitBytes);

// Applies every record in order to the whole text: the reference form, one pass per record.
Substitution substituteReference(std::string_view text, std::span<const Record> records,
                                 std::size_t limitBytes);

// The engine the program uses; gives exactly the reference result.
Substitution substitute(std::string_view text, std::span<const Record> records);

}  // namespace tarvo
