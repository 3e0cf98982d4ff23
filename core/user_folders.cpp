#include "core/user_folders.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <cstdlib>

#include "core/file_io.h"

namespace tarvo {
namespace {

constexpr const char* kProductFolder = "tarvo";

#ifndef _WIN32
std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}
#endif

}  // namespace

#ifndef _WIN32
std::filesystem::path homeFolder() {
    const std::filesystem::path home = fromEnvironment("HOME");
    if (!home.empty()) {
        return home;
    }
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
        return account->pw_dir;
    }
    return {};
}
#endif

std::filesystem::path userDataFolder() {
#ifdef _WIN32
    const std::filesystem::path appData = applicationDataFolder();
    if (!appData.empty()) {
        return appData / kProductFolder;
    }
    throw FileError("%APPDATA%", "the system names no application-data folder for this user",
                    FileProblem::noUserFolder);
#else
    // A relative XDG value is invalid by the base-directory rules and is ignored.
    const std::filesystem::path xdg = fromEnvironment("XDG_DATA_HOME");
    if (xdg.is_absolute()) {
        return xdg / kProductFolder;
    }
    const std::filesystem::path home = homeFolder();
    if (home.is_absolute()) {
        return home / ".local" / "share" / kProductFolder;
    }
    throw FileError("$HOME",
                    "neither XDG_DATA_HOME nor HOME (nor the account's home) names an absolute "
                    "folder",
                    FileProblem::noUserFolder);
#endif
}

}  // namespace tarvo
