#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// Files the program shares with the outside world are Windows-1252; inside, text is UTF-8.

// Every byte maps to a character, so decoding never fails. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same value,
// which is also what encoding turns them back into: any byte string survives a round trip.
std::string decodeCp1252(std::string_view bytes);

struct Cp1252Encoding {
    std::string bytes;
    // Characters that Windows-1252 cannot hold, in order of appearance, each once. They are left
    // out of `bytes`: a caller that finds any must not write `bytes` as if it were the text.
    std::vector<char32_t> unencodable;
    bool complete() const { return unencodable.empty(); }
};

// Invalid UTF-8 in the input counts as the replacement character, which is unencodable.
Cp1252Encoding encodeCp1252(std::string_view utf8);

// "U+263A ☺" style names for messages about characters that cannot be written.
std::string describeCharacters(const std::vector<char32_t>& characters);

}  // namespace tarvo
