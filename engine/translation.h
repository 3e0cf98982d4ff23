#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_io.h"
#include "engine/direction.h"
#include "engine/substitution.h"

namespace tarvo {

// Returns a dictionary file's bytes by its file name, or throws FileError.
using DictionaryLoader = std::function<std::string(std::string_view fileName)>;

// Reads dictionaries afresh from `folder` at every call, so an edited file takes effect at once.
DictionaryLoader dictionariesIn(std::filesystem::path folder);

// Adds records to the direction's dictionary before a pass: the user's own words. Returns what
// the user should be told about them (lines that were skipped, a dictionary they cannot join).
using RecordSupplement =
    std::function<std::vector<std::string>(const Direction&, std::vector<Record>& records)>;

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
    std::vector<std::string> notices;
};

// One pass of the direction's dictionary over `source`, with the supplement's records if any.
TranslationPass translateOnce(std::string_view source, const Direction& direction,
                              const DictionaryLoader& loader,
                              const RecordSupplement& supplement = {});

// What the Translate and Swap commands touch in the main window.
class TranslationPanel {
public:
    virtual ~TranslationPanel() = default;
    virtual std::string sourceText() const = 0;
    // A change of the source area: the window runs its character counter (and may show its
    // limit message and the donation window) before this returns.
    virtual void setSourceText(const std::string& text) = 0;
    virtual std::string targetText() const = 0;
    virtual void setTargetText(const std::string& text) = 0;
    virtual std::string directionFlag() const = 0;
    // The flag and the status panel that names it always change together.
    virtual void setDirection(const Direction& direction) = 0;
};

struct TranslationReport {
    std::vector<TranslationPass> passes;
    bool autoSwapped = false;
};

// The Translate and Swap commands. A non-empty text that comes out unchanged is taken to be in
// the other language: the direction swaps and the text is translated again, once. If that
// second pass leaves it unchanged too, the commands stop there and the swapped direction stays
// selected, as the status panel then shows the direction last tried.
class TranslationCommands {
public:
    TranslationCommands(TranslationPanel& panel, DictionaryLoader loader,
                        RecordSupplement supplement = {});

    TranslationReport translate();
    TranslationReport swap();
    void setIndonesianToLampung();

private:
    void runTranslate(TranslationReport& report, bool mayAutoSwap);
    void runSwap(TranslationReport& report, bool mayAutoSwap);

    TranslationPanel& panel_;
    DictionaryLoader loader_;
    RecordSupplement supplement_;
};

}  // namespace tarvo
