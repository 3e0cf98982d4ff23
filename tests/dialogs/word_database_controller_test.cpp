/*
 * Tests the word database controller through a fake view that holds field texts, enabled states,
 * list rows and every message and question, answering questions from a queue. The fixture builds
 * the controller on a user word file in a temporary home, with a reader that serves the two
 * dictionaries in kShipped, and its type helper fills the word field the way typing does. Each
 * test drives the controller's methods and then checks the view and the file on disk, including
 * changes another window or a hand edit makes between steps or while a question is open.
 */
#include "dialogs/word_database_controller.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

#include "core/file_io.h"
#include "tests/support/temp_folder.h"
#include "userdata/word_list_file.h"

namespace tarvo {
namespace {

// The word-database window without a screen: fields, buttons and the messages it was asked to
// show, with questions answered from a queue.
class FakeDatabaseView : public WordDatabaseView {
public:
    // The pair names the controller sets; language is the chosen index, which tests change before
    // calling languageChanged.
    std::vector<std::string> languages;
    int language = 0;
    // focus names the field last focused.
    std::string word, translation, wordTip, translationTip, count, origin, focus;
    bool translationEnabled = false, editEnabled = false, deleteEnabled = false;
    bool enterSaves = true;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<bool> answers;  // "No" when empty

    void setLanguages(const std::vector<std::string>& names, int selected) override {
        languages = names;
        language = selected;
    }
    int languageIndex() const override { return language; }
    std::string wordText() const override { return word; }
    void setWordText(const std::string& text) override { word = text; }
    std::string translationText() const override { return translation; }
    void setTranslationText(const std::string& text) override { translation = text; }
    void setWordToolTip(const std::string& text) override { wordTip = text; }
    void setTranslationToolTip(const std::string& text) override { translationTip = text; }
    void focusWord() override { focus = "txtKata"; }
    void focusTranslation() override { focus = "txtTerjemahan"; }
    void setTranslationEnabled(bool enabled) override { translationEnabled = enabled; }
    void setEditEnabled(bool enabled) override { editEnabled = enabled; }
    void setDeleteEnabled(bool enabled) override { deleteEnabled = enabled; }
    void setCount(const std::string& text) override { count = text; }
    void setOrigin(const std::string& text) override { origin = text; }
    // Stands for the check box; true by default, as the window starts.
    bool saveOnEnter() const override { return enterSaves; }
    std::string filter;
    std::vector<std::pair<std::string, std::string>> rows;
    std::string listCaption;
    std::string listFilter() const override { return filter; }
    void showUserWords(const std::vector<std::pair<std::string, std::string>>& shown,
                       const std::string& caption) override {
        rows = shown;
        listCaption = caption;
    }
    // The files the dialogs answer with, in turn; cancelled when none is left.
    std::deque<std::filesystem::path> importFiles, exportFiles;
    std::optional<std::filesystem::path> chooseImportFile() override { return next(importFiles); }
    std::optional<std::filesystem::path> chooseExportFile() override { return next(exportFiles); }
    // Hands out the next file, or nullopt for a cancelled dialog.
    static std::optional<std::filesystem::path> next(std::deque<std::filesystem::path>& files) {
        if (files.empty()) {
            return std::nullopt;
        }
        std::filesystem::path file = files.front();
        files.pop_front();
        return file;
    }
    void showMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    // Runs while a question is open, as another window might.
    std::function<void()> whileAsked;

