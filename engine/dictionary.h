#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// Where a record comes from: the dictionary file, or the user's word list that joins it.
enum class RecordSource : std::uint8_t { dictionary, userWords };

// One find-and-replace pair, in UTF-8, with the line its find field starts on (for the user's
// words, the line of the word list that made it).
struct Record {
    std::size_t line = 0;
    std::string find;
    std::string replacement;
    RecordSource source = RecordSource::dictionary;
};

struct Dictionary {
    std::vector<Record> records;
    // The input ran out with one field of a record left to read; `leftoverLine` is where that
    // record's find field stands. The records before it are whole and usable.
    bool endsInsideRecord = false;
    std::size_t leftoverLine = 0;
};

// Reads a dictionary file's bytes (Windows-1252). Total: any bytes give a dictionary.
Dictionary parseDictionary(std::string_view fileBytes);

// The same rules over text that is already UTF-8.
Dictionary parseDictionaryText(std::string_view utf8);

// The records a translation applies, by the same rules. A record with an empty find, or with a
// replacement equal to its find, changes no text and is never reported, so it is left out: the
// translation is the same, and a file of millions of empty fields costs next to nothing. Line
// numbers and the end-inside-record report are those of the whole file.
Dictionary parseDictionaryForTranslation(std::string_view fileBytes);

}  // namespace tarvo
