#pragma once

#include <string>
#include <string_view>

namespace tarvo::ini {

// Lower-case copy of Windows-1252 bytes, accented capitals included.
std::string lowerCp1252(std::string_view bytes);

// UTF-8 argument to Windows-1252 bytes; throws FileError naming what cannot be written. A line
// break (CR or LF) cannot be written either: it would end the line early, and what followed it
// would read as lines of their own, sections and keys included.
std::string toFileText(const std::string& path, std::string_view utf8);

}  // namespace tarvo::ini
