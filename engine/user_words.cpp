#include "engine/user_words.h"

#include <memory>

#include "core/file_io.h"
#include "core/utf8_path.h"
#include "engine/messages.h"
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

std::string notCombined(const std::string& dictionary, MessageLanguage language) {
    if (language == MessageLanguage::indonesian) {
        return "Kamus saya tidak dipakai: " + dictionary + " tidak tersusun seperti kamus bawaan";
    }
    return "your word list is not applied: " + dictionary +
           " is not laid out like the shipped dictionaries";
}

std::string unreadable(const FileError& error, MessageLanguage language) {
    if (language == MessageLanguage::indonesian) {
        return "Kamus saya tidak dapat dibaca: " + utf8FromPath(error.path()) + ": " +
               fileProblemText(error, Audience::window);
    }
    return "cannot read your word list " + utf8FromPath(error.path()) + ": " + error.reason();
}

}  // namespace

std::string describeWordProblem(WordProblem problem, MessageLanguage language) {
    const bool id = language == MessageLanguage::indonesian;
    switch (problem) {
        case WordProblem::noTab:
            return id ? "tidak ada tab di antara kata dan terjemahannya"
                      : "no tab between the word and its translation";
        case WordProblem::emptySide:
            return id ? "kata atau terjemahannya kosong" : "the word or its translation is empty";
        case WordProblem::tabInSide:
            return id ? "ada lebih dari satu tab" : "more than one tab";
        case WordProblem::lineBreak:
            return id ? "kata atau terjemahannya memuat baris baru"
                      : "the word or its translation holds a line break";
        case WordProblem::controlCharacter:
            return id ? "kata atau terjemahannya memuat karakter kendali"
                      : "the word or its translation holds a control character";
        case WordProblem::notUtf8:
            return id ? "baris ini bukan teks UTF-8" : "the line is not UTF-8 text";
        case WordProblem::oneLetter:
            return id ? "kata atau terjemahannya hanya satu huruf"
                      : "the word or its translation is a single character";
        case WordProblem::tooLong:
            return id ? "kata atau terjemahannya lebih dari 100 karakter"
                      : "the word or its translation is longer than 100 characters";
        case WordProblem::notCp1252:
            return id ? "kata atau terjemahannya memuat huruf yang tidak dapat disimpan di kamus "
                        "(Windows-1252)"
                      : "the word or its translation holds a character Windows-1252 cannot hold";
        case WordProblem::notWordStart:
            return id ? "kata atau terjemahannya tidak diawali huruf atau angka"
                      : "the word or its translation does not start with a letter or digit";
    }
    return {};
}

std::string describeWordListProblem(const WordListProblem& problem, MessageLanguage language) {
    const std::string where = std::string(kWordListFileName) +
                              (language == MessageLanguage::indonesian ? " baris " : " line ") +
                              std::to_string(problem.line) + ": ";
    return where + describeWordProblem(problem.problem, language) +
           (language == MessageLanguage::indonesian ? "; baris ini dilewati"
                                                    : "; the line is skipped");
}

RecordSupplement userWordsSupplement(std::filesystem::path file, MessageLanguage language) {
    auto cache = std::make_shared<Cache>();
    return [file = std::move(file), language, cache](const Direction& direction,
                                                     std::vector<Record>& records) {
        std::string bytes;
        try {
            // Missing only when the system says so; a name it cannot resolve is read, and fails.
            std::error_code error;
            if (std::filesystem::symlink_status(file, error).type() !=
                std::filesystem::file_type::not_found) {
                bytes = readWholeFile(file, kWordListByteLimit);
            }
        } catch (const FileError& error) {
            return std::vector<std::string>{unreadable(error, language)};
        }
        if (!cache->valid || cache->bytes != bytes) {
            const WordList list = WordList::parse(bytes);
            *cache = Cache{};
            cache->valid = true;
            cache->bytes = std::move(bytes);
            cache->entries = list.entries();
            cache->lines = list.entryLines();
            for (const WordListProblem& problem : list.problems()) {
                cache->notices.push_back(describeWordListProblem(problem, language));
            }
        }
        std::vector<std::string> notices = cache->notices;
        if (cache->entries.empty()) {
            return notices;
        }
        const std::optional<CompiledShape> shape = findCompiledShape(records);
        if (!shape) {
            notices.push_back(notCombined(std::string(direction.dictionaryFile), language));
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
