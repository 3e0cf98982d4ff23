/*
 * Tests where the per-user settings file lives and how it is first provided. userSettingsFile maps
 * a UserEnvironment, holding the XDG config folder and the home, to tarvo/setting.ini under the
 * chosen base. provideUserSettings copies the delivered file there into an owner-only folder once
 * and never replaces an existing copy. ReadINI and WriteINI then work on the user's copy alone. On
 * POSIX a forked child, switched to an unprivileged account when the tests run as root, checks
 * this against a program folder it cannot write.
 */
#include "settings/user_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#endif

#include <filesystem>

#include "core/file_io.h"
#include "core/user_folders.h"
#include "core/utf8_path.h"
#include "settings/ini.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(UserSettings, LiveInTheXdgConfigFolderOrInDotConfig) {
    // An absolute path starts with a drive on Windows.
#ifdef _WIN32
    const std::string root = "C:";
#else
    // Empty on POSIX, so every path below starts with "/".
    const std::string root;
#endif
    struct Case {
        std::string xdgConfigHome;
        std::string home;
        std::string expected;
    } cases[] = {
        {root + "/srv/cfg", root + "/home/ani", root + "/srv/cfg/tarvo/setting.ini"},
        {root + "/srv/cfg/", root + "/home/ani", root + "/srv/cfg/tarvo/setting.ini"},
        {"", root + "/home/ani", root + "/home/ani/.config/tarvo/setting.ini"},
        // A relative value is not a base folder; it falls back to the default.
        {"cfg", root + "/home/ani", root + "/home/ani/.config/tarvo/setting.ini"},
        {root + "/srv/cfg", "", root + "/srv/cfg/tarvo/setting.ini"},
        // Names in any script, as UTF-8.
        {root + "/Pengguna/Siti \u00e9 \u014b", "",
         root + "/Pengguna/Siti \u00e9 \u014b/tarvo/setting.ini"},
    };
    for (const Case& c : cases) {
        // Both sides are lexically normalized, so a trailing slash in the config folder or mixed
        // separators do not affect the comparison.
        EXPECT_EQ(userSettingsFile({c.xdgConfigHome, c.home}).lexically_normal(),
                  pathFromUtf8(c.expected).lexically_normal())
            << c.xdgConfigHome << " | " << c.home;
    }
    // Without an absolute config folder or an absolute home there is no base, and the call throws.
    EXPECT_THROW(userSettingsFile({"", ""}), FileError);
    EXPECT_THROW(userSettingsFile({"cfg", "home"}), FileError);
}

