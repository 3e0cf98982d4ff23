#pragma once

#include <string>
#include <vector>

namespace tarvo::cli {

// The whole input as one text: the named files one after another, or standard input when none
// is named. Throws std::runtime_error with a one-line message when a file cannot be read or the
// text is not UTF-8 (naming the file and the byte offset).
std::string readInput(const std::vector<std::string>& files);

}  // namespace tarvo::cli
