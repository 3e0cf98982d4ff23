#include "settings/user_settings.h"

#include <cstdlib>

#include "core/file_io.h"
#include "core/file_queries.h"
#include "core/user_folders.h"
#include "core/utf8_path.h"
#ifdef _WIN32
#include "core/windows_text.h"
#endif

namespace tarvo {
namespace {

#ifdef _WIN32
// In UTF-8, whatever the narrow code page could hold of it.
std::string environmentValue(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value ? utf8FromWide(value) : std::string();
}
#else
std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
#endif

}  // namespace

UserEnvironment currentUserEnvironment() {
    UserEnvironment environment;
#ifdef _WIN32
    environment.xdgConfigHome = utf8FromPath(applicationDataFolder());
    environment.home = environmentValue(L"USERPROFILE");
#else
    environment.xdgConfigHome = environmentValue("XDG_CONFIG_HOME");
    // The same home the user's data folder is found in.
    environment.home = utf8FromPath(homeFolder());
#endif
    return environment;
}

std::filesystem::path userConfigFolder(const UserEnvironment& environment) {
    const std::filesystem::path configHome = pathFromUtf8(environment.xdgConfigHome);
    if (!environment.xdgConfigHome.empty() && configHome.is_absolute()) {
        return configHome / "tarvo";
    }
    const std::filesystem::path home = pathFromUtf8(environment.home);
    if (environment.home.empty() || !home.is_absolute()) {
        throw FileError("~/.config/tarvo", "no home folder is known for this user",
                        FileProblem::noUserFolder);
    }
    return home / ".config" / "tarvo";
}

std::filesystem::path userSettingsFile(const UserEnvironment& environment) {
    return userConfigFolder(environment) / "setting.ini";
}

void provideUserSettings(const std::filesystem::path& userFile,
                         const std::filesystem::path& deliveredFile) {
    // Readable by the user alone, as the base-directory rules ask of a configuration folder
    // the program makes.
    createFolders(userFile.parent_path(), 0700);
    if (nameTaken(userFile)) {
        return;
    }
    if (nameKind(deliveredFile) == NameKind::missing) {
        return;
    }
    writeFileAtomically(userFile, readWholeFile(deliveredFile, std::uintmax_t{1} << 20));
    // The delivered copy may be read-only; the user's own copy is the user's to change.
    makeOwnerWritable(userFile);
}

}  // namespace tarvo
