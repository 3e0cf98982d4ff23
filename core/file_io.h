#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvo {

// A file that could not be read or written: names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    FileError(std::filesystem::path path, std::string reason);
    const std::filesystem::path& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path path_;
    std::string reason_;
};

// The system's description of an errno value, in the C locale's words.
std::string systemErrorText(int error);

// Reads the whole file. Refuses anything that is not a regular file (a folder, a FIFO that
// would block, a device) and files over `maxBytes`, so a bad name can't hang or exhaust memory.
std::string readWholeFile(const std::filesystem::path& path,
                          std::uintmax_t maxBytes = std::uintmax_t{1} << 30);

// Writes to a temporary file in the same folder and renames it over `path`, so a failure never
// leaves half a file. An existing file keeps its permission bits.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tarvo