    bool askYesNo(const std::string& text, const std::string&) override {
        questions.push_back(text);
        // Runs before the answer is returned, so whatever it writes lands between the question and
        // the controller's next step.
        if (whileAsked) {
            whileAsked();
        }
        if (answers.empty()) {
            return false;
        }
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Shipped dictionaries of the compiled shape, written out by hand for two words.
const std::map<std::string, std::string, std::less<>> kShipped = {
    {"indonesia0.dic",
     "\"\x04notice\",\"\"\r\n\"\x02\x01\",\"\"\r\n\"\x01rumah\x02\",\"nuwo\"\r\n"
     "\"\x01r\x03u\x03m\x03a\x03h\x02\",\"nUWO\"\r\n\"\x01\",\"\"\r\n\"\x02\",\"\"\r\n"},
    {"lampung0.dic",
     "\"\x04notice\",\"\"\r\n\"\x02\x01\",\"\"\r\n\"\x01nuwo\x02\",\"rumah\"\r\n\"\x01\",\"\"\r\n"},
};

// Members are built in order, so file and view exist before the controller that takes them.
class WordDatabase : public ::testing::Test {
protected:
    testing::TempFolder home;
    // The tarvo folder does not exist yet; tests that need a file create it.
    std::filesystem::path file = home / "tarvo/user_words.tsv";
    FakeDatabaseView view;
    WordListTold told;
    WordDatabaseController controller{view,
                                      {file,
                                       {},
                                       [](std::string_view name) {
                                           // std::less<> lets a string_view be looked up without
                                           // building a string.
                                           auto it = kShipped.find(name);
                                           if (it == kShipped.end()) {
                                               // Any other dictionary fails the way an unreadable
                                               // file would.
                                               throw FileError(std::string(name), "missing");
                                           }
                                           return it->second;
                                       },
                                       &told}};

    std::string onDisk() const {
        // "(none)" tells an absent file apart from an empty one.
        return std::filesystem::exists(file) ? readWholeFile(file) : "(none)";
    }
    void type(const std::string& word, const std::string& translation) {
        view.word = word;
        // Only the word change is reported; the controller reads the translation from the view
        // when it needs it.
        controller.wordChanged();
        view.translation = translation;
    }
};

TEST_F(WordDatabase, LoadFillsTheListAndCountsTheEntries) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "rumah\tlamban\nmakan\tmengan\n");
    // The two lines give the count; nothing is found yet, so only the word field is usable.
    controller.load();
    EXPECT_EQ(view.languages, (std::vector<std::string>{"Indonesia-Lampung", "Lampung-Indonesia"}));
    EXPECT_EQ(view.language, 0);
    EXPECT_EQ(view.count, "2");
    EXPECT_FALSE(view.translationEnabled);
    EXPECT_FALSE(view.editEnabled);
    EXPECT_FALSE(view.deleteEnabled);
    EXPECT_EQ(view.focus, "txtKata");

    // The one-click add: a word and its language to start with.
    controller.load(1, "lamban");
    EXPECT_EQ(view.language, 1);
    EXPECT_EQ(view.word, "lamban");
    EXPECT_TRUE(view.translationEnabled);
    EXPECT_EQ(view.focus, "txtTerjemahan");
    // Neither load said anything.
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(WordDatabase, ToolTipsNameEachFieldsLanguage) {
    controller.load();
    for (auto [pair, word, translation] :
         {std::tuple{0, "Indonesia", "Lampung"}, std::tuple{1, "Lampung", "Indonesia"}}) {
        view.language = pair;
        // Both fields are focused after each change, and each then names its own language.
        controller.languageChanged();
        controller.wordFocused();
        controller.translationFocused();
        EXPECT_EQ(view.wordTip, word);
        EXPECT_EQ(view.translationTip, translation);
    }
}

TEST_F(WordDatabase, SaveCreatesTheFileAndAsksBeforeReplacing) {
    controller.load();
    // Spaces around the word are trimmed; its casing is kept.
    type("  Rumah ", "lamban");
    EXPECT_TRUE(view.translationEnabled);
    EXPECT_TRUE(controller.save());
    EXPECT_EQ(onDisk(), "Rumah\tlamban\n");
    EXPECT_EQ(view.count, "1");
    EXPECT_EQ(view.origin, "Kamus saya");
    EXPECT_TRUE(view.deleteEnabled);

    // The same word again, letter case aside: a question, and "No" keeps the file as it was.
    type("rumah", "nuwo");
    // No answer queued means "No": save returns false and the file stays as it was.
    EXPECT_FALSE(controller.save());
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0],
              "\"rumah\" sudah ada di kamus saya dengan terjemahan \"lamban\".\r\nGanti dengan "
              "\"nuwo\"?");
    EXPECT_EQ(onDisk(), "Rumah\tlamban\n");
    view.answers = {true};
    // "Yes" writes the new casing and translation over the old line, so the count stays 1.
    EXPECT_TRUE(controller.save());
    EXPECT_EQ(onDisk(), "rumah\tnuwo\n");
    EXPECT_EQ(view.count, "1");

