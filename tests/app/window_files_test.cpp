#include "app/window_files.h"

#include <gtest/gtest.h>

#include "core/file_io.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

using testing::EnvironmentVariable;
using testing::TempFolder;

// What the entry point hands the window: the program's folder as given, the user's files in the
// per-user folders, and the user's settings made from the delivered copy on the first start.
TEST(WindowFiles, PointAtTheProgramFolderAndTheUsersOwnFiles) {
    TempFolder program;
    program.write("setting.ini", "[Dialek]\r\nDialek=Dialek O\r\n");
    TempFolder home;
    const EnvironmentVariable config(testing::kConfigHomeVariable, (home / "config").string());
    const EnvironmentVariable data(testing::kDataHomeVariable, (home / "data").string());

    const WindowFiles files = windowFilesFor(program.path());
    EXPECT_EQ(files.programFolder, program.path());
    ASSERT_FALSE(files.settingsFile.empty());
    EXPECT_EQ(readWholeFile(files.settingsFile), "[Dialek]\r\nDialek=Dialek O\r\n");
    EXPECT_NE(files.settingsFile.parent_path(), program.path());
    EXPECT_FALSE(files.wordList.empty());
    EXPECT_EQ(files.wordListUnavailable, "");
    EXPECT_FALSE(files.historyFile.empty());
    EXPECT_EQ(files.historyUnavailable, "");
    EXPECT_EQ(files.wordList.parent_path(), files.historyFile.parent_path());
}

}  // namespace
}  // namespace tarvo
