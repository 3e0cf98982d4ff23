#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tarvo {

// The frame of the data files the build writes beside the dictionaries for the window (word
// details, affixed forms): UTF-8, LF line ends, a signature line first and "end<TAB>count" last,
// so a cut or damaged file is recognised as such.

// `text` cut at every `separator`; always at least one part.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

// Whether a field holds a control character, which no field of these files may.
bool holdsControlCharacter(std::string_view text);

// The lines between the signature and the closing count; nothing when the bytes are not UTF-8,
// do not start with `signature`, do not end with a line break, or the count does not match.
std::optional<std::vector<std::string_view>> framedLines(std::string_view bytes,
                                                         std::string_view signature);

}  // namespace tarvo
