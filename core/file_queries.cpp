#include "core/file_queries.h"

#include <system_error>

#include "core/file_io.h"

namespace tarvo {
namespace {

NameKind kindOf(int code, const FileStatus& status) {
    if (code != 0) {
        return fileProblemOf(code) == FileProblem::missing ? NameKind::missing
                                                           : NameKind::unanswered;
    }
    return status.regular ? NameKind::file : status.folder ? NameKind::folder : NameKind::other;
}

}  // namespace

NameKind nameKind(const std::filesystem::path& path, FileCalls& calls) {
    FileStatus status;
    const int code = calls.status(path, status);
    return kindOf(code, status);
}

bool nameTaken(const std::filesystem::path& path, FileCalls& calls) {
    FileStatus status;
    const int code = calls.entryStatus(path, status);
    return kindOf(code, status) != NameKind::missing;
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& path, FileCalls& calls) {
    FileStatus status;
    if (calls.status(path, status) != 0 || !status.regular) {
        return std::nullopt;
    }
    return FileStamp{status.size, status.modifiedTicks};
}

void createFolders(const std::filesystem::path& folder, std::uint32_t permissions,
                   FileCalls& calls) {
    // The usual case, at every save: one question, not one per folder on the way.
    if (nameKind(folder, calls) == NameKind::folder) {
        return;
    }
    // From the root on: a drive's name ("C:") alone is no folder to make.
    std::filesystem::path partial = folder.root_path();
    for (const std::filesystem::path& part : folder.relative_path()) {
        if (part.empty()) {
            continue;  // the empty name behind a trailing separator
        }
        partial /= part;
        if (nameKind(partial, calls) == NameKind::folder) {
            continue;
        }
        const int code = calls.createFolder(partial, permissions);
        // Made by someone else meanwhile is as good as made here.
        if (code != 0 && !(code == kFileExists && nameKind(partial, calls) == NameKind::folder)) {
            throw FileError::fromSystem(partial, code);
        }
    }
}

bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

}  // namespace tarvo