    // From Lampung: the word is the Lampung side.
    view.language = 1;
    controller.languageChanged();
    type("mengan", "makan");
    EXPECT_TRUE(controller.save());
    EXPECT_EQ(onDisk(), "rumah\tnuwo\nmakan\tmengan\n");
    EXPECT_EQ(view.count, "2");
    // No new question, since neither side of this pair is in the list yet.
    EXPECT_EQ(view.questions.size(), 2u);
}

TEST_F(WordDatabase, BadInputIsRefusedWithAMessageAndChangesNothing) {
    std::filesystem::create_directories(file.parent_path());
    // The comment line is kept and not counted, so the count is 1.
    writeFileAtomically(file, "# mine\nrumah\tlamban\n");
    controller.load();
    struct Case {
        std::string word, translation, message;
    };
    // A tab or a line break inside a side would break the file's one-pair-a-line shape; 101
    // characters is one past the 100 allowed.
    const std::vector<Case> cases = {
        {"", "nuwo", "Teks Kata masih kosong."},
        {"rumah", "  ", "Terjemahan masih kosong."},
        {"rumah\tbesar", "nuwo", "Teks Kata tidak boleh memuat tab atau baris baru."},
        {"rumah", "nuwo\r\nbalak", "Terjemahan tidak boleh memuat tab atau baris baru."},
        {"a", "nuwo", "Teks Kata hanya satu huruf; kata satu huruf tidak dapat disimpan."},
        {"rumah", std::string(101, 'o'), "Terjemahan lebih dari 100 karakter."},
        {"rumah \xE2\x98\xBA", "nuwo",
         "Teks Kata memuat karakter yang tidak dapat disimpan di kamus (Windows-1252): U+263A "
         "\xE2\x98\xBA"},
        {"-rumah", "nuwo", "Teks Kata harus diawali huruf atau angka."},
    };
    // Each case must leave the file, the count and the questions untouched, with exactly one
    // message.
    for (const Case& c : cases) {
        view.messages.clear();
        type(c.word, c.translation);
        EXPECT_FALSE(controller.save()) << c.message;
        EXPECT_EQ(view.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(onDisk(), "# mine\nrumah\tlamban\n") << c.message;
        EXPECT_EQ(view.count, "1");
        EXPECT_TRUE(view.questions.empty());
    }
    // Enter does not clear what was refused.
    type("a", "nuwo");
    // Enter on a refused save returns true and leaves both fields as typed.
    EXPECT_TRUE(controller.enterPressed(false));
    EXPECT_EQ(view.word, "a");
    EXPECT_EQ(view.translation, "nuwo");
}

TEST_F(WordDatabase, EnterSavesAndClearsOrMovesOn) {
    controller.load();
    type("rumah", "lamban");
    // With saving on Enter, a good pair is saved, the fields emptied and focus sent back to the
    // word field.
    EXPECT_TRUE(controller.enterPressed(true));
    EXPECT_EQ(onDisk(), "rumah\tlamban\n");
    EXPECT_EQ(view.word, "");
    EXPECT_EQ(view.translation, "");
    EXPECT_EQ(view.focus, "txtKata");
    EXPECT_FALSE(view.translationEnabled);

    view.enterSaves = false;
    type("makan", "");
    // With saving on Enter off, this call only moves focus to the translation field.
    EXPECT_TRUE(controller.enterPressed(true));
    EXPECT_EQ(view.focus, "txtTerjemahan");
    view.translation = "mengan";
    // This call returns false and writes nothing.
    EXPECT_FALSE(controller.enterPressed(false));
    EXPECT_EQ(onDisk(), "rumah\tlamban\n");
}

TEST_F(WordDatabase, SearchLooksInTheUserListThenTheShippedDictionary) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "makan\tmengan\n");
    controller.load();

    type("Makan", "");
    // Found in the user's list, letter case aside: both edit and delete apply.
    controller.search();
    EXPECT_EQ(view.translation, "mengan");
    EXPECT_EQ(view.origin, "Kamus saya");
    EXPECT_TRUE(view.editEnabled);
    EXPECT_TRUE(view.deleteEnabled);

    type("RUMAH", "");
    // Not in the user's list, so the shipped dictionary answers; its entry can be edited but not
    // deleted.
    controller.search();
    EXPECT_EQ(view.translation, "nuwo");
    EXPECT_EQ(view.origin, "Kamus bawaan");
    EXPECT_TRUE(view.editEnabled);
    EXPECT_FALSE(view.deleteEnabled);

    view.language = 1;
    controller.languageChanged();
    // Changing the pair forgets what was found.
    EXPECT_FALSE(view.editEnabled);
    type("nuwo", "");
    // From Lampung the Lampung dictionary is searched.
    controller.search();
    EXPECT_EQ(view.translation, "rumah");
    EXPECT_EQ(view.origin, "Kamus bawaan");

    type("lamban", "");
    // In neither dictionary: a message and nothing to edit.
    controller.search();
    EXPECT_EQ(view.origin, "");
    EXPECT_FALSE(view.editEnabled);
    EXPECT_EQ(view.messages.back(), "\"lamban\" tidak ada di kamus saya maupun di kamus bawaan.");

