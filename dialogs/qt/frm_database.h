#pragma once

#include <QDialog>
#include <functional>

#include "dialogs/word_database_controller.h"
#include "dialogs/word_database_view.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace tarvo {

// The word-list editor: the user's own words, saved, found, edited and deleted one at a time,
// and below the designed window the list of them, searched as one types, edited in place,
// imported and exported. It only shows things and forwards events; the behaviour lives in its
// WordDatabaseController.
class FrmDatabase : public QDialog, public WordDatabaseView {
public:
    // Opens with the language pair `pairIndex` selected and `word` in txtKata.
    explicit FrmDatabase(WordDatabaseSources sources, int pairIndex = kPairIndexIndonesian,
                         const std::string& word = {}, QWidget* parent = nullptr);

    WordDatabaseController& controller() { return controller_; }

    QPushButton* cmdSimpan = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdHapus = nullptr;
    QPushButton* cmdcari = nullptr;
    QLabel* lblJumlahData = nullptr;
    QLabel* lblAsal = nullptr;
    QRadioButton* OpDialekO = nullptr;
    QRadioButton* OpDialekA = nullptr;
    QComboBox* cboBahasa = nullptr;
    QLineEdit* txtKata = nullptr;
    QLineEdit* txtTerjemahan = nullptr;
    QCheckBox* chkEnter = nullptr;
    // The list of the user's words.
    QLineEdit* txtSaring = nullptr;
    QLabel* lblDaftar = nullptr;
    QTreeWidget* lstKata = nullptr;
    QPushButton* cmdUbahBaris = nullptr;
    QPushButton* cmdHapusBaris = nullptr;
    QPushButton* cmdImpor = nullptr;
    QPushButton* cmdEkspor = nullptr;

    // The file dialogs of import (true) and export (false); tests answer in their place.
    std::function<std::optional<std::filesystem::path>(bool forImport)> chooseFile;
    // The message boxes; tests answer in their place.
    std::function<void(const std::string& text, const std::string& title)> inform;
    std::function<bool(const std::string& text, const std::string& title)> ask;

    // WordDatabaseView.
    void setLanguages(const std::vector<std::string>& names, int selected) override;
    int languageIndex() const override;
    std::string wordText() const override;
    void setWordText(const std::string& text) override;
    std::string translationText() const override;
    void setTranslationText(const std::string& text) override;
    void setWordToolTip(const std::string& text) override;
    void setTranslationToolTip(const std::string& text) override;
    void focusWord() override;
    void focusTranslation() override;
    void setTranslationEnabled(bool enabled) override;
    void setEditEnabled(bool enabled) override;
    void setDeleteEnabled(bool enabled) override;
    void setCount(const std::string& text) override;
    void setOrigin(const std::string& text) override;
    bool saveOnEnter() const override;
    void showMessage(const std::string& text, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    std::string listFilter() const override;
    void showUserWords(const std::vector<std::pair<std::string, std::string>>& rows,
                       const std::string& caption) override;
    std::optional<std::filesystem::path> chooseImportFile() override;
    std::optional<std::filesystem::path> chooseExportFile() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWidgets();
    void buildList();
    // The row of the list's current item; nothing when none is current.
    std::optional<std::size_t> currentRow() const;
    // Ubah and Hapus dari daftar act on the current row, so only while there is one.
    void updateRowButtons();

    WordDatabaseController controller_;
    bool loading_ = false;
    bool filling_ = false;  // the list is being filled: its signals are the view's own
};

}  // namespace tarvo
