#include "userdata/user_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "tests/support/forwarding_file_calls.h"
#include "tests/support/system_codes.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// The system's calls, except that renaming fails.
class NoRenameCalls final : public testing::ForwardingFileCalls {
public:
    int rename(const fs::path&, const fs::path&) override {
        return testing::system_code::accessDenied;
    }
};

TEST(UserFiles, AWordListUnderTheEarlierNameIsTakenOverWithEveryWord) {
    const std::string words = "rumah\tnuwo\n# mine\nmakan\tmengan\n";
    {
        // Only the earlier file: renamed, bytes and all.
        testing::TempFolder folder;
        folder.write("wordlist.tsv", words);
        EXPECT_EQ(wordListIn(folder.path()), folder / "user_words.tsv");
        EXPECT_EQ(readWholeFile(folder / "user_words.tsv"), words);
        EXPECT_FALSE(fs::exists(folder / "wordlist.tsv"));
        // Asked again: the list stays where it now is.
        EXPECT_EQ(wordListIn(folder.path()), folder / "user_words.tsv");
        EXPECT_EQ(readWholeFile(folder / "user_words.tsv"), words);
    }
    {
        // Both: the present one is the list, and the earlier one is left as it is.
        testing::TempFolder folder;
        folder.write("wordlist.tsv", "lama\tlamo\n");
        folder.write("user_words.tsv", words);
        EXPECT_EQ(wordListIn(folder.path()), folder / "user_words.tsv");
        EXPECT_EQ(readWholeFile(folder / "user_words.tsv"), words);
        EXPECT_EQ(readWholeFile(folder / "wordlist.tsv"), "lama\tlamo\n");
    }
    {
        // Neither: the present name, with nothing made by asking.
        testing::TempFolder folder;
        EXPECT_EQ(wordListIn(folder.path()), folder / "user_words.tsv");
        EXPECT_TRUE(fs::is_empty(folder.path()));
    }
    {
        // A rename the system refuses: the earlier file stays the list, so no word is lost.
        testing::TempFolder folder;
        folder.write("wordlist.tsv", words);
        NoRenameCalls calls;
        EXPECT_EQ(wordListIn(folder.path(), calls), folder / "wordlist.tsv");
        EXPECT_EQ(readWholeFile(folder / "wordlist.tsv"), words);
    }
}

}  // namespace
}  // namespace tarvo