    // Typing another word forgets what was found.
    view.language = 0;
    controller.languageChanged();
    type("makan", "");
    controller.search();
    // "makanan" starts with "makan" but is another word, so the hit on makan no longer applies.
    type("makanan", "");
    EXPECT_FALSE(view.editEnabled);
    EXPECT_FALSE(view.deleteEnabled);
    EXPECT_EQ(view.origin, "");
}

TEST_F(WordDatabase, EditOverridesAShippedEntryAndChangesAUserEntry) {
    controller.load();
    type("rumah", "");
    controller.search();
    view.translation = "lamban";
    // Editing an entry found only in the shipped dictionary adds it to the user's list, after
    // which it counts as the user's own and can be deleted.
    controller.edit();
    EXPECT_EQ(onDisk(), "rumah\tlamban\n");
    EXPECT_EQ(view.origin, "Kamus saya");
    EXPECT_TRUE(view.deleteEnabled);
    EXPECT_EQ(view.count, "1");

    view.translation = "nuwo balak";
    // A user entry is changed in place without a question.
    controller.edit();
    EXPECT_EQ(onDisk(), "rumah\tnuwo balak\n");
    EXPECT_TRUE(view.questions.empty());

    view.translation = "x";
    // The edit is checked like a save: the one-letter translation is refused and the file keeps
    // the last good value.
    controller.edit();
    EXPECT_EQ(onDisk(), "rumah\tnuwo balak\n");
    EXPECT_EQ(view.messages.back(),
              "Terjemahan hanya satu huruf; kata satu huruf tidak dapat disimpan.");
}

TEST_F(WordDatabase, DeleteAsksFirstAndOnlyForUserEntries) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "# mine\nmakan\tmengan\nrumah\tlamban\n");
    controller.load();
    type("rumah", "");
    controller.search();
    // No answer queued, so this is "No".
    controller.remove();  // "No"
    EXPECT_EQ(view.questions, std::vector<std::string>{"Hapus \"rumah\" dari kamus saya?"});
    EXPECT_EQ(view.count, "2");
    view.answers = {true};
    // The comment line stays; the fields empty and delete is disabled.
    controller.remove();
    EXPECT_EQ(onDisk(), "# mine\nmakan\tmengan\n");
    EXPECT_EQ(view.count, "1");
    EXPECT_EQ(view.word, "");
    EXPECT_FALSE(view.deleteEnabled);

    // Found in the shipped dictionary now: nothing to delete.
    type("rumah", "");
    // rumah is now only in the shipped dictionary.
    controller.search();
    EXPECT_FALSE(view.deleteEnabled);
    view.answers = {true};
    // Even with "Yes" queued nothing is asked or deleted: the questions stay at 2.
    controller.remove();
    EXPECT_EQ(view.questions.size(), 2u);
    EXPECT_EQ(onDisk(), "# mine\nmakan\tmengan\n");
}

TEST_F(WordDatabase, HandEditsAreKeptAndBrokenLinesToldOncePerChange) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "rumah lamban\nmakan\tmengan\n");
    controller.load();
    // The line without a tab is reported with the file name and line number, and only the good
    // line counts.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_NE(view.messages[0].find("user_words.tsv baris 1: tidak ada tab"), std::string::npos)
        << view.messages[0];
    EXPECT_EQ(view.count, "1");
    // The broken line was already told for this content, so loading it unchanged says nothing.
    controller.load();  // the same file: not told again
    EXPECT_EQ(view.messages.size(), 1u);

    // A line added by hand while the window is open survives the next save.
    writeFileAtomically(file, "rumah lamban\nmakan\tmengan\nminum\tnginum\n");
    type("saya", "nyak");
    // Save reads the file again before writing, so the hand-added line and the broken line both
    // stay and the new pair is appended; the count is makan, minum and saya.
    EXPECT_TRUE(controller.save());
    EXPECT_EQ(onDisk(), "rumah lamban\nmakan\tmengan\nminum\tnginum\nsaya\tnyak\n");
    EXPECT_EQ(view.count, "3");
}

