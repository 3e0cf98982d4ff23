#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo::ribbon {

// Errors of the temporary-directory and temporary-file services carry 10000 combined with the
// system's error code by bitwise OR (so a code whose bits are already in 10000 adds nothing).
inline constexpr std::int32_t systemErrorNumber(std::int32_t code) {
    return 10000 | code;
}

// The system's temporary directory, ending with a path separator. Raises NumberedError
// (systemErrorNumber(code), SystemErrorText(code)) when there is none.
std::string TempPath();

// A new, empty file created by the system with a unique name made of `prefix` and a unique
// part, in `path` (the temporary directory when empty). The file is created for this caller
// alone (owner-only permissions) and handed over open for writing, so nothing can take its
// place between creation and writing. Raises like TempPath.
struct TempFile {
    std::string name;
    int descriptor = -1;
};
TempFile TempFileName(const std::string& prefix, const std::string& path);

// Writes all of `bytes` to the file and closes it; raises "Path/File access error" with the
// system's reason when it cannot. The descriptor is closed either way.
void writeAndClose(TempFile& file, const std::vector<std::uint8_t>& bytes);
// Closes the file if it is still open; never fails.
void closeQuietly(TempFile& file) noexcept;

// The system's text for an error code, or empty text for a code it does not know.
std::string SystemErrorText(std::int32_t code);

// Deletes the file; every failure, an empty name included, is ignored.
void DeleteTempFile(const std::string& path) noexcept;

// The running program's file name without folder and extension.
std::string programName();

}  // namespace tarvo::ribbon
