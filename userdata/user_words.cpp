/*
 * Builds a RecordSupplement closure that merges the user's word list into the records of a
 * translation direction. Each call rereads the file, reparses it only when its bytes differ from
 * the cached ones, and rebuilds a direction's user records only when its cutting records have
 * changed. The records are then combined in place. The cache is held by a shared_ptr, so copies of
 * the closure share it. Problems are returned as notices; a read failure becomes a notice too.
 */
#include "userdata/user_words.h"

#include <memory>

#include "core/file_io.h"
#include "core/file_queries.h"
#include "core/utf8_path.h"
#include "engine/user_word_records.h"

namespace tarvo {
namespace {

// Everything parsed from the last bytes read; made[] depends on entries and lines, so it is
// cleared whenever those change.
struct Cache {
    bool valid = false;
    std::string bytes;
    std::vector<WordEntry> entries;
    std::vector<std::size_t> lines;  // each entry's line in the file
    std::vector<Problem> notices;
    // Per direction: the cutting records the user's records were made with, and the records.
    struct Made {
        bool valid = false;
        std::vector<Record> cutting;
        std::vector<Record> records;
    };
    // Index 0 holds Indonesian to Lampung, index 1 the other direction.
    Made made[2];
};

bool sameRecords(std::span<const Record> a, std::span<const Record> b) {
    // The four-iterator form returns false when the lengths differ; only find and replacement are
    // compared.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Record& x, const Record& y) {
        return x.find == y.find && x.replacement == y.replacement;
    });
}

Problem notCombined(std::string_view dictionary) {
    return {Message::wordListNotCombined, {{"file", std::string(dictionary)}}};
}

Problem unreadable(const FileError& error) {
    return {Message::wordListUnreadable, {{"file", utf8FromPath(error.path())}}, {}, error};
}

Message messageOf(WordProblem problem) {
    switch (problem) {
        case WordProblem::noTab:
            return Message::wordNoTab;
        case WordProblem::emptySide:
            return Message::wordEmptySide;
        case WordProblem::tabInSide:
            return Message::wordTabInSide;
        case WordProblem::lineBreak:
            return Message::wordLineBreak;
        case WordProblem::controlCharacter:
            return Message::wordControlCharacter;
        case WordProblem::notUtf8:
            return Message::wordNotUtf8;
        case WordProblem::oneLetter:
            return Message::wordOneLetter;
        case WordProblem::tooLong:
            return Message::wordTooLong;
        case WordProblem::notCp1252:
            return Message::wordNotCp1252;
        case WordProblem::notWordStart:
            return Message::wordNotWordStart;
    }
    // Reached only for a value outside the listed enumerators.
    return Message::wordNoTab;
}

}  // namespace

Problem wordProblem(WordProblem problem) {
    // Every word problem carries the side limit, whether or not its message uses it.
    return {messageOf(problem), {{"limit", std::to_string(kWordSideLimit)}}};
}

Problem wordListProblem(const WordListProblem& problem) {
    return {Message::wordListLineSkipped,
            {{"file", std::string(kWordListFileName)},
             {"line", std::to_string(problem.line)},
             {"limit", std::to_string(kWordSideLimit)}},
            messageOf(problem.problem),
            {}};
}

RecordSupplement userWordsSupplement(std::filesystem::path file) {
    auto cache = std::make_shared<Cache>();
    return
        [file = std::move(file), cache](const Direction& direction, std::vector<Record>& records) {
            std::string bytes;
            try {
                // Missing only when the system says so; a name it cannot resolve is read, and
                // fails.
                if (nameTaken(file)) {
                    // A missing file leaves bytes empty, and they are parsed like an empty file.
                    bytes = readWholeFile(file, kWordListByteLimit);
                }
            } catch (const FileError& error) {
                // On a read failure the records and the cache are left untouched.
                return std::vector<Problem>{unreadable(error)};
            }
            // Comparing whole bytes picks up any edit to the file between calls.
            if (!cache->valid || cache->bytes != bytes) {
                const WordList list = WordList::parse(bytes);
                *cache = Cache{};
                cache->valid = true;
                cache->bytes = std::move(bytes);
                cache->entries = list.entries();
                cache->lines = list.entryLines();
                for (const WordListProblem& problem : list.problems()) {
                    cache->notices.push_back(wordListProblem(problem));
                }
            }
            // Copied so that the notCombined notice added below does not stay in the cache.
            std::vector<Problem> notices = cache->notices;
            if (cache->entries.empty()) {
                // With no entries the records are left as they are.
                return notices;
            }
            const std::optional<CompiledShape> shape = findCompiledShape(records);
            if (!shape) {
                notices.push_back(notCombined(direction.dictionaryFile));
                return notices;
            }
            const bool fromIndonesian = isIndonesianToLampung(direction.flag);
            // The cutting records are those from cuttingBegin up to wordsBegin; the user records
            // are made with them, so a new dictionary forces a rebuild.
            const std::span<const Record> cutting(records.data() + shape->cuttingBegin,
                                                  shape->wordsBegin - shape->cuttingBegin);
            Cache::Made& made = cache->made[fromIndonesian ? 0 : 1];
            if (!made.valid || !sameRecords(made.cutting, cutting)) {
                made.cutting.assign(cutting.begin(), cutting.end());
                made.records = userWordRecords(
                    cache->entries, fromIndonesian ? WordSide::indonesian : WordSide::lampung,
                    cutting, cache->lines);
                made.valid = true;
            }
            // The input records are moved into combineRecords and replaced by its result.
            records = combineRecords(std::move(records), *shape, made.records);
            return notices;
        };
}

}  // namespace tarvo
