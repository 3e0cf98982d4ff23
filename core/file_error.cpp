#include "core/file_io.h"
#include "core/utf8_path.h"

namespace tarvo {

FileError::FileError(std::filesystem::path path, std::string reason, int systemCode)
    : std::runtime_error(utf8FromPath(path) + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)),
      systemCode_(systemCode),
      kind_(systemCode == 0 ? FileProblem::other : fileProblemOf(systemCode)) {}

FileError::FileError(std::filesystem::path path, std::string reason, FileProblem kind,
                     std::string detail, int systemCode)
    : std::runtime_error(utf8FromPath(path) + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)),
      systemCode_(systemCode),
      kind_(kind),
      detail_(std::move(detail)) {}

FileError FileError::fromSystem(std::filesystem::path path, int systemCode) {
    std::string text = systemErrorText(systemCode);
    if (text.empty()) {
        text = "Unknown error " + std::to_string(systemCode);
    }
    return FileError(std::move(path), std::move(text), systemCode);
}

FileError FileError::fromErrorCode(std::filesystem::path path, const std::error_code& error) {
    // The library gives errno values on POSIX; on Windows the system's own numbers, unless it
    // translated them to errno values itself.
#ifdef _WIN32
    if (error.category() != std::system_category()) {
        return FileError(std::move(path), error.message());
    }
#endif
    return fromSystem(std::move(path), error.value());
}

}  // namespace tarvo