#ifndef _WIN32
TEST(UserSettings, SettingsAndTheDataFolderTakeTheSameHomeWhenHomeIsUnset) {
    // With HOME unset, the home comes from the account database.
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_TRUE(account && account->pw_dir);
    const fs::path accountHome = account->pw_dir;
    // Each EnvironmentVariable restores its variable when it goes out of scope, in reverse order
    // of declaration.
    testing::EnvironmentVariable home("HOME", std::nullopt);
    testing::EnvironmentVariable config("XDG_CONFIG_HOME", std::nullopt);
    testing::EnvironmentVariable data("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(pathFromUtf8(currentUserEnvironment().home), accountHome);
    EXPECT_EQ(userSettingsFile(currentUserEnvironment()),
              accountHome / ".config/tarvo/setting.ini");
    // The data folder must agree with the settings on the same home.
    EXPECT_EQ(userDataFolder(), accountHome / ".local/share/tarvo");
    // A home that is set wins for both.
    testing::EnvironmentVariable set("HOME", "/home/ani");
    EXPECT_EQ(userSettingsFile(currentUserEnvironment()), "/home/ani/.config/tarvo/setting.ini");
    EXPECT_EQ(userDataFolder(), "/home/ani/.local/share/tarvo");
}
#endif

TEST(UserSettings, FirstUseCopiesTheDeliveredFileIntoAPrivateFolderAndNeverReplacesIt) {
    TempFolder folder;
    folder.write("setting.ini", "[Bahasa]\r\nBahasa=Bahasa Indonesia\r\n");
    // Only the config folder is given; the home is empty.
    const fs::path file = userSettingsFile({(folder / "config").string(), ""});
    provideUserSettings(file, folder / "setting.ini");
    EXPECT_EQ(readWholeFile(file), "[Bahasa]\r\nBahasa=Bahasa Indonesia\r\n");
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    // The created tarvo folder is owner-only, mode 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif

    WriteINI(file.string(), "Bahasa", "Bahasa", "Bahasa Lampung");
    // A second call finds the file present and changes neither the user's value nor the delivered
    // file.
    provideUserSettings(file, folder / "setting.ini");
    EXPECT_EQ(ReadINI(file.string(), "Bahasa", "Bahasa"), "Bahasa Lampung");
    EXPECT_EQ(readWholeFile(folder / "setting.ini"), "[Bahasa]\r\nBahasa=Bahasa Indonesia\r\n");

    // Nothing delivered: nothing is made up; the settings file is created empty on first read.
    const fs::path other = folder / "other" / "tarvo" / "setting.ini";
    // A missing delivered file gives no copy and no error; the first ReadINI then creates the
    // settings file empty.
    provideUserSettings(other, folder / "missing.ini");
    EXPECT_FALSE(fs::exists(other));
    EXPECT_EQ(ReadINI(other.string(), "Bahasa", "Bahasa"), "");
}

TEST(UserSettings, AFolderInTheWayIsReported) {
    TempFolder folder;
    folder.write("config", "a file where the folder should be");
    // A file named config blocks creating config/tarvo, and the call throws.
    EXPECT_THROW(
        provideUserSettings(folder / "config" / "tarvo" / "setting.ini", folder / "setting.ini"),
        FileError);
}

#ifndef _WIN32
// An installed program folder belongs to root and is read-only for the user. The settings are
// made, changed and read in the user's own folder, and the program folder stays as delivered.
// Tests run as root, so the check runs in a child process that has become an unprivileged user.
TEST(UserSettings, WorkWithAProgramFolderTheUserCannotWrite) {
    TempFolder root;
    const fs::path program = root / "lib" / "tarvo";
    const fs::path config = root / "xdg";
    fs::create_directories(program);
    fs::create_directories(root / "home");
    fs::create_directories(config);
    const std::string delivered = "[Bahasa]\r\nBahasa=Bahasa Indonesia\r\n";
    writeFileAtomically(program / "setting.ini", delivered);
    // Only root can hand the home and config folders to uid 65534 and switch to it; otherwise the
    // child keeps the current user.
    const bool asRoot = ::geteuid() == 0;
    const uid_t user = 65534;  // nobody
    // Lets the other account walk into the temporary folder.
    ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
    if (asRoot) {
        ASSERT_EQ(::chown((root / "home").c_str(), user, user), 0);
        ASSERT_EQ(::chown(config.c_str(), user, user), 0);
    }
    // The program folder and the delivered file become read-only for everyone.
    ASSERT_EQ(::chmod(program.c_str(), 0555), 0);
    ASSERT_EQ(::chmod((program / "setting.ini").c_str(), 0444), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves only through _exit, so the copied process runs no destructors or atexit
    // handlers.
    if (child == 0) {
        // Groups are dropped before the user id changes, because after setuid the process could no
        // longer change them.
        if (asRoot &&
            (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)) {
            ::_exit(10);
        }
        // The program folder really is out of reach for this user.
        if (::access(program.c_str(), W_OK) == 0) {
            ::_exit(11);
        }
        // An exception cannot cross the process boundary, so each outcome becomes an exit code the
        // parent reads.
        try {
            // Both bases are tried: the config folder alone, and the home alone, which leads to
            // home/.config.
            for (const UserEnvironment& environment :
                 {UserEnvironment{config.string(), ""},
                  UserEnvironment{"", (root / "home").string()}}) {
                const fs::path file = userSettingsFile(environment);
                provideUserSettings(file, program / "setting.ini");
                WriteINI(file.string(), "Dialek", "Dialek", "Dialek O");
                if (ReadINI(file.string(), "Bahasa", "Bahasa") != "Bahasa Indonesia" ||
                    ReadINI(file.string(), "Dialek", "Dialek") != "Dialek O") {
                    ::_exit(12);
                }
            }
        } catch (const FileError&) {
            ::_exit(13);
        }
        ::_exit(0);
    }
    int status = 0;
    // Waits for the child and requires a normal exit before reading its code.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no user, 11 folder writable, 12 values, 13 error";
    EXPECT_EQ(readWholeFile(program / "setting.ini"), delivered);
    // The delivered file is untouched, and both user copies ended with identical bytes.
    EXPECT_EQ(readWholeFile(config / "tarvo" / "setting.ini"),
              readWholeFile(root / "home" / ".config" / "tarvo" / "setting.ini"));
    ::chmod(program.c_str(), 0755);
}
#endif

}  // namespace
}  // namespace tarvo
