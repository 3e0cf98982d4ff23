#include "engine/dictionary.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/cp1252.h"
#include "engine/find_text.h"
#include "engine/record_reader.h"

namespace tarvo {

namespace {

enum class Keep { everyRecord, recordsThatCanChange };

Dictionary readRecords(std::string_view utf8, Keep keep) {
    Dictionary dictionary;
    if (keep == Keep::everyRecord) {
        // Records usually stand one to a line; reserving for that spares the copies of growing.
        dictionary.records.reserve(
            static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '\n')) + 1);
    }
    RecordReader reader(utf8);
    while (std::optional<RecordReader::Pair> pair = reader.next()) {
        Record record;
        record.line = pair->find.line;
        // A quoted find is its field's text as it stands: taken over, not copied.
        record.find = pair->find.quoted ? std::move(pair->find.value) : findText(pair->find);
        if (keep == Keep::recordsThatCanChange &&
            (record.find.empty() || record.find == pair->replacement.value)) {
            continue;
        }
        record.replacement = std::move(pair->replacement.value);
        dictionary.records.push_back(std::move(record));
    }
    if (const auto& leftover = reader.leftover()) {
        // The records before it are whole and usable.
        dictionary.endsInsideRecord = true;
        dictionary.leftoverLine = leftover->line;
    }
    return dictionary;
}

}  // namespace

Dictionary parseDictionaryText(std::string_view utf8) {
    return readRecords(utf8, Keep::everyRecord);
}

Dictionary parseDictionary(std::string_view fileBytes) {
    return parseDictionaryText(decodeCp1252(fileBytes));
}

Dictionary parseDictionaryForTranslation(std::string_view fileBytes) {
    return readRecords(decodeCp1252(fileBytes), Keep::recordsThatCanChange);
}

}  // namespace tarvo
