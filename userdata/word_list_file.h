#pragma once

#include <filesystem>
#include <functional>

#include "engine/word_list.h"

namespace tarvo {

// Reads the list; a missing file is an empty list. Throws FileError when it cannot be read.
WordList loadWordList(const std::filesystem::path& path);
// Writes the list atomically, creating its folder. Throws FileError. A change of the user's
// list goes through changeWordList, which holds the list's lock around reading and writing.
void saveWordList(const std::filesystem::path& path, const WordList& list);

// Reads the list afresh under its lock (core/file_lock.h), lets `change` edit it and, when
// `change` returns true, writes it before the lock goes: a change another window or program
// saved meanwhile is kept. Returns the list as it now stands. Throws FileError when the list
// cannot be locked, read or written; nothing is written then.
WordList changeWordList(const std::filesystem::path& path,
                        const std::function<bool(WordList&)>& change);

}  // namespace tarvo
