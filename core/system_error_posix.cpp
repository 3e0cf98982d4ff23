#include <cerrno>
#include <cstring>

#include "core/file_io.h"
#include "core/system_error.h"

namespace tarvo {

std::string systemErrorText(int code) {
    // Unlike strerror, the description does not follow the user's locale, so messages and
    // tests read the same everywhere, and an unknown code gives nothing rather than a made-up
    // "Unknown error" text.
    const char* text = ::strerrordesc_np(code);
    return text == nullptr ? std::string() : std::string(text);
}

FileProblem fileProblemOf(int systemCode) {
    switch (systemCode) {
        case ENOENT:
        case ENOTDIR:
            return FileProblem::missing;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileProblem::noPermission;
        case EISDIR:
            return FileProblem::folder;
        case EFBIG:
            return FileProblem::tooLarge;
        case ENOSPC:
        case EDQUOT:
            return FileProblem::diskFull;
        case ELOOP:
            return FileProblem::linkLoop;
        case ENAMETOOLONG:
            return FileProblem::nameTooLong;
        case EBUSY:
        case ETXTBSY:
            return FileProblem::busy;
        case EIO:
            return FileProblem::deviceError;
        default:
            return FileProblem::other;
    }
}

}  // namespace tarvo