TEST_F(WordDatabase, AWordAnotherWindowSavesWhileAQuestionIsOpenIsKept) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "rumah\tlamban\n");
    controller.load();
    // The other window, open on the same list.
    FakeDatabaseView otherView;
    // A second controller on the same file, with the last two fields null.
    WordDatabaseController other(otherView, {file, {}, nullptr, nullptr});
    other.load();
    auto otherSaves = [&](const std::string& word, const std::string& translation) {
        otherView.word = word;
        otherView.translation = translation;
        other.wordChanged();
        EXPECT_TRUE(other.save());
    };

    // Replacing asks first; the other window saves a word meanwhile.
    type("rumah", "nuwo");
    view.whileAsked = [&] { otherSaves("makan", "mengan"); };
    view.answers = {true};
    // The answer comes after the other window's save, and the result holds both: the replace is
    // applied to the file as it stands once answered.
    EXPECT_TRUE(controller.save());
    EXPECT_EQ(onDisk(), "rumah\tnuwo\nmakan\tmengan\n");
    EXPECT_EQ(view.count, "2");

    // Deleting asks first too.
    controller.search();
    view.whileAsked = [&] { otherSaves("minum", "nginum"); };
    view.answers = {true};
    // rumah goes, and minum, saved meanwhile, stays.
    controller.remove();
    EXPECT_EQ(onDisk(), "makan\tmengan\nminum\tnginum\n");
    EXPECT_EQ(view.count, "2");
    EXPECT_TRUE(view.messages.empty()) << view.messages.front();
}

TEST_F(WordDatabase, AListThatCannotBeReadIsNeverWrittenOver) {
    // A folder at the file's path makes the list unreadable.
    std::filesystem::create_directories(file);  // a folder where the file should be
    controller.load();
    ASSERT_EQ(view.messages.size(), 1u);
    // rfind at position 0 tests for a prefix.
    EXPECT_EQ(view.messages[0].rfind("Kamus saya tidak dapat dibaca:\r\n", 0), 0u);
    // The reason in the window's words, not the system's English.
    EXPECT_NE(view.messages[0].find("yang dipilih adalah folder, bukan file"), std::string::npos)
        << view.messages[0];
    type("rumah", "lamban");
    // Save is refused, so the folder is never replaced by a file.
    EXPECT_FALSE(controller.save());
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(view.count, "0");

    // No folder named by the system at all.
    FakeDatabaseView other;
    const std::string noHome = "sistem tidak menyebutkan folder pribadi (home) untuk pengguna ini";
    // An empty path with a reason: the list cannot be used at all, and save says why.
    WordDatabaseController homeless(other, {{}, noHome, nullptr, nullptr});
    homeless.load();
    other.word = "rumah";
    other.translation = "lamban";
    EXPECT_FALSE(homeless.save());
    EXPECT_EQ(other.messages.back(), "Kamus saya tidak dapat dipakai: " + noHome);
}

using Rows = std::vector<std::pair<std::string, std::string>>;

TEST_F(WordDatabase, TheListSearchesTheStartOfAnyWordOfEitherSideLetterCaseAside) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file,
                        "# mine\nrumah sakit\tnuwo sakik\nRumah\tnuwo\nmakan\tmengan\n"
                        "broken line\nkerumunan\tghamik\n");
    controller.load();
    // The comment and the broken line are not rows; the others keep file order.
    EXPECT_EQ(view.rows, (Rows{{"rumah sakit", "nuwo sakik"},
                               {"Rumah", "nuwo"},
                               {"makan", "mengan"},
                               {"kerumunan", "ghamik"}}));
    EXPECT_EQ(view.listCaption, "4 kata");
    struct Case {
        std::string filter;
        Rows rows;
    };
    // Each filter is trimmed and matches the start of any word on either side, letter case aside;
    // "umah" starts no word.
    const Case cases[] = {
        {"rum", {{"rumah sakit", "nuwo sakik"}, {"Rumah", "nuwo"}}},  // not inside kerumunan
        {"RUMAH", {{"rumah sakit", "nuwo sakik"}, {"Rumah", "nuwo"}}},
        {"sak", {{"rumah sakit", "nuwo sakik"}}},                         // a later word
        {"meng", {{"makan", "mengan"}}},                                  // the other side
        {"  nuwo ", {{"rumah sakit", "nuwo sakik"}, {"Rumah", "nuwo"}}},  // blanks aside
        {"umah", {}},
        {"",
         {{"rumah sakit", "nuwo sakik"},
          {"Rumah", "nuwo"},
          {"makan", "mengan"},
          {"kerumunan", "ghamik"}}},
    };
    for (const Case& c : cases) {
        view.filter = c.filter;
        // Reads the filter from the view and reshows the rows with their caption.
        controller.filterChanged();
        EXPECT_EQ(view.rows, c.rows) << c.filter;
        EXPECT_EQ(view.listCaption, std::to_string(c.rows.size()) + " kata") << c.filter;
    }
    // From Lampung the word comes first.
    view.filter = "nuwo s";
    view.language = 1;
    // The filter stays and the columns swap; only rumah sakit holds both nuwo and a word starting
    // with s.
    controller.languageChanged();
    EXPECT_EQ(view.rows, (Rows{{"nuwo sakik", "rumah sakit"}}));
    // A word saved shows at once.
    view.filter = "";
    type("lamban", "rumah");
    EXPECT_TRUE(controller.save());
    // The saved pair shows last at once, Lampung side first.
    EXPECT_EQ(view.rows.back(), (std::pair<std::string, std::string>{"lamban", "rumah"}));
}

