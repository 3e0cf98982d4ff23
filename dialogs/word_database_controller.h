#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/word_database_view.h"
#include "engine/translation.h"
#include "engine/word_list.h"

namespace tarvo {

inline constexpr std::string_view kPairIndonesianLampung = "Indonesia-Lampung";
inline constexpr std::string_view kPairLampungIndonesian = "Lampung-Indonesia";
inline constexpr int kPairIndexIndonesian = 0;
inline constexpr int kPairIndexLampung = 1;

inline constexpr std::string_view kOriginUser = "Kamus saya";
inline constexpr std::string_view kOriginShipped = "Kamus bawaan";

// What the window has already told about broken lines of the list, so that opening it again
// does not repeat a message about a file that has not changed since.
struct WordListTold {
    std::string problems;
};

// Where the window finds the user's list and the shipped dictionaries.
struct WordDatabaseSources {
    // The list's file; empty, with the reason in `folderError`, when the system names no folder.
    std::filesystem::path wordList;
    std::string folderError;
    // Reads the shipped dictionaries, for Cari.
    DictionaryLoader shipped;
    // Shared by the windows opened one after another; may be null.
    WordListTold* told = nullptr;
};

// The word-database window's behaviour: the user's own word list, edited one entry at a time.
// Every change reads the file afresh under its lock, applies itself and writes the file
// atomically, so a hand edit or another window's change made meanwhile is kept and a failed
// write changes nothing.
class WordDatabaseController {
public:
    WordDatabaseController(WordDatabaseView& view, WordDatabaseSources sources);

    // Load of the window: the pair selected, and a word to start with (the one-click add).
    void load(int pairIndex = kPairIndexIndonesian, const std::string& word = {});

    // Window events.
    void wordFocused();
    void translationFocused();
    void wordChanged();
    void languageChanged();
    // Enter in txtKata (`inWord`) or txtTerjemahan; returns whether the key was consumed.
    bool enterPressed(bool inWord);

    // Commands: Simpan, Cari, Edit, Hapus. Simpan returns whether the entry is in the list.
    bool save();
    void search();
    void edit();
    void remove();

    // The list of the user's words. Its search matches the start of any word of either side,
    // letter case aside. A row chosen fills the fields above it, so Edit and Hapus act on it; a
    // row edited in place, or deleted, changes that very entry of the file.
    void filterChanged();
    void rowChosen(std::size_t row);
    void rowEdited(std::size_t row, const std::string& word, const std::string& translation);
    void removeRow(std::size_t row);
    // Import and export of the user's file, in its own tab-separated format.
    void importWords();
    void exportWords();

private:
    struct Found {
        std::string word;  // the key, letter case aside
        int pairIndex = 0;
        bool fromUser = false;
    };

    WordSide keySide() const;
    bool reload();
    // Applies `edit` to the list as the file holds it now and writes the result, all under the
    // list's lock; tells the user and returns false when that cannot be done.
    bool change(const std::function<bool(WordList&)>& edit);
    std::optional<WordEntry> entryFromFields();
    std::optional<std::string> shippedTranslation(const std::string& word) const;
    void showCount();
    // Empties the word and its translation, and forgets what they showed.
    void clearFields();
    void showList();
    // The entry the two texts make, in the pair selected; nothing, with a message, when a side
    // cannot be saved.
    std::optional<WordEntry> checkedEntry(const std::string& word, const std::string& translation,
                                          bool focusField);
    // The entry behind a row still in the file as shown; tells the user and refreshes when not.
    std::optional<WordEntry> shownEntry(std::size_t row);
    void updateButtons();
    void tell(const std::string& text);

    WordDatabaseView& view_;
    std::filesystem::path path_;
    DictionaryLoader shipped_;
    WordListTold* told_;
    std::string folderError_;
    WordList list_;
    bool readable_ = false;
    std::optional<Found> found_;
    std::vector<WordEntry> shown_;  // the list's rows, in order
};

}  // namespace tarvo
