#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_io.h"
#include "engine/direction.h"
#include "engine/substitution.h"
#include "messages/messages.h"

namespace tarvo {

// Returns a dictionary file's bytes by its file name, or throws FileError.
using DictionaryLoader = std::function<std::string(std::string_view fileName)>;

// Reads dictionaries afresh from `folder` at every call, so an edited file takes effect at once.
DictionaryLoader dictionariesIn(std::filesystem::path folder);

// Adds records to the direction's dictionary before a pass: the user's own words. Returns what
// the user should be told about them (lines that were skipped, a dictionary they cannot join).
using RecordSupplement =
    std::function<std::vector<Problem>(const Direction&, std::vector<Record>& records)>;

// How one pass of a dictionary over a text ended.
enum class PassEnd {
    complete,          // every record was read and applied
    endsInsideRecord,  // the file ran out inside a record; the records before it were applied
    unreadable,        // the file could not be read; the text is the untouched source
    tooLong,           // a record would have grown the text past its limit; later ones skipped
};

struct TranslationPass {
    std::string text;
    std::string flag;  // the direction flag the pass ran under
    std::string dictionaryFile;
    PassEnd end = PassEnd::complete;
    std::size_t line = 0;  // the leftover record's line, or the record that hit the limit
    RecordSource lineIn = RecordSource::dictionary;  // the file `line` counts in
    std::string error;  // why the file could not be read, in the system's words
    FileProblem errorKind = FileProblem::other;
    std::string errorDetail;
    int errorCode = 0;  // the system's error code, when it gave one
    std::vector<RecordHit> hits;
    // The records the pass applied, the supplement's among them: what tells a word the pass
    // translated from one it left as it was.
    std::vector<Record> records;
    // What the supplement had to say; the pass itself may still be complete.
    std::vector<Problem> notices;
};

// One pass of the direction's dictionary over `source`, with the supplement's records if any.
TranslationPass translateOnce(std::string_view source, const Direction& direction,
                              const DictionaryLoader& loader,
                              const RecordSupplement& supplement = {});

struct TranslationReport {
    std::vector<TranslationPass> passes;
    bool autoSwapped = false;
};

// The auto-swap rule of the window and the command-line tool alike: `source` is translated in
// the direction `flag` names; a non-empty text that comes out unchanged, from a dictionary read
// to its end, is taken to be in the other language and translated once more the other way. If
// that leaves it unchanged too, it stops there: the second pass's direction is the one last
// tried. The pass that led to a swap left the text as it was, so its text and records are let
// go (the text is `source`): a long text is not held twice while the second pass runs.
TranslationReport translateWithAutoSwap(std::string_view source, std::string_view flag,
                                        const DictionaryLoader& loader,
                                        const RecordSupplement& supplement = {});

}  // namespace tarvo
