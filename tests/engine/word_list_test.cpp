#include "engine/word_list.h"

#include <gtest/gtest.h>

#include "core/file_io.h"
#include "tests/support/file_modes.h"
#include "tests/support/temp_folder.h"
#include "userdata/user_words.h"
#include "userdata/word_list_file.h"

namespace tarvo {
namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<WordEntry> entries;
    std::vector<std::pair<std::size_t, WordProblem>> problems;
};

TEST(WordListReader, EntriesAndProblemsByLine) {
    const std::vector<ReadCase> cases = {
        {"empty file", "", {}, {}},
        {"comments and blank lines",
         "# my words\n\n   \nrumah\tnuwo\n#kamu\tnikeu\n",
         {{"rumah", "nuwo"}},
         {}},
        {"CR LF, no final line end, blanks around sides",
         "rumah\tnuwo\r\n  hari ini \t dawah ijo",
         {{"rumah", "nuwo"}, {"hari ini", "dawah ijo"}},
         {}},
        {"byte order mark", "\xEF\xBB\xBFrumah\tnuwo\n", {{"rumah", "nuwo"}}, {}},
        {"CR line ends, as older editors write them",
         "rumah\tnuwo\rmakan\tmengan\r",
         {{"rumah", "nuwo"}, {"makan", "mengan"}},
         {}},
        {"CR LF, LF and CR mixed, each one line end",
         "rumah\tnuwo\r\nmakan\tmengan\rrusak\r\rsaya\tnyak\nminum\tnginum\r\n\nx\n",
         {{"rumah", "nuwo"}, {"makan", "mengan"}, {"saya", "nyak"}, {"minum", "nginum"}},
         {{3, WordProblem::noTab}, {8, WordProblem::noTab}}},
        {"non-ASCII kept as written",
         "kafé\tkupi\nÉlan\tsemangat\n",
         {{"kafé", "kupi"}, {"Élan", "semangat"}},
         {}},
        {"malformed lines are skipped, the rest stays",
         "rumah nuwo\n\tnuwo\nrumah\t\nsatu\tdua\ttiga\nsaya\tnyak\n"
         "ok\x01\tx\nmakan\tmengan\n",
         {{"saya", "nyak"}, {"makan", "mengan"}},
         {{1, WordProblem::noTab},
          {2, WordProblem::emptySide},
          {3, WordProblem::emptySide},
          {4, WordProblem::tabInSide},
          {6, WordProblem::controlCharacter}}},
        {"what the window refuses is refused by hand too",
         "a\tx y\nkata\t" + std::string(101, 'k') +
             "\nsenyum\t\xE2\x98\xBA\xE2\x98\xBA\n"
             "(kata)\tkata\n\xFF\xFE\tx\n" +
             std::string(100, 'k') + "\tpanjang\n",
         {{std::string(100, 'k'), "panjang"}},
         {{1, WordProblem::oneLetter},
          {2, WordProblem::tooLong},
          {3, WordProblem::notCp1252},
          {4, WordProblem::notWordStart},
          {5, WordProblem::notUtf8}}},
    };
    for (const ReadCase& c : cases) {
        const WordList list = WordList::parse(c.bytes);
        EXPECT_EQ(list.entries(), c.entries) << c.name;
        EXPECT_EQ(list.size(), c.entries.size()) << c.name;
        std::vector<std::pair<std::size_t, WordProblem>> problems;
        for (const WordListProblem& p : list.problems()) {
            problems.emplace_back(p.line, p.problem);
        }
        EXPECT_EQ(problems, c.problems) << c.name;
    }
}

TEST(WordListReader, ProblemsAreToldWithTheirLine) {
    const WordList list = WordList::parse("rumah\tnuwo\nrumah nuwo\n");
    ASSERT_EQ(list.problems().size(), 1u);
    EXPECT_EQ(problemText(wordListProblem(list.problems()[0]), Audience::commandLine),
              "user_words.tsv line 2: no tab between the word and its translation; the line is "
              "skipped");
    EXPECT_EQ(problemText(wordListProblem(list.problems()[0]), Audience::window),
              "user_words.tsv baris 2: tidak ada tab di antara kata dan terjemahannya; baris ini "
              "dilewati");
}

struct EditCase {
    const char* name;
    std::function<void(WordList&)> edit;
    std::string after;
};

