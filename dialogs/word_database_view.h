#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

// What the word-database window's behaviour needs from the window itself. Texts are UTF-8.
class WordDatabaseView {
public:
    virtual ~WordDatabaseView() = default;

    // cboBahasa: the language pairs, and the one selected.
    virtual void setLanguages(const std::vector<std::string>& names, int selected) = 0;
    virtual int languageIndex() const = 0;

    // txtKata and txtTerjemahan.
    virtual std::string wordText() const = 0;
    virtual void setWordText(const std::string& text) = 0;
    virtual std::string translationText() const = 0;
    virtual void setTranslationText(const std::string& text) = 0;
    virtual void setWordToolTip(const std::string& text) = 0;
    virtual void setTranslationToolTip(const std::string& text) = 0;
    virtual void focusWord() = 0;
    virtual void focusTranslation() = 0;

    virtual void setTranslationEnabled(bool enabled) = 0;
    virtual void setEditEnabled(bool enabled) = 0;
    virtual void setDeleteEnabled(bool enabled) = 0;
    // lblJumlahData.
    virtual void setCount(const std::string& text) = 0;
    // Where the translation shown was found; empty when it was not looked up.
    virtual void setOrigin(const std::string& text) = 0;
    // chkEnter.
    virtual bool saveOnEnter() const = 0;

    // The list of the user's own words: the search typed over it, the rows it shows (word and
    // translation in the order of the pair selected) and the caption that counts them.
    virtual std::string listFilter() const = 0;
    virtual void showUserWords(const std::vector<std::pair<std::string, std::string>>& rows,
                               const std::string& caption) = 0;

    // File dialogs for import and export; nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> chooseImportFile() = 0;
    virtual std::optional<std::filesystem::path> chooseExportFile() = 0;

    // Modal message boxes.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
};

}  // namespace tarvo
