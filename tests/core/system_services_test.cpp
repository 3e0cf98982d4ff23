#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "core/file_io.h"
#include "core/program_folder.h"
#include "core/system_error.h"
#include "core/temporary_files.h"
#include "core/utf8_path.h"
#include "tests/support/environment_variable.h"
#include "tests/support/file_modes.h"
#include "tests/support/system_codes.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
namespace code = testing::system_code;

using testing::kTemporaryFolderVariable;

// Windows names a folder with a separator at its end; the folder is the same.
fs::path withoutFinalSeparator(const fs::path& path) {
    return path.has_filename() ? path : path.parent_path();
}

TEST(SystemErrorText, GivesTheSystemsTextOrNothing) {
#ifndef _WIN32
    EXPECT_EQ(systemErrorText(ENOENT), "No such file or directory");
#endif
    EXPECT_NE(systemErrorText(code::missing), "");
    EXPECT_EQ(systemErrorText(code::missing).find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(systemErrorText(code::missing), systemErrorText(code::accessDenied));
    EXPECT_EQ(systemErrorText(987654), "");
    // A file error still has a reason for a code the system does not describe.
    EXPECT_EQ(FileError::fromSystem("f", 987654).reason(), "Unknown error 987654");
    EXPECT_EQ(FileError::fromSystem("f", code::accessDenied).systemCode(), code::accessDenied);
}

TEST(ProgramFolder, IsTheRunningExecutablesFolderAndName) {
    std::optional<fs::path> file = programFile();
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(fs::is_regular_file(*file));
    EXPECT_EQ(programFolder(), file->parent_path());
    EXPECT_EQ(programName(), "core_tests");
}

TEST(TemporaryFiles, AreUniqueOwnerOnlyAndNameTheFolderThatFails) {
    const testing::TempFolder temp;
    const fs::path& folder = temp.path();
    {
        testing::EnvironmentVariable variable(kTemporaryFolderVariable, folder.string());
        EXPECT_EQ(withoutFinalSeparator(temporaryFolder()), folder);
        std::set<std::string> names;
        for (int i = 0; i < 3; ++i) {
            TemporaryFile file = createTemporaryFile("LRP", {});
            writeAndClose(file, {'a', 'b'});
            EXPECT_EQ(file.descriptor, -1);
            EXPECT_EQ(pathFromUtf8(file.name).parent_path(), folder);
            EXPECT_EQ(pathFromUtf8(file.name).filename().string().rfind("LRP", 0), 0u);
            EXPECT_EQ(testing::fileMode(pathFromUtf8(file.name)),
                      testing::keptMode(fs::perms::owner_read | fs::perms::owner_write));
            EXPECT_EQ(readWholeFile(pathFromUtf8(file.name)), "ab");
            names.insert(file.name);
        }
        EXPECT_EQ(names.size(), 3u);
        for (const std::string& name : names) {
            removeQuietly(name);
        }
        EXPECT_TRUE(fs::is_empty(folder));
    }
    const fs::path missing = folder / "missing";
    try {
        testing::EnvironmentVariable variable(kTemporaryFolderVariable, missing.string());
        createTemporaryFile("LRP", {});
        FAIL() << "a temporary file in a missing folder";
    } catch (const FileError& error) {
        EXPECT_EQ(withoutFinalSeparator(error.path()), missing);
        EXPECT_NE(error.systemCode(), 0);
    }
    try {
        createTemporaryFile("LRP", missing);
        FAIL() << "a temporary file in a missing folder";
    } catch (const FileError& error) {
        EXPECT_EQ(withoutFinalSeparator(error.path()), missing);
        EXPECT_EQ(error.kind(), FileProblem::missing) << error.what();
    }
}

}  // namespace
}  // namespace tarvo
