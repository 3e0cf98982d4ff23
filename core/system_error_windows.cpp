#include <windows.h>

#include "core/file_io.h"
#include "core/system_error.h"
#include "core/windows_text.h"

namespace tarvo {

std::string systemErrorText(int code) {
    // The wide call, so the text is whole in any language; English first, as elsewhere the
    // words do not follow the user's locale, then whatever language the system has.
    const DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t* buffer = nullptr;
    DWORD length =
        FormatMessageW(flags, nullptr, DWORD(code), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                       reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0) {
        length = FormatMessageW(flags, nullptr, DWORD(code), 0, reinterpret_cast<wchar_t*>(&buffer),
                                0, nullptr);
    }
    std::wstring text = length != 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
    if (buffer != nullptr) {
        LocalFree(buffer);
    }
    // The system ends its texts with a full stop and a line end; messages add their own.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    return utf8FromWide(text);
}

// ERROR_DISK_QUOTA_EXCEEDED, which not every set of system headers names.
constexpr DWORD kDiskQuotaExceeded = 1295;

FileProblem fileProblemOf(int systemCode) {
    switch (DWORD(systemCode)) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_DIRECTORY:  // a folder's name that names no folder
            return FileProblem::missing;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return FileProblem::noPermission;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return FileProblem::busy;
        case ERROR_CANT_RESOLVE_FILENAME:
            return FileProblem::linkLoop;
        case ERROR_FILENAME_EXCED_RANGE:
            return FileProblem::nameTooLong;
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
            return FileProblem::deviceError;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case kDiskQuotaExceeded:
            return FileProblem::diskFull;
        case ERROR_FILE_TOO_LARGE:
            return FileProblem::tooLarge;
        default:
            return FileProblem::other;
    }
}

}  // namespace tarvo