TEST_F(WordDatabase, AVeryLongListShowsItsFirstRowsAndSaysHowMany) {
    std::string text;
    // 2500 distinct pairs, kata0 to kata2499.
    for (int i = 0; i < 2500; ++i) {
        text += "kata" + std::to_string(i) + "\tlata" + std::to_string(i) + "\n";
    }
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, text);
    controller.load();
    // Only 2000 rows are shown, and the caption gives the total.
    EXPECT_EQ(view.rows.size(), 2000u);
    EXPECT_EQ(view.listCaption, "2000 kata pertama dari 2500");
    view.filter = "kata24";
    controller.filterChanged();
    // kata24 (1), kata240 to kata249 (10) and kata2400 to kata2499 (100) make 111; the
    // translations start with lata and add none.
    EXPECT_EQ(view.listCaption, "111 kata");  // kata24 and kata240 to kata2499
}

TEST_F(WordDatabase, ARowChosenEditedOrDeletedChangesThatEntryOfTheFile) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "# mine\nrumah\tlamban\nmakan\tmengan\nminum\tnginum\n");
    controller.load();

    // Chosen: the fields hold it, so Edit and Hapus act on it.
    controller.rowChosen(1);
    EXPECT_EQ(view.word, "makan");
    EXPECT_EQ(view.translation, "mengan");
    EXPECT_TRUE(view.editEnabled);
    EXPECT_TRUE(view.deleteEnabled);

    // Edited in place, either side; the comment and the order stay.
    controller.rowEdited(0, "rumah", "nuwo");
    EXPECT_EQ(onDisk(), "# mine\nrumah\tnuwo\nmakan\tmengan\nminum\tnginum\n");
    // Trimmed to "Makan" and written on the same line.
    controller.rowEdited(1, " Makan ", "mengan");
    EXPECT_EQ(onDisk(), "# mine\nrumah\tnuwo\nMakan\tmengan\nminum\tnginum\n");
    EXPECT_EQ(view.word, "Makan");  // the fields follow the entry they held
    EXPECT_TRUE(view.questions.empty());

    // A side that cannot be saved is refused, and the row shows the entry again.
    view.rows.clear();
    controller.rowEdited(2, "minum", "");
    EXPECT_EQ(view.messages, std::vector<std::string>{"Terjemahan masih kosong."});
    // The refused edit reshows all three rows from the file.
    EXPECT_EQ(view.rows.size(), 3u);
    EXPECT_EQ(onDisk(), "# mine\nrumah\tnuwo\nMakan\tmengan\nminum\tnginum\n");

    // Renamed to a word another entry has: asked, and "No" changes nothing.
    controller.rowEdited(2, "rumah", "nginum");
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0],
              "\"rumah\" sudah ada di kamus saya dengan terjemahan \"nuwo\".\r\nGanti dengan "
              "\"nginum\"?");
    EXPECT_EQ(onDisk(), "# mine\nrumah\tnuwo\nMakan\tmengan\nminum\tnginum\n");
    view.answers = {true};
    // With "Yes" the edited row becomes rumah at its own place and the old rumah line goes,
    // leaving two entries.
    controller.rowEdited(2, "rumah", "nginum");
    EXPECT_EQ(onDisk(), "# mine\nMakan\tmengan\nrumah\tnginum\n");
    EXPECT_EQ(view.count, "2");

    // Deleted: asked first.
    controller.removeRow(0);
    EXPECT_EQ(view.questions.back(), "Hapus \"Makan\" dari kamus saya?");
    EXPECT_EQ(onDisk(), "# mine\nMakan\tmengan\nrumah\tnginum\n");
    view.answers = {true};
    controller.removeRow(0);
    EXPECT_EQ(onDisk(), "# mine\nrumah\tnginum\n");
    EXPECT_EQ(view.rows, (Rows{{"rumah", "nginum"}}));
    EXPECT_EQ(view.word, "");  // the fields held the entry deleted
}

