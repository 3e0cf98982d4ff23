#pragma once

#include <filesystem>

namespace tarvo {

// The files the user's own work is kept in, all in the user's data folder (core/user_folders.h).
// Each throws FileError when the system names no such folder.

// The user's word list.
std::filesystem::path wordListPath();
// The history of translations.
std::filesystem::path userHistoryFile();

}  // namespace tarvo
