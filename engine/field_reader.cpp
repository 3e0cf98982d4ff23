#include "engine/field_reader.h"

#include <cstring>

namespace tarvo {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isSeparator(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

std::size_t findSeparator(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (isSeparator(text[i])) {
            return i;
        }
    }
    return text.size();
}

}  // namespace

void FieldReader::advanceTo(std::size_t pos) {
    // A CR counts as a line end only when no LF follows it; the LF is counted instead. One
    // comparison rules out nearly every byte, as both lie below every printable character.
    for (std::size_t i = pos_; i < pos; ++i) {
        const char c = text_[i];
        if (static_cast<unsigned char>(c) > '\r') {
            continue;
        }
        if (c == '\n' || (c == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n'))) {
            ++line_;
        }
    }
    pos_ = pos;
}

void FieldReader::consumeSeparator() {
    if (atEnd()) {
        return;
    }
    std::size_t end = pos_ + 1;
    if (text_[pos_] == '\r' && end < text_.size() && text_[end] == '\n') {
        ++end;
    }
    advanceTo(end);
}

std::optional<Field> FieldReader::next() {
    std::size_t start = pos_;
    while (start < text_.size() && isBlank(text_[start])) {
        ++start;
    }
    advanceTo(start);
    if (atEnd()) {
        return std::nullopt;
    }

    Field field;
    field.line = line_;
    if (text_[pos_] == '"') {
        field.quoted = true;
        const void* close = std::memchr(text_.data() + pos_ + 1, '"', text_.size() - pos_ - 1);
        if (close == nullptr) {
            field.value = std::string(text_.substr(pos_ + 1));
            field.unterminatedQuote = true;
            advanceTo(text_.size());
            return field;
        }
        auto closeAt = static_cast<std::size_t>(static_cast<const char*>(close) - text_.data());
        field.value = std::string(text_.substr(pos_ + 1, closeAt - pos_ - 1));
        std::size_t separator = findSeparator(text_, closeAt + 1);
        field.ignoredTextAfterQuote = separator > closeAt + 1;
        advanceTo(separator);
    } else {
        std::size_t separator = findSeparator(text_, pos_);
        std::size_t end = separator;
        while (end > pos_ && isBlank(text_[end - 1])) {
            --end;
        }
        field.value = std::string(text_.substr(pos_, end - pos_));
        advanceTo(separator);
    }
    consumeSeparator();
    return field;
}

}  // namespace tarvo
