#include "engine/unknown_words.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/fast_substitution.h"

namespace tarvo {
namespace {

// The mark that starts every word record of the compiled files (kMarkStart in word_marks.h, whose
// own isWordCharacter would clash with the one below), and the one that ends it.
constexpr char kWordMark = '\x01';
constexpr char kWordEndMark = '\x02';
// The compiled files cut a suffix (-lah, -no) or a prefix written joined (di-) off a word and
// leave a code in its place: the mark, one count mark per cut, the mark again.
constexpr char kSuffixCodeMark = '\x05';
constexpr char kJoinedCodeMark = '\x07';

bool isControl(unsigned char byte) {
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
}

bool holdsControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return isControl(static_cast<unsigned char>(c)); });
}

// Each code's letters, read from the records that put them back in front of a stem no record
// knew (END code -> END -lah, code START -> START di): the same files say what a code stands for,
// so a phrase whose find holds one (u, code of -lah, bak for ulah bak) is looked for as written.
using CutCodes = std::unordered_map<std::string, std::string>;

bool isCode(std::string_view text, char mark) {
    return text.size() >= 3 && text.front() == mark && text.back() == mark &&
           std::all_of(text.begin() + 1, text.end() - 1, [](char c) { return c == '\x06'; });
}

CutCodes cutCodesOf(std::span<const Record> records) {
    CutCodes codes;
    for (const Record& record : records) {
        const std::string_view find = record.find;
        const std::string_view replacement = record.replacement;
        if (find.size() < 4 || replacement.size() < 2) {
            continue;
        }
        if (find.front() == kWordEndMark && replacement.front() == kWordEndMark &&
            isCode(find.substr(1), kSuffixCodeMark) && !holdsControl(replacement.substr(1))) {
            codes.emplace(find.substr(1), replacement.substr(1));
        } else if (find.back() == kWordMark && replacement.front() == kWordMark &&
                   isCode(find.substr(0, find.size() - 1), kJoinedCodeMark) &&
                   !holdsControl(replacement.substr(1))) {
            codes.emplace(find.substr(0, find.size() - 1), replacement.substr(1));
        }
    }
    return codes;
}

// The code point at `at` and its length in bytes; malformed UTF-8 counts as one byte that is
// no letter.
char32_t codePointAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t need = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (need == 0 || at + need > text.size()) {
        length = 1;
        return 0xFFFD;
    }
    char32_t value = need == 1 ? lead : lead & (0x7F >> need);
    for (std::size_t i = 1; i < need; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    length = need;
    return value;
}

// Letters and digits: ASCII, the Latin letters of Windows-1252 and beyond (not × and ÷), and
// the other alphabets up to the general punctuation block.
bool isWordCharacter(char32_t c) {
    if (c < 0x80) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    if (c == 0xD7 || c == 0xF7) {
        return false;
    }
    return (c >= 0xC0 && c <= 0x24F) || (c >= 0x370 && c < 0x2000);
}

}  // namespace

bool holdsLetter(std::string_view word) {
    for (std::size_t at = 0; at < word.size();) {
        std::size_t length = 0;
        const char32_t c = codePointAt(word, at, length);
        if (isWordCharacter(c) && !(c >= '0' && c <= '9')) {
            return true;
        }
        at += length;
    }
    return false;
}

namespace {

bool isApostrophe(char32_t c) {
    return c == '\'' || c == 0x2019;
}

// Lower case for ASCII and the Latin-1 capitals, which keeps every byte offset: enough to
// compare a text with the lower-case words of a dictionary.
std::string foldCase(std::string_view text) {
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        auto& c = reinterpret_cast<unsigned char&>(folded[i]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c + 0x20);
        } else if (c == 0xC3 && i + 1 < folded.size()) {
            auto& next = reinterpret_cast<unsigned char&>(folded[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                next = static_cast<unsigned char>(next + 0x20);
            }
            ++i;
        }
    }
    return folded;
}

// The text a marked find stands for: the marks dropped, a cut's code read as its letters, a
// letter behind the capital mark (0x03) in upper case, as the compiled dictionaries write UPPER
// CASE words.
std::string unmarked(std::string_view find, const CutCodes& codes) {
    constexpr unsigned char kCapital = 0x03;
    std::string plain;
    bool capital = false;
    for (std::size_t i = 0; i < find.size(); ++i) {
        const auto c = static_cast<unsigned char>(find[i]);
        if (c == kSuffixCodeMark || c == kJoinedCodeMark) {
            const std::size_t close = find.find(static_cast<char>(c), i + 1);
            if (close != std::string_view::npos) {
                const auto code = codes.find(std::string(find.substr(i, close - i + 1)));
                if (code != codes.end()) {
                    plain += code->second;
                    i = close;
                    capital = false;
                    continue;
                }
            }
        }
        if (isControl(c)) {
            capital = c == kCapital;
            continue;
        }
        if (capital && c >= 'a' && c <= 'z') {
            plain += static_cast<char>(c - 0x20);
        } else if (capital && c == 0xC3 && i + 1 < find.size()) {
            const auto next = static_cast<unsigned char>(find[i + 1]);
            plain += find[i];
            plain += static_cast<char>(next >= 0xA0 && next <= 0xBE && next != 0xB7 ? next - 0x20
                                                                                    : next);
            ++i;
        } else {
            plain += static_cast<char>(c);
        }
        capital = false;
    }
    return plain;
}

