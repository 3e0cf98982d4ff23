#include "cli/output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "core/escapes.h"
#include "core/file_io.h"

namespace tarvo::cli {

bool StandardOutput::fail(int error) {
    if (error_.empty()) {
        error_ = systemErrorText(error);
    }
    return false;
}

bool StandardOutput::write(std::string_view bytes) {
    if (!error_.empty()) {
        return false;
    }
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        return fail(errno != 0 ? errno : EIO);
    }
    return true;
}

bool StandardOutput::finish() {
    errno = 0;
    bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int writeError = errno;
    // Anything written through std::cout shares standard output's buffer; a failure there shows
    // in the stream's state.
    written = written && std::cout.good();
    errno = 0;
    const bool closed = std::fclose(stdout) == 0;
    const int closeError = errno;
    if (!written) {
        return fail(writeError != 0 ? writeError : EIO);
    }
    if (!closed) {
        return fail(closeError != 0 ? closeError : EIO);
    }
    return error_.empty();
}

void printError(std::string_view message) {
    const std::string line =
        "tarvo-translate: " + escapeForDisplay(message, EscapeStyle::named) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace tarvo::cli
