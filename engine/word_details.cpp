#include "engine/word_details.h"

#include <algorithm>

#include "core/file_io.h"
#include "engine/tab_file.h"
#include "engine/word_marks.h"

namespace tarvo {
namespace {

constexpr std::size_t kFields = 5;

std::optional<WordDetails> parseEntry(std::string_view line) {
    const std::vector<std::string_view> fields = splitAt(line, '\t');
    if (fields.size() != kFields) {
        return std::nullopt;
    }
    for (std::string_view field : fields) {
        if (holdsControlCharacter(field)) {
            return std::nullopt;
        }
    }
    const std::string_view direction = fields[2];
    if (fields[0].empty() || fields[1].empty() || direction.size() != 1 ||
        direction.find_first_of("=<>") != 0) {
        return std::nullopt;
    }
    WordDetails details;
    details.indonesian = std::string(fields[0]);
    details.lampung = std::string(fields[1]);
    details.direction = direction[0];
    if (!fields[3].empty()) {
        for (std::string_view variant : splitAt(fields[3], ',')) {
            variant = trimBlanks(variant);
            if (variant.empty()) {
                return std::nullopt;
            }
            details.variants.emplace_back(variant);
        }
    }
    details.note = std::string(fields[4]);
    return details;
}

bool sameWord(std::string_view written, const std::string& lowerWord) {
    return lowerCase(written) == lowerWord;
}

bool writtenOn(const WordDetails& details, WordSide side, const std::string& lowerWord) {
    if (side == WordSide::indonesian) {
        return sameWord(details.indonesian, lowerWord);
    }
    return sameWord(details.lampung, lowerWord) ||
           std::any_of(details.variants.begin(), details.variants.end(),
                       [&](const std::string& variant) { return sameWord(variant, lowerWord); });
}

}  // namespace

std::optional<WordDetailsTable> WordDetailsTable::parse(std::string_view bytes) {
    const std::optional<std::vector<std::string_view>> lines =
        framedLines(bytes, kWordDetailsSignature);
    if (!lines) {
        return std::nullopt;
    }
    WordDetailsTable table;
    table.shipped_.reserve(lines->size());
    for (const std::string_view line : *lines) {
        std::optional<WordDetails> details = parseEntry(line);
        if (!details) {
            return std::nullopt;
        }
        table.shipped_.push_back(std::move(*details));
    }
    return table;
}

void WordDetailsTable::addUserEntries(std::span<const WordEntry> entries) {
    for (const WordEntry& entry : entries) {
        WordDetails details;
        details.indonesian = entry.indonesian;
        details.lampung = entry.lampung;
        details.userEntry = true;
        user_.push_back(std::move(details));
    }
}

std::vector<WordDetails> WordDetailsTable::find(std::string_view word, WordSide side,
                                                std::size_t limit) const {
    std::vector<WordDetails> found;
    if (word.empty()) {
        return found;
    }
    const std::string lowerWord = lowerCase(word);
    for (const std::vector<WordDetails>* entries : {&user_, &shipped_}) {
        for (const WordDetails& details : *entries) {
            if (found.size() >= limit) {
                return found;
            }
            if (writtenOn(details, side, lowerWord)) {
                found.push_back(details);
            }
        }
    }
    return found;
}

std::optional<WordDetailsTable> loadWordDetails(const std::filesystem::path& path) {
    try {
        return WordDetailsTable::parse(readWholeFile(path, kWordDetailsByteLimit));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace tarvo
