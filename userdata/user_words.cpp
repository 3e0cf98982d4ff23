#include "userdata/user_words.h"

#include <memory>

#include "core/file_io.h"
#include "core/file_queries.h"
#include "core/utf8_path.h"
#include "engine/user_word_records.h"

namespace tarvo {
namespace {

struct Cache {
    bool valid = false;
    std::string bytes;
    std::vector<WordEntry> entries;
    std::vector<std::size_t> lines;  // each entry's line in the file
    std::vector<std::string> notices;
    // Per direction: the cutting records the user's records were made with, and the records.
    struct Made {
        bool valid = false;
        std::vector<Record> cutting;
        std::vector<Record> records;
    };
    Made made[2];
};

bool sameRecords(std::span<const Record> a, std::span<const Record> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Record& x, const Record& y) {
        return x.find == y.find && x.replacement == y.replacement;
    });
}

std::string notCombined(const std::string& dictionary, Audience audience) {
    return messageText(Message::wordListNotCombined, audience, {{"file", dictionary}});
}

std::string unreadable(const FileError& error, Audience audience) {
    return messageText(
        Message::wordListUnreadable, audience,
        {{"file", utf8FromPath(error.path())}, {"reason", fileProblemText(error, audience)}});
}

}  // namespace

std::string describeWordProblem(WordProblem problem, Audience audience) {
    switch (problem) {
        case WordProblem::noTab:
            return messageText(Message::wordNoTab, audience);
        case WordProblem::emptySide:
            return messageText(Message::wordEmptySide, audience);
        case WordProblem::tabInSide:
            return messageText(Message::wordTabInSide, audience);
        case WordProblem::lineBreak:
            return messageText(Message::wordLineBreak, audience);
        case WordProblem::controlCharacter:
            return messageText(Message::wordControlCharacter, audience);
        case WordProblem::notUtf8:
            return messageText(Message::wordNotUtf8, audience);
        case WordProblem::oneLetter:
            return messageText(Message::wordOneLetter, audience);
        case WordProblem::tooLong:
            return messageText(Message::wordTooLong, audience,
                               {{"limit", std::to_string(kWordSideLimit)}});
        case WordProblem::notCp1252:
            return messageText(Message::wordNotCp1252, audience);
        case WordProblem::notWordStart:
            return messageText(Message::wordNotWordStart, audience);
    }
    return {};
}

std::string describeWordListProblem(const WordListProblem& problem, Audience audience) {
    return messageText(Message::wordListLineSkipped, audience,
                       {{"file", kWordListFileName},
                        {"line", std::to_string(problem.line)},
                        {"problem", describeWordProblem(problem.problem, audience)}});
}

RecordSupplement userWordsSupplement(std::filesystem::path file, Audience audience) {
    auto cache = std::make_shared<Cache>();
    return [file = std::move(file), audience, cache](const Direction& direction,
                                                     std::vector<Record>& records) {
        std::string bytes;
        try {
            // Missing only when the system says so; a name it cannot resolve is read, and fails.
            if (nameTaken(file)) {
                bytes = readWholeFile(file, kWordListByteLimit);
            }
        } catch (const FileError& error) {
            return std::vector<std::string>{unreadable(error, audience)};
        }
        if (!cache->valid || cache->bytes != bytes) {
            const WordList list = WordList::parse(bytes);
            *cache = Cache{};
            cache->valid = true;
            cache->bytes = std::move(bytes);
            cache->entries = list.entries();
            cache->lines = list.entryLines();
            for (const WordListProblem& problem : list.problems()) {
                cache->notices.push_back(describeWordListProblem(problem, audience));
            }
        }
        std::vector<std::string> notices = cache->notices;
        if (cache->entries.empty()) {
            return notices;
        }
        const std::optional<CompiledShape> shape = findCompiledShape(records);
        if (!shape) {
            notices.push_back(notCombined(std::string(direction.dictionaryFile), audience));
            return notices;
        }
        const bool fromIndonesian = isIndonesianToLampung(direction.flag);
        const std::span<const Record> cutting(records.data() + shape->cuttingBegin,
                                              shape->wordsBegin - shape->cuttingBegin);
        Cache::Made& made = cache->made[fromIndonesian ? 0 : 1];
        if (!made.valid || !sameRecords(made.cutting, cutting)) {
            made.cutting.assign(cutting.begin(), cutting.end());
            made.records = userWordRecords(
                cache->entries, fromIndonesian ? WordSide::indonesian : WordSide::lampung, cutting,
                cache->lines);
            made.valid = true;
        }
        records = combineRecords(std::move(records), *shape, made.records);
        return notices;
    };
}

}  // namespace tarvo