TEST_F(WordDatabase, ARowAnotherWindowChangedIsNeitherEditedNorDeletedUnseen) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "rumah\tlamban\nmakan\tmengan\n");
    controller.load();
    // Meanwhile, by hand or in another window.
    writeFileAtomically(file, "rumah\tnuwo\nmakan\tmengan\nminum\tnginum\n");
    // The row still shows lamban but the file now holds nuwo: the edit is refused and the list
    // reloaded from the file.
    controller.rowEdited(0, "rumah", "balai");
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].rfind("\"rumah\" sudah tidak ada di kamus saya", 0), 0u);
    EXPECT_EQ(onDisk(), "rumah\tnuwo\nmakan\tmengan\nminum\tnginum\n");
    EXPECT_EQ(view.rows.size(), 3u);  // the list shows the file as it stands
    EXPECT_EQ(view.count, "3");

    // Deleted elsewhere while the question was open.
    view.answers = {true};
    // Removes the row's entry from the file while the question is open.
    view.whileAsked = [&] { writeFileAtomically(file, "minum\tnginum\n"); };
    // After "Yes" the entry is already gone, so a second message and no write.
    controller.removeRow(1);
    EXPECT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(onDisk(), "minum\tnginum\n");
    EXPECT_EQ(view.rows, (Rows{{"minum", "nginum"}}));
}

TEST_F(WordDatabase, ExportThenImportGivesTheSameListBack) {
    std::filesystem::create_directories(file.parent_path());
    // CR LF line ends, a comment and a non-ASCII word.
    const std::string mine = "# mine\r\nrumah sakit\tnuwo sakik\r\nkafé\tkupi\r\nmakan\tmengan\r\n";
    writeFileAtomically(file, mine);
    controller.load();
    view.exportFiles = {home / "export.tsv"};
    controller.exportWords();
    // The message counts the three pairs, not the comment line.
    EXPECT_EQ(view.messages.back(), "3 kata diekspor ke " + (home / "export.tsv").string() + ".");
    // Export writes "\n" line ends and keeps the comment.
    EXPECT_EQ(readWholeFile(home / "export.tsv"),
              "# mine\nrumah sakit\tnuwo sakik\nkafé\tkupi\nmakan\tmengan\n");
    // Cancelled: nothing written, nothing said.
    controller.exportWords();
    EXPECT_EQ(view.messages.size(), 1u);

    // Into an empty list, elsewhere.
    testing::TempFolder otherHome;
    FakeDatabaseView otherView;
    WordDatabaseController other(otherView,
                                 {otherHome / "tarvo/user_words.tsv", {}, nullptr, nullptr});
    other.load();
    otherView.importFiles = {home / "export.tsv"};
    other.importWords();
    EXPECT_EQ(otherView.messages.back(),
              "Impor dari " + (home / "export.tsv").string() +
                  ": 3 kata ditambahkan, 0 diganti, 0 sudah ada, 0 tetap seperti semula.");
    const WordList back = loadWordList(otherHome / "tarvo/user_words.tsv");
    // Entries are compared, not bytes.
    EXPECT_EQ(back.entries(), loadWordList(file).entries());
    EXPECT_EQ(otherView.count, "3");
    EXPECT_EQ(otherView.rows.size(), 3u);

    // Imported again: everything is already there, nothing is asked or written.
    otherView.importFiles = {home / "export.tsv"};
    // Every pair is already present with the same translation: counted as already there, with no
    // question.
    other.importWords();
    EXPECT_EQ(otherView.messages.back(),
              "Impor dari " + (home / "export.tsv").string() +
                  ": 0 kata ditambahkan, 0 diganti, 3 sudah ada, 0 tetap seperti semula.");
    EXPECT_TRUE(otherView.questions.empty());
}

