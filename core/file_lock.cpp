#include "core/file_lock.h"

#include <algorithm>
#include <thread>

#include "core/file_io.h"
#include "core/utf8_path.h"

namespace tarvo {

std::filesystem::path FileLock::lockFileFor(const std::filesystem::path& file) {
    std::filesystem::path name = ".";
    name += file.filename();
    name += ".lock";
    return file.parent_path() / name;
}

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience)
    : FileLock(file, patience, systemFileCalls()) {}

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience,
                   FileCalls& calls)
    : calls_(calls) {
    const std::filesystem::path lock = lockFileFor(file);
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    // Short waits first: a holder is usually done within milliseconds.
    std::chrono::milliseconds pause{2};
    for (;;) {
        const int error = calls_.tryLock(lock, handle_);
        if (error == 0) {
            return;
        }
        if (error != kLockHeld) {
            FileStatus status;
            if (calls_.status(lock, status) == 0 && !status.regular) {
                throw FileError(lock, "is not a regular file", FileProblem::notRegularFile);
            }
            const std::filesystem::path folder = lock.parent_path();
            if (folderRefusesNewFiles(error)) {
                throw folderRefusalError(file, folder.empty() ? "." : folder, error);
            }
            throw FileError::fromSystem(file, error);
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= giveUp) {
            throw FileError(file,
                            "is being changed by another program (its lock " +
                                utf8FromPath(lock.filename()) + " stayed taken)",
                            FileProblem::busy, {}, kLockHeld);
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, giveUp - now));
        pause = std::min(pause * 2, std::chrono::milliseconds{50});
    }
}

FileLock::~FileLock() {
    calls_.unlock(handle_);
}

}  // namespace tarvo
