#include "engine/word_list.h"

#include <algorithm>
#include <system_error>

#include "core/cp1252.h"
#include "core/utf8.h"
#include "engine/word_marks.h"

namespace tarvo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

const std::string& sideOf(const WordEntry& entry, WordSide side) {
    return side == WordSide::indonesian ? entry.indonesian : entry.lampung;
}

bool sameWord(std::string_view a, std::string_view b) {
    return lowerCase(a) == lowerCase(b);
}

std::optional<WordProblem> checkLine(std::string_view text, WordEntry& entry) {
    if (firstInvalidUtf8(text)) {
        return WordProblem::notUtf8;
    }
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) {
        return WordProblem::noTab;
    }
    const std::string_view left = trimBlanks(text.substr(0, tab));
    const std::string_view right = trimBlanks(text.substr(tab + 1));
    if (left.empty() || right.empty()) {
        return WordProblem::emptySide;
    }
    for (std::string_view side : {left, right}) {
        if (std::optional<WordProblem> problem = checkWordSide(side)) {
            return problem;
        }
    }
    entry = {std::string(left), std::string(right)};
    return std::nullopt;
}

}  // namespace

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<WordProblem> checkWordSide(std::string_view side, std::string* unencodable) {
    if (side.empty()) {
        return WordProblem::emptySide;
    }
    if (firstInvalidUtf8(side)) {
        return WordProblem::notUtf8;
    }
    std::size_t characters = 0;
    char32_t first = 0;
    for (std::size_t pos = 0; pos < side.size(); ++characters) {
        const char32_t c = nextCodePoint(side, pos);
        if (characters == 0) {
            first = c;
        }
        if (c == U'\t') {
            return WordProblem::tabInSide;
        }
        if (c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029) {
            return WordProblem::lineBreak;
        }
        if (isControl(c)) {
            return WordProblem::controlCharacter;
        }
    }
    const Cp1252Encoding encoded = encodeCp1252(side);
    if (!encoded.complete()) {
        if (unencodable) {
            *unencodable = describeCharacters(encoded.unencodable);
        }
        return WordProblem::notCp1252;
    }
    if (characters == 1) {
        return WordProblem::oneLetter;
    }
    if (characters > kWordSideLimit) {
        return WordProblem::tooLong;
    }
    if (!isWordCharacter(first)) {
        return WordProblem::notWordStart;
    }
    return std::nullopt;
}

WordList WordList::parse(std::string_view bytes) {
    WordList list;
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
        list.byteOrderMark_ = true;
    }
    std::size_t number = 0;
    while (!bytes.empty()) {
        ++number;
        // CR LF, a lone LF and a lone CR each end a line, as in the dictionaries and settings.
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view text = bytes.substr(0, end);
        std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end != std::string_view::npos && bytes[end] == '\r' && next < bytes.size() &&
            bytes[next] == '\n') {
            ++next;
        }
        bytes.remove_prefix(next);
        Line line{std::string(text), std::nullopt};
        if (!trimBlanks(text).empty() && !text.starts_with('#')) {
            WordEntry entry;
            if (std::optional<WordProblem> problem = checkLine(text, entry)) {
                list.problems_.push_back({number, *problem});
            } else {
                line.entry = std::move(entry);
            }
        }
        list.lines_.push_back(std::move(line));
    }
    return list;
}

std::string WordList::format() const {
    std::string out;
    // Reading drops one mark at the start, so a first line that begins with a mark of its own
    // needs one in front of it to come back.
    if (byteOrderMark_ || (!lines_.empty() && lines_.front().text.starts_with(kByteOrderMark))) {
        out += kByteOrderMark;
    }
    for (const Line& line : lines_) {
        out += line.text;
        out += '\n';
    }
    return out;
}

std::vector<WordEntry> WordList::entries() const {
    std::vector<WordEntry> out;
    for (const Line& line : lines_) {
        if (line.entry) {
            out.push_back(*line.entry);
        }
    }
    return out;
}

std::vector<std::size_t> WordList::entryLines() const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].entry) {
            out.push_back(i + 1);
        }
    }
    return out;
}

std::size_t WordList::size() const {
    std::size_t count = 0;
    for (const Line& line : lines_) {
        count += line.entry ? 1 : 0;
    }
    return count;
}

std::optional<WordEntry> WordList::find(std::string_view word, WordSide side) const {
    for (const Line& line : lines_) {
        if (line.entry && sameWord(sideOf(*line.entry, side), word)) {
            return line.entry;
        }
    }
    return std::nullopt;
}

void WordList::put(const WordEntry& entry, WordSide side) {
    Line fresh{entry.indonesian + '\t' + entry.lampung, entry};
    for (Line& line : lines_) {
        if (line.entry && sameWord(sideOf(*line.entry, side), sideOf(entry, side))) {
            line = std::move(fresh);
            return;
        }
    }
    lines_.push_back(std::move(fresh));
}

bool WordList::remove(std::string_view word, WordSide side) {
    return std::erase_if(lines_, [&](const Line& line) {
               return line.entry && sameWord(sideOf(*line.entry, side), word);
           }) > 0;
}

bool WordList::contains(const WordEntry& entry) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.entry == entry; });
}

bool WordList::replaceEntry(const WordEntry& old, const WordEntry& fresh) {
    for (Line& line : lines_) {
        if (line.entry == old) {
            line = Line{fresh.indonesian + '\t' + fresh.lampung, fresh};
            return true;
        }
    }
    return false;
}

bool WordList::removeEntry(const WordEntry& entry) {
    return std::erase_if(lines_, [&](const Line& line) { return line.entry == entry; }) > 0;
}

}  // namespace tarvo
