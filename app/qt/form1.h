#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_controller.h"
#include "app/main_layout.h"
#include "app/main_view.h"
#include "app/qt/ribbon_slot.h"
#include "app/window_files.h"
#include "dialogs/word_database_controller.h"
#include "settings/display_settings.h"

class QFrame;
class QLabel;

namespace tarvo {

class FrmPengaturan;
class StatusPanels;
class TextArea;
class TextZoom;
class WordHintsView;

// The main window: the ribbon across the top, the two text areas on a grey panel and the status
// bar. It only shows things and forwards events; the behaviour lives in its MainController.
class Form1 : public QWidget, public MainView {
public:
    // `files` says where everything the window reads and writes is (windowFilesFor).
    Form1(const WindowFiles& files, const RibbonFactory& makeRibbon, QWidget* parent = nullptr);
    ~Form1() override;

    MainController& controller() { return controller_; }
    // The user's own settings file (the program folder's copy is only its template).
    const std::filesystem::path& settingsFile() const { return settingsFile_; }
    // Where the next document dialog opens.
    std::filesystem::path documentDialogStart() const;
    RibbonSlot& ribbon() { return *ribbon_; }

    // The modal windows, message boxes and file dialogs the window opens. Each defaults to the
    // real one; tests put answers in their place.
    struct Dialogs {
        std::function<void(const std::string& text, const std::string& title)> message;
        std::function<bool(const std::string& text, const std::string& title)> ask;
        std::function<void()> about;
        std::function<void()> donation;
        std::function<void()> settings;
        // The word-database window, with a language pair and a word to start with.
        std::function<void(int pairIndex, const std::string& word)> wordDatabase;
        std::function<std::string()> saveFileName;
        std::function<std::string()> openFileName;
        // The history window: the entry the user chose, or nothing.
        std::function<std::optional<HistoryEntry>(const History& history)> history;
        std::function<void(const std::vector<KeyListLine>& lines)> keyList;
    };
    Dialogs dialogs;

    QWidget* ribbonArea = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Label1[2] = {};
    TextArea* txtSource = nullptr;
    TextArea* txtTranslate = nullptr;
    StatusPanels* StatusBar1 = nullptr;
    // One text size for both areas.
    TextZoom* zoom = nullptr;
    // Unknown words marked, and word details on hover, over both text areas.
    WordHintsView* wordHints = nullptr;

    const MainLayout& layoutNow() const { return layout_; }
    void updateCapsLock();

    // MainView.
    std::string sourceText() const override;
    void setSourceText(const std::string& text, bool joinLastStep = false) override;
    std::string targetText() const override;
    void setTargetText(const std::string& text) override;
    void markUnknownWords(const std::vector<TextSpan>& words, bool leftOut) override;
    void setDirectionPanel(const std::string& text, const std::string& toolTip) override;
    void setCounterPanel(const std::string& text) override;
    void showDirectionHint(const std::string& text, const std::string& toolTip) override;
    void showMessage(const std::string& text, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    void showAbout() override;
    void showDonation() override;
    std::string askSaveFileName() override;
    std::string askOpenFileName() override;
    FileType chosenFileType() const override;
    std::optional<HistoryEntry> chooseFromHistory(const History& history) override;
    void showWordDatabase() override;
    void showSettings() override;
    void changeTextSize(int steps) override;
    void showKeyList(const std::vector<KeyListLine>& lines) override;
    void focusSource() override;
    void resetSourceFont() override;
    void refreshRibbon() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildWidgets(const RibbonFactory& makeRibbon);
    void addShortcuts();
    void layOut();
    // The smallest size, from the ribbon, the status panels and the text areas' fonts now.
    void followMinimumSize();
    void sourceEdited();
    void showSettingsWindow();
    std::string askFileName(bool save);
    std::string rememberFolderOf(std::string name);

    // Opens the word-database window on a selection of the source (or the target) area.
    void addToWordList(const QString& selection, bool fromSource);

    std::filesystem::path programFolder_;
    std::filesystem::path settingsFile_;
    // Why the system names no folder for the user's word list. Declared before the list, as
    // finding the list writes it: members are made in the order they are declared here.
    std::string wordListError_;
    std::filesystem::path wordList_;
    WordListTold wordListTold_;
    MainController controller_;
    MainLayout layout_;
    std::string lastSource_;
    std::unique_ptr<RibbonSlot> ribbon_;
    // The theme the ribbon shows, -1 until it is configured; it follows the palette only while
    // setting.ini names none.
    int ribbonTheme_ = -1;
    // What the ribbon could not load, told once the window is showing.
    std::vector<std::string> ribbonErrors_;
    QPointer<FrmPengaturan> settingsWindow_;
    bool shownOnce_ = false;
    FileType chosenFileType_ = FileType::document;
};

}  // namespace tarvo
