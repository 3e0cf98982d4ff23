#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/file_calls.h"

namespace tarvo {

// What the layers above core ask of names on disk. Each question goes through FileCalls, so a
// test can make the system's answer fail, and no layer above core calls the system itself.

enum class NameKind {
    missing,     // nothing there, or a folder on the way is missing
    file,        // a regular file, or a link to one
    folder,      // a folder, or a link to one
    other,       // a device, a FIFO, a socket
    unanswered,  // the system could not say (no permission on a folder on the way, a link loop)
};

// What `path` names, following symbolic links.
NameKind nameKind(const std::filesystem::path& path, FileCalls& calls = systemFileCalls());

// Whether anything has the name, a link that leads nowhere included. A name the system cannot
// answer for counts as taken: whoever then reads it learns why it cannot.
bool nameTaken(const std::filesystem::path& path, FileCalls& calls = systemFileCalls());

// Size and time of the last change of a file's bytes: two equal stamps mean, as far as the
// system tells, the same bytes. None for a name that is not a readable file's.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modifiedTicks = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const std::filesystem::path& path,
                                   FileCalls& calls = systemFileCalls());

// Makes `folder` and every missing folder on the way to it, each with `permissions` (narrowed by
// the process's mask; ignored on Windows). An existing folder is fine; anything else in the way,
// or a folder the system refuses, throws FileError naming the folder that could not be made.
void createFolders(const std::filesystem::path& folder, std::uint32_t permissions = 0777,
                   FileCalls& calls = systemFileCalls());

// Whether two names lead to one file (links and different spellings of a name followed). False
// when either is missing or cannot be asked about.
bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace tarvo