// Rewriting keeps every line the program did not change, broken ones included, so a hand-made
// line waiting to be mended is never lost.
TEST(WordListWriter, EditsChangeOnlyTheirLine) {
    const std::string before =
        "# mine\r\nrumah\tnuwo\nbroken line\nSaya\tnyak\n\nsaya\tikam\nkafé\tkupi";
    const std::vector<EditCase> cases = {
        {"nothing", [](WordList&) {},
         "# mine\nrumah\tnuwo\nbroken line\nSaya\tnyak\n\nsaya\tikam\nkafé\tkupi\n"},
        {"new entry goes last",
         [](WordList& l) {
             l.put({"makan", "mengan"}, WordSide::indonesian);
         },
         "# mine\nrumah\tnuwo\nbroken line\nSaya\tnyak\n\nsaya\tikam\nkafé\tkupi\nmakan\tmengan\n"},
        {"replacing, letter case aside, the first of its key",
         [](WordList& l) {
             l.put({"saya", "hambo"}, WordSide::indonesian);
         },
         "# mine\nrumah\tnuwo\nbroken line\nsaya\thambo\n\nsaya\tikam\nkafé\tkupi\n"},
        {"replacing by the Lampung side",
         [](WordList& l) {
             l.put({"tempat tinggal", "nuwo"}, WordSide::lampung);
         },
         "# mine\ntempat tinggal\tnuwo\nbroken line\nSaya\tnyak\n\nsaya\tikam\nkafé\tkupi\n"},
        {"removing takes every entry of the key",
         [](WordList& l) { EXPECT_TRUE(l.remove("SAYA", WordSide::indonesian)); },
         "# mine\nrumah\tnuwo\nbroken line\n\nkafé\tkupi\n"},
        {"removing a key that is not there",
         [](WordList& l) { EXPECT_FALSE(l.remove("nyak", WordSide::indonesian)); },
         "# mine\nrumah\tnuwo\nbroken line\nSaya\tnyak\n\nsaya\tikam\nkafé\tkupi\n"},
    };
    for (const EditCase& c : cases) {
        WordList list = WordList::parse(before);
        c.edit(list);
        EXPECT_EQ(list.format(), c.after) << c.name;
        EXPECT_EQ(WordList::parse(list.format()).entries(), list.entries()) << c.name;
    }
    // Every line end is written as LF, which every reader of the list, older ones included,
    // takes for one: a list that arrived with CR line ends keeps its entries.
    const WordList crs = WordList::parse("xx\tyy\r\r\nrumah\tnuwo\r");
    EXPECT_TRUE(crs.problems().empty());
    EXPECT_EQ(crs.format(), "xx\tyy\n\nrumah\tnuwo\n");
    EXPECT_EQ(crs.entryLines(), (std::vector<std::size_t>{1, 3}));
    // The file's own byte order mark is kept, and a first line that starts with a second one
    // stays a broken line instead of turning into an entry after a rewrite.
    for (const std::string bytes :
         {"\xEF\xBB\xBFrumah\tnuwo\n", "\xEF\xBB\xBF\xEF\xBB\xBFrumah\tnuwo\n"}) {
        const WordList marked = WordList::parse(bytes);
        EXPECT_EQ(marked.format(), bytes);
        EXPECT_EQ(WordList::parse(marked.format()).entries(), marked.entries());
    }
    const WordList doubled = WordList::parse("\xEF\xBB\xBF\xEF\xBB\xBFrumah\tnuwo\n");
    EXPECT_TRUE(doubled.entries().empty());

    const WordList list = WordList::parse(before);
    EXPECT_EQ(list.find("KAFÉ", WordSide::indonesian), (WordEntry{"kafé", "kupi"}));
    EXPECT_EQ(list.find("ikam", WordSide::lampung), (WordEntry{"saya", "ikam"}));
    EXPECT_EQ(list.find("nuwo", WordSide::indonesian), std::nullopt);
}

TEST(WordListFile, CreatedOnFirstSaveAndRewrittenAtomically) {
    testing::TempFolder home;
    const std::filesystem::path file = home / "data/tarvo/user_words.tsv";
    EXPECT_EQ(loadWordList(file).size(), 0u);  // missing is empty, and not created by reading
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));

    WordList list;
    list.put({"rumah", "nuwo"}, WordSide::indonesian);
    saveWordList(file, list);
    EXPECT_EQ(readWholeFile(file), "rumah\tnuwo\n");
    const auto mode = std::filesystem::perms(0640);
    testing::setFileMode(file, mode);

    list.put({"makan", "mengan"}, WordSide::indonesian);
    saveWordList(file, list);
    EXPECT_EQ(loadWordList(file).entries(),
              (std::vector<WordEntry>{{"rumah", "nuwo"}, {"makan", "mengan"}}));
    EXPECT_EQ(testing::fileMode(file), testing::keptMode(mode));
    // Nothing but the list is left in its folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                            std::filesystem::directory_iterator()),
              1);

    // A failed write leaves the old file whole.
    const std::filesystem::path blocked = home / "blocked";
    home.write("blocked", "not a folder");
    EXPECT_THROW(saveWordList(blocked / "user_words.tsv", list), FileError);
    std::filesystem::create_directories(home / "dir/user_words.tsv");
    EXPECT_THROW(saveWordList(home / "dir/user_words.tsv", list), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(home / "dir/user_words.tsv"));

    // A folder where the file should be cannot be read as a list.
    EXPECT_THROW(loadWordList(home / "dir/user_words.tsv"), FileError);
}

}  // namespace
}  // namespace tarvo
