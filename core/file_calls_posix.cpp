#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "core/file_calls.h"

namespace tarvo {
namespace {

int fd(FileCalls::Handle handle) {
    return static_cast<int>(handle);
}

int errorOf(int result) {
    return result == 0 ? 0 : errno;
}

void fill(const struct stat& info, FileStatus& status) {
    status.regular = S_ISREG(info.st_mode);
    status.folder = S_ISDIR(info.st_mode);
    status.permissions = info.st_mode & 07777;
    status.markedReadOnly = (info.st_mode & 0222) == 0;
    status.owner = info.st_uid;
    status.group = info.st_gid;
    status.size = static_cast<std::uintmax_t>(info.st_size);
    status.modifiedTicks =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

class PosixFileCalls final : public FileCalls {
public:
    int status(const std::filesystem::path& path, FileStatus& status) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            return errno;
        }
        fill(info, status);
        return 0;
    }

    int entryStatus(const std::filesystem::path& path, FileStatus& status) override {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            return errno;
        }
        fill(info, status);
        return 0;
    }

    int linkTarget(const std::filesystem::path& path, std::filesystem::path& target) override {
        std::string buffer(256, '\0');
        for (;;) {
            ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
            if (n < 0) {
                return errno;
            }
            if (static_cast<std::size_t>(n) < buffer.size()) {
                buffer.resize(static_cast<std::size_t>(n));
                target = buffer;
                return 0;
            }
            buffer.resize(buffer.size() * 2);
        }
    }

    int canWrite(const std::filesystem::path& path) override {
        return errorOf(::access(path.c_str(), W_OK));
    }

    int createNew(const std::filesystem::path& path, std::uint32_t permissions,
                  Handle& handle) override {
        int result = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            static_cast<mode_t>(permissions));
        if (result < 0) {
            return errno;
        }
        handle = result;
        return 0;
    }

    int write(Handle handle, const char* data, std::size_t size, std::size_t& written) override {
        for (;;) {
            ssize_t n = ::write(fd(handle), data, size);
            if (n >= 0) {
                written = static_cast<std::size_t>(n);
                return n == 0 && size != 0 ? EIO : 0;
            }
            if (errno != EINTR) {
                return errno;
            }
        }
    }

    int setPermissions(Handle handle, std::uint32_t permissions) override {
        return errorOf(::fchmod(fd(handle), static_cast<mode_t>(permissions)));
    }

    int setOwner(Handle handle, std::uint32_t owner, std::uint32_t group) override {
        return errorOf(::fchown(fd(handle), static_cast<uid_t>(owner), static_cast<gid_t>(group)));
    }

    int sync(Handle handle) override { return errorOf(::fsync(fd(handle))); }

    int close(Handle handle) override { return errorOf(::close(fd(handle))); }

    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return errorOf(::rename(from.c_str(), to.c_str()));
    }

    int remove(const std::filesystem::path& path) override {
        return errorOf(::unlink(path.c_str()));
    }

    int createFolder(const std::filesystem::path& path, std::uint32_t permissions) override {
        return errorOf(::mkdir(path.c_str(), static_cast<mode_t>(permissions)));
    }

    int tryLock(const std::filesystem::path& path, Handle& handle) override {
        // Read access is all a lock needs, so a lock file someone else made still serves. Not
        // blocking: a FIFO put in its place must not hang the opening.
        const int file = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
        if (file < 0) {
            return errno;
        }
        struct stat info {};
        const int error = ::fstat(file, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
        if (error != 0) {
            ::close(file);
            return error;
        }
        // flock, not fcntl: its lock belongs to the open file, not to the process, so two
        // holders in one process exclude each other too.
        int result;
        while ((result = ::flock(file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (result != 0) {
            const int error = errno == EWOULDBLOCK ? kLockHeld : errno;
            ::close(file);
            return error;
        }
        handle = file;
        return 0;
    }

    int unlock(Handle handle) override {
        const int unlocked = errorOf(::flock(fd(handle), LOCK_UN));
        const int closed = errorOf(::close(fd(handle)));
        return unlocked != 0 ? unlocked : closed;
    }
};

}  // namespace

FileCalls& systemFileCalls() {
    static PosixFileCalls calls;
    return calls;
}

}  // namespace tarvo
