#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/file_calls.h"

namespace tarvo {
namespace {

HANDLE handleOf(FileCalls::Handle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

int lastError(BOOL succeeded) {
    return succeeded ? 0 : int(GetLastError());
}

// The attributes a replacement takes over from the file it replaces. Read-only is put back
// only once the replacement is in place (see rename), as a read-only file cannot be moved there.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

class WindowsFileCalls final : public FileCalls {
public:
    int status(const std::filesystem::path& path, FileStatus& status) override {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
            return int(GetLastError());
        }
        status.folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        status.regular = !status.folder;
        // Windows has no permission bits; what a file carries of its own is its attributes.
        status.permissions = data.dwFileAttributes;
        status.markedReadOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
        status.size = (std::uintmax_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
        status.modifiedTicks =
            static_cast<std::int64_t>((std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                                      data.ftLastWriteTime.dwLowDateTime);
        return 0;
    }

    // The attributes call answers for the name itself, a link included; status asks the same.
    int entryStatus(const std::filesystem::path& path, FileStatus& status) override {
        return this->status(path, status);
    }

    int linkTarget(const std::filesystem::path& path, std::filesystem::path& target) override {
        std::error_code error;
        target = std::filesystem::read_symlink(path, error);
        // Anything but a readable link is "no link", as EINVAL says on POSIX.
        return error ? EINVAL : 0;
    }

    int canWrite(const std::filesystem::path& path) override {
        // Asking for write access is the one check that weighs the read-only mark and the
        // file's access rules alike; the file is opened as it is and left unchanged.
        HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_DATA,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return int(GetLastError());
        }
        CloseHandle(file);
        return 0;
    }

    // Files take their owner and access rights from the folder's rules on Windows.
    int setOwner(Handle, std::uint32_t, std::uint32_t) override { return 0; }

    int createNew(const std::filesystem::path& path, std::uint32_t, Handle& handle) override {
        // A new file takes its access rights from its folder, as every new file there does.
        HANDLE created = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE) {
            return int(GetLastError());
        }
        handle = reinterpret_cast<Handle>(created);
        return 0;
    }

    int write(Handle handle, const char* data, std::size_t size, std::size_t& written) override {
        DWORD done = 0;
        const DWORD part = DWORD(std::min<std::size_t>(size, 1u << 30));
        if (!WriteFile(handleOf(handle), data, part, &done, nullptr)) {
            return int(GetLastError());
        }
        written = done;
        return done == 0 && size != 0 ? ERROR_WRITE_FAULT : 0;
    }

    int setPermissions(Handle handle, std::uint32_t permissions) override {
        FILE_BASIC_INFO info{};  // zero times: left as they are
        info.FileAttributes = (permissions & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
        return lastError(
            SetFileInformationByHandle(handleOf(handle), FileBasicInfo, &info, sizeof info));
    }

    int sync(Handle handle) override { return lastError(FlushFileBuffers(handleOf(handle))); }

    int close(Handle handle) override { return lastError(CloseHandle(handleOf(handle))); }

    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // The system refuses to replace a read-only file, where POSIX only asks whether the
        // folder may change. Whoever saves over such a file has been asked first, so the mark
        // is lifted for the replacement and the new file carries it again.
        const DWORD old = GetFileAttributesW(to.c_str());
        const bool readOnly = old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY);
        if (readOnly && !SetFileAttributesW(to.c_str(), old & ~FILE_ATTRIBUTE_READONLY)) {
            return int(GetLastError());
        }
        const int error = replace(from, to, old != INVALID_FILE_ATTRIBUTES);
        if (readOnly) {
            const DWORD now = GetFileAttributesW(to.c_str());
            if (now != INVALID_FILE_ATTRIBUTES) {
                SetFileAttributesW(to.c_str(), now | FILE_ATTRIBUTE_READONLY);
            }
        }
        return error;
    }

    int remove(const std::filesystem::path& path) override {
        return lastError(DeleteFileW(path.c_str()));
    }

    int createFolder(const std::filesystem::path& path, std::uint32_t) override {
        if (CreateDirectoryW(path.c_str(), nullptr)) {
            return 0;
        }
        const DWORD error = GetLastError();
        return error == ERROR_ALREADY_EXISTS ? kFileExists : int(error);
    }

    int tryLock(const std::filesystem::path& path, Handle& handle) override {
        // Shared open, so every holder can open the file; the lock on its first byte is what
        // excludes, and it belongs to the handle.
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return int(GetLastError());
        }
        OVERLAPPED start{};
        if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                        &start)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            return error == ERROR_IO_PENDING ? kLockHeld : int(error);
        }
        handle = reinterpret_cast<Handle>(file);
        return 0;
    }

    int unlock(Handle handle) override {
        OVERLAPPED start{};
        const int unlocked = lastError(UnlockFileEx(handleOf(handle), 0, 1, 0, &start));
        const int closed = lastError(CloseHandle(handleOf(handle)));
        return unlocked != 0 ? unlocked : closed;
    }

private:
    static int replace(const std::filesystem::path& from, const std::filesystem::path& to,
                       bool exists) {
        // Replacing keeps what the old file carries besides its attributes (its access rights,
        // its creation time); a file that is not there yet is moved into place.
        if (exists) {
            if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                             nullptr, nullptr)) {
                return 0;
            }
            // Gone meanwhile, or removed with the new file left where it was: moving still
            // completes the write. Any other failure leaves the old file as it was.
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_NOT_FOUND && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
                return int(error);
            }
        }
        return lastError(MoveFileExW(from.c_str(), to.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    }
};

}  // namespace

FileCalls& systemFileCalls() {
    static WindowsFileCalls calls;
    return calls;
}

}  // namespace tarvo
