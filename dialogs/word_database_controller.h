#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
};

}  // namespace tarvo
