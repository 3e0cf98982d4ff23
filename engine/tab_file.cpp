#include "engine/tab_file.h"

#include <algorithm>
#include <charconv>

#include "core/utf8.h"

namespace tarvo {

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

bool holdsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

std::optional<std::vector<std::string_view>> framedLines(std::string_view bytes,
                                                         std::string_view signature) {
    if (firstInvalidUtf8(bytes)) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines = splitAt(bytes, '\n');
    // The file ends with a line break; what follows it must be nothing.
    if (lines.size() < 3 || !lines.back().empty() || lines.front() != signature) {
        return std::nullopt;
    }
    lines.pop_back();
    const std::string_view closing = lines.back();
    constexpr std::string_view kEnd = "end\t";
    if (!closing.starts_with(kEnd)) {
        return std::nullopt;
    }
    const std::string_view countText = closing.substr(kEnd.size());
    std::size_t count = 0;
    const auto [end, error] =
        std::from_chars(countText.data(), countText.data() + countText.size(), count);
    if (error != std::errc() || end != countText.data() + countText.size() || countText.empty() ||
        count != lines.size() - 2) {
        return std::nullopt;
    }
    lines.pop_back();
    lines.erase(lines.begin());
    return lines;
}

}  // namespace tarvo
