#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/field_reader.h"

namespace tarvo {

// The plain number form of an unquoted field that reads as a decimal number ("007" is "7",
// "1.50" is "1.5", "-0" is "0", "1e3" is "1000", 1e20 is "1E+20"), or nothing when the field is
// not a number. Up to 15 significant digits are kept, as a double prints. Dates and keywords
// between number signs are not typed: they stay text, as do numbers too large for a double.
std::optional<std::string> plainNumberForm(std::string_view field);

// The find field turned into the text that is searched for: quoted fields verbatim, unquoted
// numbers in their plain form, everything else verbatim.
std::string findText(const Field& field);

}  // namespace tarvo
