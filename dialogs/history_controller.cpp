#include "dialogs/history_controller.h"

#include "core/utf8.h"
#include "messages/messages.h"

namespace tarvo {
namespace {

constexpr std::size_t kRowUnits = 80;
constexpr std::size_t kToolTipUnits = 500;
constexpr char32_t kEllipsis = 0x2026;

// The lengths are counted as the window always counted them, in UTF-16 units: a character
// outside the Basic Multilingual Plane takes two, and is never cut in half.
std::size_t unitsOf(char32_t c) {
    return c >= 0x10000 ? 2 : 1;
}

// The characters of `utf8` with every line end (CR LF, CR or LF) made `lineBreak`.
std::u32string withLineBreaks(const std::string& utf8, char32_t lineBreak) {
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, pos);
        if (c == U'\r' && pos < utf8.size() && utf8[pos] == '\n') {
            ++pos;
        }
        text.push_back(c == U'\r' || c == U'\n' ? lineBreak : c);
    }
    return text;
}

std::size_t unitsOf(const std::u32string& text) {
    std::size_t units = 0;
    for (char32_t c : text) {
        units += unitsOf(c);
    }
    return units;
}

// The longest beginning of `text` that takes at most `units`, as UTF-8.
std::string startOf(const std::u32string& text, std::size_t units) {
    std::string out;
    std::size_t used = 0;
    for (char32_t c : text) {
        if (used + unitsOf(c) > units) {
            break;
        }
        used += unitsOf(c);
        appendUtf8(out, c);
    }
    return out;
}

std::string asUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        appendUtf8(out, c);
    }
    return out;
}

// A count as the window writes numbers: its thousands set apart by points.
std::string grouped(std::size_t number) {
    const std::string digits = std::to_string(number);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out.push_back('.');
        }
        out.push_back(digits[i]);
    }
    return out;
}

std::string directionName(const std::string& flag) {
    return flag == "0" ? "Indonesia-Lampung" : "Lampung-Indonesia";
}

}  // namespace

std::string historyRowText(const std::string& utf8) {
    std::u32string text = withLineBreaks(utf8, U' ');
    // A byte order mark at the start is no character of a row.
    if (!text.empty() && text.front() == 0xFEFF) {
        text.erase(0, 1);
    }
    if (unitsOf(text) <= kRowUnits) {
        return asUtf8(text);
    }
    std::string row = startOf(text, kRowUnits);
    appendUtf8(row, kEllipsis);
    return row;
}

std::string historyToolTip(const std::string& utf8) {
    const std::u32string text = withLineBreaks(utf8, U'\n');
    if (unitsOf(text) <= kToolTipUnits) {
        return asUtf8(text);
    }
    std::string tip = startOf(text, kToolTipUnits);
    appendUtf8(tip, kEllipsis);
    const std::string characters = grouped(text.size());
    return tip + "\n\n" +
           messageText(Message::historyTextLength, Audience::window, {{"characters", characters}});
}

HistoryController::HistoryController(HistoryView& view, const History& history,
                                     std::function<void(const HistoryEntry&)> use)
    : view_(view), history_(&history), use_(std::move(use)) {}

void HistoryController::search(const std::string& text) {
    shown_ = history_->search(text);
    chosen_.reset();
    std::vector<HistoryRow> rows;
    rows.reserve(shown_.size());
    for (const HistoryEntry& entry : shown_) {
        rows.push_back({entry.time, directionName(entry.directionFlag),
                        historyRowText(entry.source), historyRowText(entry.translation),
                        historyToolTip(entry.source), historyToolTip(entry.translation)});
    }
    view_.showRows(rows);
    view_.setUseEnabled(!shown_.empty());
    const std::string count = std::to_string(shown_.size());
    view_.setCount(
        shown_.empty() && text.empty()
            ? messageText(Message::historyListEmpty, Audience::window)
            : messageText(Message::historyListCount, Audience::window, {{"count", count}}));
}

void HistoryController::rowChosen(std::optional<std::size_t> row) {
    chosen_ = row.has_value() && *row < shown_.size() ? row : std::nullopt;
    view_.setUseEnabled(chosen_.has_value());
}

void HistoryController::use() {
    if (!chosen_.has_value()) {
        return;
    }
    const HistoryEntry entry = shown_[*chosen_];
    view_.closeUsed();
    if (use_) {
        use_(entry);
    }
}

}  // namespace tarvo
