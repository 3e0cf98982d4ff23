#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// Offset of the first byte that does not start or continue a well-formed UTF-8 sequence
// (overlong forms, surrogates and values past U+10FFFF are ill-formed), or nothing when valid.
std::optional<std::size_t> firstInvalidUtf8(std::string_view bytes);

// Decodes the sequence at `pos`, advancing it; ill-formed input yields U+FFFD for one byte.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

void appendUtf8(std::string& out, char32_t c);

// Number of characters, counting each ill-formed byte as one.
std::size_t countCodePoints(std::string_view utf8);

}  // namespace tarvo
