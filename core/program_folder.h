#pragma once

#include <filesystem>

namespace tarvo {

// The folder of the running executable, with symlinks resolved, so data files delivered beside
// the program are found whatever the current directory or the name it was started by.
std::filesystem::path programFolder();

}  // namespace tarvo
