#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#ifndef _WIN32
#include <cerrno>
#endif

namespace tarvo {

// The code createNew returns when the name is taken (EEXIST; ERROR_FILE_EXISTS on Windows).
#ifdef _WIN32
inline constexpr int kFileExists = 80;
#else
inline constexpr int kFileExists = EEXIST;
#endif

// The code tryLock returns while another holder has the lock (EWOULDBLOCK;
// ERROR_LOCK_VIOLATION on Windows).
#ifdef _WIN32
inline constexpr int kLockHeld = 33;
#else
inline constexpr int kLockHeld = EWOULDBLOCK;
#endif

// What a file write needs to know of the file it replaces.
struct FileStatus {
    bool regular = false;
    bool folder = false;
    // The permission bits, set-id and sticky bits included; on Windows, the file's attributes.
    std::uint32_t permissions = 0;
    // Marked as not to be written, even by those the system lets write anything: no write
    // permission for anyone on POSIX, the read-only attribute on Windows.
    bool markedReadOnly = false;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uintmax_t size = 0;
    // When the bytes last changed, in the system's own ticks: only ever compared for equality.
    std::int64_t modifiedTicks = 0;
};

// The system calls of a safe file write, one method each, so that a test can make any of them
// fail and see what the write does then. Each returns 0 or the system's error code (errno
// values); none changes errno's meaning for the caller.
class FileCalls {
public:
    using Handle = std::intptr_t;

    virtual ~FileCalls() = default;

    // Owner or group left as they are.
    static constexpr std::uint32_t kUnchanged = 0xFFFFFFFF;

    // Follows symbolic links; the missing file is ENOENT.
    virtual int status(const std::filesystem::path& path, FileStatus& status) = 0;
    // The name itself: a symbolic link is reported as what it is, not followed.
    virtual int entryStatus(const std::filesystem::path& path, FileStatus& status) = 0;
    // What the symbolic link `path` holds, as written in it; EINVAL when `path` is no link.
    virtual int linkTarget(const std::filesystem::path& path, std::filesystem::path& target) = 0;
    // Whether this process may write the existing file: 0, or the reason it may not.
    virtual int canWrite(const std::filesystem::path& path) = 0;
    // Creates a file that must not exist yet (EEXIST otherwise), open for writing. `permissions`
    // are narrowed by the process's mask for new files, as for any new file.
    virtual int createNew(const std::filesystem::path& path, std::uint32_t permissions,
                          Handle& handle) = 0;
    // Writes some of the bytes, at least one unless it fails; retries interrupted calls itself.
    virtual int write(Handle handle, const char* data, std::size_t size, std::size_t& written) = 0;
    virtual int setPermissions(Handle handle, std::uint32_t permissions) = 0;
    virtual int setOwner(Handle handle, std::uint32_t owner, std::uint32_t group) = 0;
    // Makes the file's bytes durable before it takes the old file's place.
    virtual int sync(Handle handle) = 0;
    // Releases the handle even when it reports an error.
    virtual int close(Handle handle) = 0;
    // Replaces `to` with `from` in one step.
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int remove(const std::filesystem::path& path) = 0;
    // Makes one folder whose parent exists; kFileExists when the name is taken. `permissions`
    // are narrowed by the process's mask, as for a new file; Windows gives the parent's rules.
    virtual int createFolder(const std::filesystem::path& path, std::uint32_t permissions) = 0;

    // Opens the lock file `path`, creating it when missing, and takes its exclusive lock without
    // waiting: kLockHeld while another holder has it, and the handle is then already released.
    // The lock belongs to the handle, so two handles in one process exclude each other as two
    // processes do; it goes when the handle is released, also when the process dies.
    virtual int tryLock(const std::filesystem::path& path, Handle& handle) = 0;
    // Gives the lock up and releases the handle.
    virtual int unlock(Handle handle) = 0;
};

// The running system's calls.
FileCalls& systemFileCalls();

}  // namespace tarvo
