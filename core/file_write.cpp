#include <cerrno>
#include <random>

#include "core/file_calls.h"
#include "core/file_io.h"
#include "core/utf8_path.h"

namespace tarvo {
namespace {

// A name beside the file that no one else uses: "." + the file's name + "." + six random
// characters, so it sorts with the file and hides in listings.
std::filesystem::path temporaryNameFor(const std::filesystem::path& folder,
                                       const std::filesystem::path& file) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
    // Put together as a path, so a name in any script stays whole on Windows too.
    std::string unique = ".";
    for (int i = 0; i < 6; ++i) {
        unique += kLetters[pick(random)];
    }
    std::filesystem::path name = ".";
    name += file.filename();
    name += unique;
    return folder / name;
}

// The file a chain of symbolic links leads to (the path itself when it is no link), so the
// write replaces that file and leaves the links in place.
std::filesystem::path followLinks(const std::filesystem::path& path, FileCalls& calls) {
    std::filesystem::path file = path;
    // The system's own limit on links followed in one name.
    for (int hops = 0; hops < 40; ++hops) {
        std::filesystem::path target;
        if (calls.linkTarget(file, target) != 0) {
            return file;
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    throw FileError::fromSystem(path, ELOOP);
}

}  // namespace

// The codes come from the platform's file calls: errno values, or the system's own error
// numbers on Windows.
bool folderRefusesNewFiles(int code) {
#ifdef _WIN32
    constexpr int kAccessDenied = 5, kWriteProtect = 19, kHandleDiskFull = 39, kDiskFull = 112;
    return code == kAccessDenied || code == kWriteProtect || code == kHandleDiskFull ||
           code == kDiskFull;
#else
    return code == EACCES || code == EPERM || code == EROFS || code == ENOSPC || code == EDQUOT;
#endif
}

FileError folderRefusalError(const std::filesystem::path& path, const std::filesystem::path& folder,
                             int code) {
    return FileError(path,
                     "the folder " + utf8FromPath(folder) +
                         " does not let a new file be made in it, which saving needs (" +
                         FileError::fromSystem(folder, code).reason() + ")",
                     FileProblem::folderRefusesNewFiles, utf8FromPath(folder), code);
}

bool isReadOnlyFile(const std::filesystem::path& path) {
    return isReadOnlyFile(path, systemFileCalls());
}

bool isReadOnlyFile(const std::filesystem::path& path, FileCalls& calls) {
    const std::filesystem::path file = followLinks(path, calls);
    FileStatus status;
    if (calls.status(file, status) != 0 || !status.regular) {
        return false;
    }
    // The mark holds even for the administrator, whom the system lets write anything.
    if (status.markedReadOnly) {
        return true;
    }
    const int code = calls.canWrite(file);
#ifdef _WIN32
    constexpr int kAccessDenied = 5;
    return code == kAccessDenied;
#else
    return code == EACCES || code == EPERM;
#endif
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    writeFileAtomically(path, bytes, systemFileCalls());
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileCalls& calls) {
    const std::filesystem::path file = followLinks(path, calls);
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    FileStatus old;
    const bool replacing = calls.status(file, old) == 0;
    // Not every system refuses to put a file in place of an empty folder.
    if (replacing && old.folder) {
        throw FileError(path, "is a folder, not a file", FileProblem::folder);
    }
    // A FIFO or a device is no file to replace: a regular file in its place would take it from
    // whatever else uses it.
    if (replacing && !old.regular) {
        throw FileError(path, "is not a regular file", FileProblem::notRegularFile);
    }

    // The temporary file is created with the permissions it ends with where that is known, so
    // the bytes are never readable by more people than the old file allowed; a new file gets
    // the usual permissions the process's mask leaves.
    std::filesystem::path temporary;
    FileCalls::Handle handle = -1;
    int error = kFileExists;
    for (int attempt = 0; attempt < 100 && error == kFileExists; ++attempt) {
        temporary = temporaryNameFor(folder, file);
        error = calls.createNew(temporary, replacing ? 0600 : 0666, handle);
    }
    if (error != 0 && folderRefusesNewFiles(error)) {
        throw folderRefusalError(path, folder, error);
    }
    if (error != 0) {
        throw FileError::fromSystem(path, error);
    }
    bool open = true;
    auto fail = [&](int code) {
        if (open) {
            calls.close(handle);
        }
        calls.remove(temporary);
        throw FileError::fromSystem(path, code);
    };

    if (replacing) {
        // The owner first: a change of owner clears the set-id bits the permissions then restore.
        // Only the administrator may give a file away; anyone may keep the group of a file
        // they own when they belong to it. What the system refuses stays the writer's.
        if (calls.setOwner(handle, old.owner, old.group) != 0) {
            calls.setOwner(handle, FileCalls::kUnchanged, old.group);
        }
        if ((error = calls.setPermissions(handle, old.permissions)) != 0) {
            fail(error);
        }
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t written = 0;
        if ((error = calls.write(handle, bytes.data() + done, bytes.size() - done, written)) != 0) {
            fail(error);
        }
        done += written;
    }
    if ((error = calls.sync(handle)) != 0) {
        fail(error);
    }
    error = calls.close(handle);
    open = false;
    if (error != 0) {
        fail(error);
    }
    if ((error = calls.rename(temporary, file)) != 0) {
        fail(error);
    }
}

}  // namespace tarvo
