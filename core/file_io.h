#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "core/system_error.h"

namespace tarvo {

class FileCalls;

// What went wrong with a file, so each audience can say it in its own words.
enum class FileProblem {
    missing,                // the file or a folder on its path does not exist
    noPermission,           // access denied, or a read-only file system
    folder,                 // a folder where a file was expected
    notRegularFile,         // a device, a FIFO, a socket
    tooLarge,               // over the reader's bound
    diskFull,               // no space or quota left
    cannotEncode,           // the text holds characters the file's encoding cannot hold
    folderRefusesNewFiles,  // the folder (the detail) lets no new file be made, which saving needs
    noUserFolder,           // the system names no folder for the user's own files
    linkLoop,               // symbolic links that lead round in a circle, or too many in a row
    nameTooLong,            // a name longer than the system allows
    busy,                   // in use: another program holds the file or its lock
    deviceError,            // the storage device failed to read or write
    other,                  // any other problem; the reason gives the system's words
};

// The kind of problem a system error code stands for.
FileProblem fileProblemOf(int systemCode);

// A file that could not be read or written: names the file, the kind of problem and the reason
// in English, and keeps the system's error code when the system gave one (0 otherwise).
class FileError : public std::runtime_error {
public:
    // A system error code gives the kind.
    FileError(std::filesystem::path path, std::string reason, int systemCode = 0);
    // `detail` is what a message in another language needs besides the kind, such as the
    // characters that cannot be encoded.
    FileError(std::filesystem::path path, std::string reason, FileProblem kind,
              std::string detail = {}, int systemCode = 0);
    // The system's reason for its error code.
    static FileError fromSystem(std::filesystem::path path, int systemCode);
    // The same for an error the C++ library's file functions reported.
    static FileError fromErrorCode(std::filesystem::path path, const std::error_code& error);

    const std::filesystem::path& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    int systemCode() const { return systemCode_; }
    FileProblem kind() const { return kind_; }
    const std::string& detail() const { return detail_; }

private:
    std::filesystem::path path_;
    std::string reason_;
    int systemCode_ = 0;
    FileProblem kind_;
    std::string detail_;
};

// Reads the whole file. Refuses anything that is not a regular file (a folder, a FIFO that
// would block, a device) and files over `maxBytes`, so a bad name can't hang or exhaust memory.
std::string readWholeFile(const std::filesystem::path& path,
                          std::uintmax_t maxBytes = std::uintmax_t{1} << 30);

// Writes to a temporary file in the same folder and renames it over `path`, so a failure never
// leaves half a file: the old file stays as it was and FileError names `path`. A symbolic link
// is written through: the file it leads to is replaced and the link stays. An existing file
// keeps its permission bits, and its owner and group where the system allows; a new one gets
// the usual permissions for new files. A folder that refuses the temporary file is named in
// the error. A folder, FIFO or device in the file's place is refused. The new file takes the
// old one's name, so a hard link to the old file keeps the old bytes.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileCalls& calls);

// True for an existing file (or the file a link leads to) that is marked read-only or that
// this process may not write: replacing it is for the user to confirm.
bool isReadOnlyFile(const std::filesystem::path& path);
bool isReadOnlyFile(const std::filesystem::path& path, FileCalls& calls);

// Whether a failure to create a file in a folder (the system's code) is the folder refusing new
// files: no permission, a read-only medium, no space left.
bool folderRefusesNewFiles(int systemCode);
// The error for `path` when its folder refuses the new file that saving it needs.
FileError folderRefusalError(const std::filesystem::path& path, const std::filesystem::path& folder,
                             int systemCode);

// Creates the file when missing and lets its owner write it. Throws FileError when it cannot,
// or when the name is not a regular file.
void makeOwnerWritable(const std::filesystem::path& path);

}  // namespace tarvo
