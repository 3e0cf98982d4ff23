#include "engine/substitution.h"

#include <algorithm>
#include <limits>

#include "engine/fast_substitution.h"

namespace tarvo {
namespace {

constexpr std::size_t kNoRoom = std::numeric_limits<std::size_t>::max();

std::size_t countMatches(std::string_view text, std::string_view find) {
    std::size_t count = 0;
    std::size_t pos = text.find(find);
    while (pos != std::string_view::npos) {
        ++count;
        pos = text.find(find, pos + find.size());
    }
    return count;
}

}  // namespace

std::size_t textLimitFor(std::size_t inputBytes) {
    constexpr std::size_t kFloor = std::size_t{16} << 20;
    if (inputBytes > std::numeric_limits<std::size_t>::max() / 64) {
        return std::numeric_limits<std::size_t>::max();
    }
    return std::max(kFloor, inputBytes * 64);
}

std::size_t replaceAll(std::string& text, std::string_view find, std::string_view replacement,
                       std::size_t limitBytes) {
    if (find.empty()) {
        return 0;
    }
    std::size_t count = countMatches(text, find);
    if (count == 0) {
        return 0;
    }
    if (replacement.size() > find.size()) {
        std::size_t growth = replacement.size() - find.size();
        if (growth > (limitBytes - std::min(limitBytes, text.size())) / count) {
            return kNoRoom;
        }
    }
    std::string out;
    out.reserve(text.size() - count * find.size() + count * replacement.size());
    std::size_t from = 0;
    std::size_t pos = text.find(find);
    while (pos != std::string::npos) {
        out.append(text, from, pos - from);
        out.append(replacement);
        from = pos + find.size();
        pos = text.find(find, from);
    }
    out.append(text, from, std::string::npos);
    text.swap(out);
    return count;
}

Substitution substituteReference(std::string_view text, std::span<const Record> records,
                                 std::size_t limitBytes) {
    Substitution result;
    result.text = std::string(text);
    for (const Record& record : records) {
        std::size_t count = replaceAll(result.text, record.find, record.replacement, limitBytes);
        if (count == kNoRoom) {
            result.stoppedAtLine = record.line;
            result.stoppedIn = record.source;
            break;
        }
        if (count > 0 && record.find != record.replacement) {
            result.hits.push_back(
                {record.line, record.find, record.replacement, count, record.source});
        }
    }
    return result;
}

Substitution substitute(std::string_view text, std::span<const Record> records) {
    const std::size_t limit = textLimitFor(text.size());
    if (preferIndexed(text.size(), records)) {
        return substituteIndexed(text, records, limit);
    }
    return substituteFiltered(text, records, limit);
}

}  // namespace tarvo