TEST_F(WordDatabase, ImportReportsSkippedLinesByNumberAndAsksBeforeReplacingAnything) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "# mine\nrumah\tlamban\nmakan\tmengan\n");
    controller.load();
    home.write("words.tsv",
               "minum\tnginum\n"   // 1 new
               "rumah\tnuwo\n"     // 2 conflicts with lamban
               "no tab here\n"     // 3 unusable
               "makan\tmengan\n"   // 4 already there
               "\n"                // 5 blank: not a line to report
               "Minum\tngirup\n"   // 6 the word of line 1 again
               "a\tx\n"            // 7 one letter
               "tidur\tpedom\n");  // 8 new
    view.importFiles = {home / "words.tsv"};
    // One question covers every conflicting word at once.
    controller.importWords();
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0],
              "1 kata dari file ini sudah ada di kamus saya dengan terjemahan lain:\r\n"
              "\"rumah\": milik Anda \"lamban\", dari file \"nuwo\"\r\n\r\n"
              "Ganti dengan terjemahan dari file? (Tidak: terjemahan Anda tetap dipakai.)");
    // "No": the user's own translation stays; the new words come in.
    EXPECT_EQ(onDisk(), "# mine\nrumah\tlamban\nmakan\tmengan\nminum\tnginum\ntidur\tpedom\n");
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0],
              "Impor dari " + (home / "words.tsv").string() +
                  ": 2 kata ditambahkan, 0 diganti, 1 sudah ada, 1 tetap seperti semula.\r\n\r\n"
                  "3 baris file dilewati:\r\n"
                  "baris 3: tidak ada tab di antara kata dan terjemahannya\r\n"
                  "baris 6: kata yang sama dengan baris 1, yang dipakai\r\n"
                  "baris 7: kata atau terjemahannya hanya satu huruf");
    // rumah, makan, minum and tidur.
    EXPECT_EQ(view.count, "4");

    // "Yes" replaces it.
    view.answers = {true};
    view.importFiles = {home / "words.tsv"};
    // With "Yes", rumah is replaced; the rest is already present.
    controller.importWords();
    EXPECT_EQ(onDisk(), "# mine\nrumah\tnuwo\nmakan\tmengan\nminum\tnginum\ntidur\tpedom\n");
}

TEST_F(WordDatabase, ImportNeverReplacesAnEntryThatChangedAfterTheQuestion) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "rumah\tlamban\n");
    controller.load();
    home.write("words.tsv", "rumah\tnuwo\nmakan\tmengan\n");
    view.importFiles = {home / "words.tsv"};
    view.answers = {true};
    // Another window gives rumah a third translation, and adds a word, while asked.
    view.whileAsked = [&] { writeFileAtomically(file, "rumah\tbalai\nminum\tnginum\n"); };
    controller.importWords();
    // "Yes" was given for nuwo over lamban, but rumah now reads balai, so it stays; makan is added
    // after the other window's lines.
    EXPECT_EQ(onDisk(), "rumah\tbalai\nminum\tnginum\nmakan\tmengan\n");
    EXPECT_NE(view.messages.back().find("1 kata ditambahkan, 0 diganti, 0 sudah ada, 1 tetap"),
              std::string::npos)
        << view.messages.back();
}

TEST_F(WordDatabase, AFileThatCannotBeImportedChangesNothing) {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, "rumah\tlamban\n");
    controller.load();
    home.write("empty.tsv", "# nothing\nno tab\n");
    // Three answers for three imports: a missing file, a file with no usable pair, and a folder.
    view.importFiles = {home / "missing.tsv", home / "empty.tsv", home.path()};
    controller.importWords();
    controller.importWords();
    controller.importWords();
    ASSERT_EQ(view.messages.size(), 3u);
    EXPECT_EQ(view.messages[0].rfind("File yang akan diimpor tidak dapat dibaca:\r\n", 0), 0u);
    // Nothing to import, yet the message still lists the skipped line; the comment line is not
    // reported.
    EXPECT_EQ(
        view.messages[1],
        (home / "empty.tsv").string() +
            " tidak memuat pasangan kata untuk diimpor.\r\n\r\n"
            "1 baris file dilewati:\r\nbaris 2: tidak ada tab di antara kata dan terjemahannya");
    EXPECT_NE(view.messages[2].find("yang dipilih adalah folder, bukan file"), std::string::npos);
    // None of the three changed the list.
    EXPECT_EQ(onDisk(), "rumah\tlamban\n");
    // Exported over the list itself: it already holds what an export writes.
    view.exportFiles = {file};
    // Exporting onto the list itself leaves its content as it was.
    controller.exportWords();
    EXPECT_EQ(onDisk(), "rumah\tlamban\n");
    // Into a folder that refuses: a message, nothing half written.
    view.exportFiles = {home / "no/such/folder/x.tsv"};
    // The folder does not exist, so the export fails with a message.
    controller.exportWords();
    EXPECT_EQ(view.messages.back().rfind("Kamus saya tidak dapat diekspor:\r\n", 0), 0u);
}

}  // namespace
}  // namespace tarvo
