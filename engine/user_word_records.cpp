#include "engine/user_word_records.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/utf8.h"
#include "engine/substitution.h"
#include "engine/word_marks.h"

namespace tarvo {
namespace {

bool hasMark(std::string_view text) {
    return text.find_first_of(std::string_view("\x01\x02\x03", 3)) != std::string_view::npos;
}

bool isWordRecord(const Record& record) {
    return record.find.size() > 1 && record.find.front() == kMarkStart &&
           !hasMark(record.replacement);
}

std::string applyRecords(std::string text, std::span<const Record> records) {
    for (const Record& record : records) {
        replaceAll(text, record.find, record.replacement, textLimitFor(text.size()));
    }
    return text;
}

struct OrderKey {
    std::size_t tokens;
    std::size_t characters;
    std::string_view find;
};

OrderKey orderKey(const Record& record) {
    return {
        static_cast<std::size_t>(std::count(record.find.begin(), record.find.end(), kMarkStart)),
        countCodePoints(record.find), record.find};
}

bool keyBefore(const OrderKey& x, const OrderKey& y) {
    if (x.tokens != y.tokens) {
        return x.tokens > y.tokens;
    }
    if (x.characters != y.characters) {
        return x.characters > y.characters;
    }
    // UTF-8 bytes sort as their code points do.
    return x.find < y.find;
}

}  // namespace

bool wordRecordBefore(const Record& a, const Record& b) {
    return keyBefore(orderKey(a), orderKey(b));
}

std::optional<CompiledShape> findCompiledShape(std::span<const Record> records) {
    const std::string bracketingEnd{kMarkEnd, kMarkStart};
    const std::string closingStart{kMarkStart};
    CompiledShape shape;
    std::size_t i = 0;
    while (i < records.size() &&
           !(records[i].find == bracketingEnd && records[i].replacement.empty())) {
        ++i;
    }
    if (i == records.size()) {
        return std::nullopt;
    }
    shape.cuttingBegin = ++i;
    while (i < records.size() && !isWordRecord(records[i]) && records[i].find != closingStart) {
        ++i;
    }
    shape.wordsBegin = i;
    while (i < records.size() && isWordRecord(records[i])) {
        ++i;
    }
    shape.wordsEnd = i;
    // Records that put cut suffixes back may stand between the words and the closing.
    while (i < records.size() && records[i].find != closingStart) {
        ++i;
    }
    if (i == records.size()) {
        return std::nullopt;
    }
    return shape;
}

std::vector<Record> userWordRecords(std::span<const WordEntry> entries, WordSide from,
                                    std::span<const Record> cutting,
                                    std::span<const std::size_t> lines) {
    std::vector<Record> records;
    records.reserve(entries.size() * 4);
    std::unordered_set<std::string> finds;
    finds.reserve(entries.size() * 4);
    std::size_t line = 0;
    auto add = [&](std::string find, const std::string& replacement) {
        if (finds.insert(find).second) {
            Record record;
            record.line = line;
            record.find = std::move(find);
            record.replacement = replacement;
            record.source = RecordSource::userWords;
            records.push_back(std::move(record));
        }
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const WordEntry& entry = entries[i];
        line = i < lines.size() ? lines[i] : 0;
        const bool fromIndonesian = from == WordSide::indonesian;
        const std::string key = lowerCase(fromIndonesian ? entry.indonesian : entry.lampung);
        const std::string& value = fromIndonesian ? entry.lampung : entry.indonesian;
        const std::string upperValue = upperReplacement(value);
        for (const auto& [find, replacement] :
             {std::pair{lowerFind(key), &value}, std::pair{upperFind(key), &upperValue}}) {
            std::string cut = applyRecords(find, cutting);
            if (cut != find) {
                add(std::move(cut), *replacement);
            }
            add(find, *replacement);
        }
    }
    // Each record's order key is worked out once: a list of thousands sorts in a moment.
    std::vector<std::pair<OrderKey, std::size_t>> order;
    order.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        order.emplace_back(orderKey(records[i]), i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return keyBefore(a.first, b.first); });
    std::vector<Record> sorted;
    sorted.reserve(records.size());
    for (const auto& [key, index] : order) {
        sorted.push_back(std::move(records[index]));
    }
    return sorted;
}

std::vector<Record> combineRecords(std::vector<Record> shipped, const CompiledShape& shape,
                                   std::span<const Record> user) {
    std::unordered_set<std::string_view> userFinds;
    for (const Record& record : user) {
        userFinds.insert(record.find);
    }
    std::vector<Record> out;
    out.reserve(shipped.size() + user.size());
    out.insert(out.end(), std::make_move_iterator(shipped.begin()),
               std::make_move_iterator(shipped.begin() + std::ptrdiff_t(shape.wordsBegin)));
    std::size_t u = 0;
    std::optional<OrderKey> userKey;
    for (std::size_t s = shape.wordsBegin; s < shape.wordsEnd; ++s) {
        if (userFinds.contains(shipped[s].find)) {
            continue;
        }
        const OrderKey shippedKey = orderKey(shipped[s]);
        while (u < user.size()) {
            if (!userKey) {
                userKey = orderKey(user[u]);
            }
            if (keyBefore(shippedKey, *userKey)) {
                break;
            }
            out.push_back(user[u++]);
            userKey.reset();
        }
        out.push_back(std::move(shipped[s]));
    }
    out.insert(out.end(), user.begin() + std::ptrdiff_t(u), user.end());
    out.insert(out.end(), std::make_move_iterator(shipped.begin() + std::ptrdiff_t(shape.wordsEnd)),
               std::make_move_iterator(shipped.end()));
    return out;
}

}  // namespace tarvo
