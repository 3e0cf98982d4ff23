#include "core/file_queries.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "tests/support/forwarding_file_calls.h"
#include "tests/support/system_codes.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
namespace code = testing::system_code;
using testing::TempFolder;

// The system's calls, except that asking about a name or making a folder fails as told.
class RefusingCalls final : public testing::ForwardingFileCalls {
public:
    int statusError = 0;
    int folderError = 0;
    int foldersMade = 0;
    int status(const fs::path& path, FileStatus& status) override {
        return statusError != 0 ? statusError : real_.status(path, status);
    }
    int entryStatus(const fs::path& path, FileStatus& status) override {
        return statusError != 0 ? statusError : real_.entryStatus(path, status);
    }
    int createFolder(const fs::path& path, std::uint32_t permissions) override {
        ++foldersMade;
        return folderError != 0 ? folderError : real_.createFolder(path, permissions);
    }
};

TEST(FileQueries, EachKindOfNameIsToldApartAndALinkIsFollowedOnlyWhereAsked) {
    TempFolder folder;
    folder.write("file.txt", "abc");
    fs::create_directory(folder / "sub");
    EXPECT_EQ(nameKind(folder / "file.txt"), NameKind::file);
    EXPECT_EQ(nameKind(folder / "sub"), NameKind::folder);
    EXPECT_EQ(nameKind(folder / "none"), NameKind::missing);
    // A folder missing on the way is as missing as the name itself.
    EXPECT_EQ(nameKind(folder / "none" / "deeper"), NameKind::missing);
    EXPECT_FALSE(nameTaken(folder / "none"));
    EXPECT_TRUE(nameTaken(folder / "file.txt"));
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(nameKind(folder / "pipe"), NameKind::other);
    fs::create_symlink(folder / "file.txt", folder / "to-file");
    EXPECT_EQ(nameKind(folder / "to-file"), NameKind::file);
    // A link that leads nowhere: nothing to read, but its name is taken.
    fs::create_symlink(folder / "gone", folder / "dangling");
    EXPECT_EQ(nameKind(folder / "dangling"), NameKind::missing);
    EXPECT_TRUE(nameTaken(folder / "dangling"));
    // A file where a folder should be leads nowhere, as a missing folder does.
    EXPECT_EQ(nameKind(folder / "file.txt" / "inside"), NameKind::missing);
#endif
}

TEST(FileQueries, ANameTheSystemCannotAnswerForIsNeitherMissingNorAFile) {
    TempFolder folder;
    folder.write("file.txt", "abc");
    RefusingCalls calls;
    calls.statusError = code::accessDenied;
    EXPECT_EQ(nameKind(folder / "file.txt", calls), NameKind::unanswered);
    // Taken, so that reading it says why it cannot be read instead of finding nothing there.
    EXPECT_TRUE(nameTaken(folder / "file.txt", calls));
    EXPECT_FALSE(fileStamp(folder / "file.txt", calls).has_value());
}

TEST(FileQueries, AStampChangesWithTheFilesBytesAndNamesOnlyFiles) {
    TempFolder folder;
    folder.write("list.tsv", "a\tb\n");
    const std::optional<FileStamp> first = fileStamp(folder / "list.tsv");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size, 4u);
    EXPECT_EQ(fileStamp(folder / "list.tsv"), first);
    folder.write("list.tsv", "a\tb\nc\td\n");
    const std::optional<FileStamp> second = fileStamp(folder / "list.tsv");
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->size, 8u);
    EXPECT_NE(second, first);
    EXPECT_FALSE(fileStamp(folder / "none").has_value());
    EXPECT_FALSE(fileStamp(folder.path()).has_value());
}

TEST(FileQueries, FoldersAreMadeAllTheWayAndWhatStandsInTheWayIsNamed) {
    TempFolder folder;
    const fs::path deep = folder / "a" / "b" / "c";
    createFolders(deep, 0700);
    EXPECT_EQ(nameKind(deep), NameKind::folder);
#ifndef _WIN32
    EXPECT_EQ(fs::status(folder / "a").permissions() & fs::perms::all, fs::perms::owner_all);
#endif
    // Already there: nothing to do, nothing made.
    RefusingCalls calls;
    createFolders(deep, 0777, calls);
    EXPECT_EQ(calls.foldersMade, 0);
    // A trailing separator names the same folder.
    createFolders(deep / "", 0777, calls);
    EXPECT_EQ(calls.foldersMade, 0);

    folder.write("file", "x");
    try {
        createFolders(folder / "file" / "below");
        FAIL() << "a file stands where a folder must be made";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), folder / "file");
    }

    calls.folderError = code::diskFull;
    try {
        createFolders(folder / "x" / "y", 0777, calls);
        FAIL() << "the system refused the folder";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), folder / "x");
        EXPECT_EQ(error.kind(), FileProblem::diskFull);
        EXPECT_EQ(error.systemCode(), code::diskFull);
    }
    EXPECT_EQ(nameKind(folder / "x"), NameKind::missing);
}

TEST(FileQueries, TwoNamesOfOneFileAreTheSameFile) {
    TempFolder folder;
    folder.write("one.tsv", "1");
    folder.write("two.tsv", "1");
    EXPECT_TRUE(sameFile(folder / "one.tsv", folder / "." / "one.tsv"));
    EXPECT_FALSE(sameFile(folder / "one.tsv", folder / "two.tsv"));
    EXPECT_FALSE(sameFile(folder / "one.tsv", folder / "none.tsv"));
#ifndef _WIN32
    fs::create_symlink(folder / "one.tsv", folder / "link.tsv");
    EXPECT_TRUE(sameFile(folder / "link.tsv", folder / "one.tsv"));
#endif
}

}  // namespace
}  // namespace tarvo
