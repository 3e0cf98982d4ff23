#pragma once

#include <chrono>
#include <filesystem>

#include "core/file_calls.h"

namespace tarvo {

// How long a writer waits for another to finish with a file before it gives up. Holders keep
// the lock for one read and one rewrite of a small file, well under a second even on a slow disk.
inline constexpr std::chrono::milliseconds kFileLockPatience{5000};

// The exclusive lock that every process of the program takes before it reads a file it is about
// to rewrite, and holds until the rewrite is in place, so that two windows changing one file in
// turn each build on what the other wrote. The lock is on a lock file beside the file ("." + the
// file's name + ".lock"), which stays: the file itself is replaced at each rewrite, and a lock on
// it would go with the old one. Advisory: it binds those who ask for it, which every writer of
// the program does.
class FileLock {
public:
    // Takes the lock for `file`, waiting up to `patience` for another holder. Throws FileError
    // naming `file`: FileProblem::busy when the lock stayed taken, the folder's refusal when no
    // lock file can be made, the system's reason otherwise.
    explicit FileLock(const std::filesystem::path& file,
                      std::chrono::milliseconds patience = kFileLockPatience);
    FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience,
             FileCalls& calls);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file that guards `file`.
    static std::filesystem::path lockFileFor(const std::filesystem::path& file);

private:
    FileCalls& calls_;
    FileCalls::Handle handle_ = -1;
};

}  // namespace tarvo
