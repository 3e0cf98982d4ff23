#pragma once

#include <filesystem>
#include <string_view>

#include "core/file_calls.h"

namespace tarvo {

// The files the user's own work is kept in, all in the user's data folder (core/user_folders.h).
// Each throws FileError when the system names no such folder.

// The user's word list.
std::filesystem::path wordListPath();
// The history of translations.
std::filesystem::path userHistoryFile();

// The name the user's word list had before it took a name of its own, the shipped list's.
inline constexpr std::string_view kEarlierWordListFileName = "wordlist.tsv";

// The user's word list in `folder`. A list kept there under the earlier name, with none under
// the present one, is renamed to it first; where that rename fails, the earlier file is the list,
// so that no word is ever left behind.
std::filesystem::path wordListIn(const std::filesystem::path& folder,
                                 FileCalls& calls = systemFileCalls());

}  // namespace tarvo