bool translatesAlone(std::string_view word, PreparedRecords& records) {
    const Substitution probe = records.substitute(word);
    return std::any_of(probe.hits.begin(), probe.hits.end(), [](const RecordHit& hit) {
        return !isMarkingRecord(hit.find, hit.replacement);
    });
}

}  // namespace

std::vector<TextWord> wordsOf(std::string_view text) {
    std::vector<TextWord> words;
    std::size_t at = 0;
    bool inWord = false;
    TextWord current;
    while (at < text.size()) {
        std::size_t length = 0;
        const char32_t c = codePointAt(text, at, length);
        if (isWordCharacter(c)) {
            if (!inWord) {
                current = {at, 0};
                inWord = true;
            }
            current.length = at + length - current.offset;
        } else if (inWord && isApostrophe(c) && at + length < text.size()) {
            std::size_t nextLength = 0;
            if (!isWordCharacter(codePointAt(text, at + length, nextLength))) {
                words.push_back(current);
                inWord = false;
            }
        } else if (inWord) {
            words.push_back(current);
            inWord = false;
        }
        at += length;
    }
    if (inWord) {
        words.push_back(current);
    }
    return words;
}

bool isMarkingRecord(std::string_view find, std::string_view replacement) {
    if (holdsControl(replacement)) {
        return true;
    }
    if (!holdsControl(find)) {
        return false;
    }
    std::size_t characters = 0;
    for (std::size_t at = 0; at < find.size();) {
        std::size_t length = 0;
        codePointAt(find, at, length);
        if (!isControl(static_cast<unsigned char>(find[at]))) {
            ++characters;
        }
        at += length;
    }
    // A word record of the compiled files starts with the word mark. Its word may be searched in
    // its cut form, where a suffix left one letter of it (ino is i and -no): still a word.
    if (find.front() == kWordMark && characters > 0) {
        return false;
    }
    return characters < 2;
}

std::vector<UnknownWord> findUnknownWords(std::string_view text, std::span<const Record> records,
                                          std::span<const RecordHit> passHits) {
    const std::vector<TextWord> words = wordsOf(text);
    std::vector<bool> known(words.size(), false);

    // Where a word or phrase record of the pass stands in the text, whole words only.
    const std::string folded = foldCase(text);
    const std::string exact(text);
    const CutCodes codes = cutCodesOf(records);
    // The word that starts at `offset`, by its index; words are in text order.
    auto wordAt = [&words](std::size_t offset) -> std::optional<std::size_t> {
        const auto found =
            std::lower_bound(words.begin(), words.end(), offset,
                             [](const TextWord& word, std::size_t at) { return word.offset < at; });
        if (found == words.end() || found->offset != offset) {
            return std::nullopt;
        }
        return std::size_t(found - words.begin());
    };
    for (const RecordHit& hit : passHits) {
        if (isMarkingRecord(hit.find, hit.replacement)) {
            continue;
        }
        // A plain find matches exactly as it is written. A marked one stands for its unmarked
        // text, whose first letter may also be a capital (its mark stands before the find).
        const bool marked = holdsControl(hit.find);
        const std::string plain = marked ? unmarked(hit.find, codes) : hit.find;
        if (plain.empty()) {
            continue;
        }
        const std::string foldedPlain = foldCase(plain);
        std::size_t firstLength = 0;
        codePointAt(plain, 0, firstLength);
        for (std::size_t at = folded.find(foldedPlain); at != std::string::npos;
             at = folded.find(foldedPlain, at + 1)) {
            const std::size_t from = marked ? firstLength : 0;
            if (exact.compare(at + from, plain.size() - from, plain, from) != 0) {
                continue;
            }
            const std::optional<std::size_t> first = wordAt(at);
            if (!first) {
                continue;
            }
            const std::size_t end = at + plain.size();
            std::size_t last = *first;
            while (last + 1 < words.size() && words[last + 1].offset < end) {
                ++last;
            }
            if (words[last].offset + words[last].length > end) {
                continue;  // the phrase ends inside a longer word
            }
            for (std::size_t i = *first; i <= last; ++i) {
                known[i] = true;
            }
        }
    }

    // A long text of words no record knows asks this of each of them: the records are prepared
    // once for all those short texts.
    PreparedRecords prepared(records);
    std::unordered_map<std::string, bool> translated;
    std::vector<UnknownWord> unknown;
    std::unordered_map<std::string, std::size_t> slot;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view written = text.substr(words[i].offset, words[i].length);
        if (known[i] || !holdsLetter(written)) {
            continue;
        }
        std::string word(written);
        auto probe = translated.find(word);
        if (probe == translated.end()) {
            probe = translated.emplace(word, translatesAlone(word, prepared)).first;
        }
        if (probe->second) {
            continue;
        }
        auto [entry, added] = slot.emplace(word, unknown.size());
        if (added) {
            unknown.push_back({std::move(word), {}});
        }
        unknown[entry->second].offsets.push_back(words[i].offset);
    }
    std::stable_sort(
        unknown.begin(), unknown.end(),
        [](const UnknownWord& a, const UnknownWord& b) { return a.count() > b.count(); });
    return unknown;
}

}  // namespace tarvo
