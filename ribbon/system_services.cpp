#include "ribbon/system_services.h"

#include <algorithm>
#include <cerrno>

#include "surface/error.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#endif

namespace tarvo::ribbon {

namespace {
[[noreturn]] void raiseSystemError(std::int32_t code) {
    throw NumberedError(systemErrorNumber(code), SystemErrorText(code));
}

#ifdef _WIN32
int writeSome(int fd, const void* data, std::size_t size) {
    return _write(fd, data, unsigned(std::min<std::size_t>(size, 1u << 30)));
}
int closeFile(int fd) {
    return _close(fd);
}
#else
long writeSome(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int closeFile(int fd) {
    return ::close(fd);
}
#endif

[[noreturn]] void accessError(int code) {
    throw NumberedError(error_number::kPathFileAccess,
                        "Path/File access error: " + SystemErrorText(code));
}
}  // namespace

void closeQuietly(TempFile& file) noexcept {
    if (file.descriptor >= 0) {
        closeFile(file.descriptor);
        file.descriptor = -1;
    }
}

void writeAndClose(TempFile& file, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        auto n = writeSome(file.descriptor, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            int code = n < 0 ? errno : EIO;
            closeQuietly(file);
            accessError(code);
        }
        done += std::size_t(n);
    }
    int result = closeFile(file.descriptor);
    file.descriptor = -1;
    if (result != 0) {
        accessError(errno);
    }
}

#ifdef _WIN32

std::string TempPath() {
    char buffer[260] = {};
    DWORD n = GetTempPathA(260, buffer);
    DWORD code = GetLastError();
    if (n == 0) {
        raiseSystemError(std::int32_t(code));
    }
    return std::string(buffer, n);
}

TempFile TempFileName(const std::string& prefix, const std::string& path) {
    std::string folder = path.empty() ? TempPath() : path;
    char buffer[260] = {};
    SetLastError(0);
    UINT unique = GetTempFileNameA(folder.c_str(), prefix.c_str(), 0, buffer);
    DWORD code = GetLastError();
    if (unique == 0 || code != 0) {
        raiseSystemError(std::int32_t(code));
    }
    TempFile file;
    file.name = std::string(buffer, strnlen(buffer, sizeof buffer));
    file.descriptor = _open(file.name.c_str(), _O_WRONLY | _O_BINARY | _O_TRUNC);
    if (file.descriptor < 0) {
        DeleteFileA(file.name.c_str());
        raiseSystemError(std::int32_t(GetLastError()));
    }
    return file;
}

std::string SystemErrorText(std::int32_t code) {
    char buffer[256] = {};
    DWORD n = FormatMessageA(0x1200, nullptr, DWORD(code), 0, buffer, 256, nullptr);
    return n == 0 ? std::string() : std::string(buffer, n);
}

void DeleteTempFile(const std::string& path) noexcept {
    if (!path.empty()) {
        DeleteFileA(path.c_str());
    }
}

std::string programName() {
    char buffer[MAX_PATH] = {};
    DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    std::string full(buffer, n);
    std::size_t slash = full.find_last_of("\\/");
    std::string file = slash == std::string::npos ? full : full.substr(slash + 1);
    std::size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

#else

std::string TempPath() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) {
        raiseSystemError(ec.value());
    }
    std::string text = folder.string();
    if (text.empty() || text.back() != '/') {
        text += '/';
    }
    return text;
}

TempFile TempFileName(const std::string& prefix, const std::string& path) {
    std::string folder = path.empty() ? TempPath() : path;
    if (folder.back() != '/') {
        folder += '/';
    }
    std::string pattern = folder + prefix + "XXXXXX";
    // mkostemp fills in the unique part, creates the file with mode 0600 and fails rather
    // than open anything that already exists, so the name cannot be hijacked.
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        raiseSystemError(errno);
    }
    return TempFile{pattern, fd};
}

std::string SystemErrorText(std::int32_t code) {
    const char* text = strerrordesc_np(code);
    return text == nullptr ? std::string() : std::string(text);
}

void DeleteTempFile(const std::string& path) noexcept {
    if (!path.empty()) {
        ::unlink(path.c_str());
    }
}

std::string programName() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("tarvo") : exe.stem().string();
}

#endif

}  // namespace tarvo::ribbon
