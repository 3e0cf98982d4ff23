#include "app/qt/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include "app/qt/caps_lock.h"
#include "app/qt/copy_translation.h"
#include "app/qt/key_list_window.h"
#include "app/qt/main_ribbon.h"
#include "app/qt/main_window_accessibility.h"
#include "app/qt/minimum_size.h"
#include "app/qt/status_panels.h"
#include "app/qt/text_area.h"
#include "app/qt/text_model.h"
#include "app/qt/text_zoom.h"
#include "app/qt/window_colours.h"
#include "app/qt/word_hints_view.h"
#include "app/ribbon_setup.h"
#include "core/file_io.h"
#include "core/utf8_path.h"
#include "dialogs/product_texts.h"
#include "dialogs/qt/frm_about.h"
#include "dialogs/qt/frm_database.h"
#include "dialogs/qt/frm_donatur.h"
#include "dialogs/qt/history_window.h"
#include "messages/messages.h"
#include "ribbon/error_text.h"
#include "settings/display_settings.h"
#include "settings/document_folder.h"
#include "settings/qt/frm_pengaturan.h"
#include "settings/user_settings.h"
#include "surface/qt/colour.h"
#include "surface/twips.h"
#include "userdata/user_files.h"
#include "userdata/user_words.h"
#include "widgets/qt_text.h"
#include "widgets/window_kit.h"

namespace tarvo {
namespace {

using surface::pixelsToTwips;
using surface::twipsToPixels;

constexpr float kInnerWidth = 9930;
constexpr float kInnerHeight = 7020;

RecordSupplement userWordsAt(const std::filesystem::path& wordList) {
    if (wordList.empty()) {
        return {};
    }
    return userWordsSupplement(wordList);
}

}  // namespace

Form1::Form1(const WindowFiles& files, const RibbonFactory& makeRibbon, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      programFolder_(files.programFolder),
      settingsFile_(files.settingsFile),
      wordListError_(files.wordListUnavailable),
      wordList_(files.wordList),
      controller_(*this, dictionariesIn(programFolder_), userWordsAt(wordList_)) {
    setObjectName(QStringLiteral("Form1"));
    // The ribbon draws the caption; the window keeps it for the task bar and window lists.
    setWindowTitle(qtFromUtf8(mainRibbonSetup().caption));
    setWindowIcon(tarvo::windowIcon(1));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, surface::toQColor(0xC0C0C0));
    setPalette(palette);
    resize(twipsToPixels(kInnerWidth), twipsToPixels(kInnerHeight));

    auto productTexts = [this] {
        try {
            return loadProductTexts(programFolder_ / std::string(kProductTextsFile));
        } catch (const FileError&) {
            // The windows still open; their configurable lines stay empty.
            return ProductTexts{};
        }
    };
    dialogs.message = [this](const std::string& text, const std::string& title) {
        informUser(this, text, title);
    };
    dialogs.ask = [this](const std::string& text, const std::string& title) {
        return askUser(this, text, title);
    };
    dialogs.about = [this, productTexts] {
        FrmAbout window(productTexts(), this);
        window.exec();
    };
    dialogs.donation = [this, productTexts] {
        FrmDonatur window(productTexts(), this);
        window.exec();
    };
    dialogs.settings = [this] { showSettingsWindow(); };
    dialogs.wordDatabase = [this](int pairIndex, const std::string& word) {
        FrmDatabase window(
            {wordList_, wordListError_, dictionariesIn(programFolder_), &wordListTold_}, pairIndex,
            word, this);
        window.exec();
    };
    dialogs.history = [this](const History& history) {
        std::optional<HistoryEntry> chosen;
        HistoryWindow window(
            history, [&chosen](const HistoryEntry& entry) { chosen = entry; }, this);
        window.exec();
        return chosen;
    };
    dialogs.keyList = [this](const std::vector<KeyListLine>& lines) {
        KeyListWindow window(lines, this);
        window.exec();
    };
    dialogs.saveFileName = [this] { return askFileName(true); };
    dialogs.openFileName = [this] { return askFileName(false); };

    buildWidgets(makeRibbon);
    addShortcuts();
    controller_.start();
    controller_.keepHistoryIn(files.historyFile, files.historyUnavailable);
    // A ribbon that cannot load all its pictures still leaves a working window: the error is
    // shown once the window is up, and the ribbon keeps whatever did load.
    ribbon_->configure(
        controller_,
        [this](const std::exception& error) {
            ribbonErrors_.push_back(ribbon::describeRibbonError(error));
        },
        ribbonTheme_ = ribbonThemeFor(settingsFile_, isDarkPalette(QApplication::palette())));
    layOut();
    followMinimumSize();
    qApp->installEventFilter(this);
    ribbon_->setKeyboardHome(txtSource);
    txtSource->setFocus();
}

Form1::~Form1() {
    qApp->removeEventFilter(this);
    // The text areas outlive the controller by a moment while the window's children go.
    disconnect(txtSource, nullptr, this, nullptr);
    txtSource->onKeyDown = nullptr;
    txtSource->onCharacterKey = nullptr;
    txtSource->onFocusIn = nullptr;
}

void Form1::buildWidgets(const RibbonFactory& makeRibbon) {
    ribbon_ = makeRibbon(this);
    ribbonArea = ribbon_->widget();

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setAutoFillBackground(true);
    QPalette grey = Picture1->palette();
    grey.setColor(QPalette::Window, surface::toQColor(0xE0E0E0));
    grey.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    Picture1->setPalette(grey);

    const QFont verdana = designedFont(QStringLiteral("Verdana"), 9.75);
    const char* captions[] = {"Teks Asli", "Teks Terjemahan"};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(captions[i]), Picture1);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setFont(verdana);
    }

    txtSource = new TextArea(Picture1);
    txtSource->setObjectName(QStringLiteral("txtSource"));
    txtTranslate = new TextArea(Picture1);
    txtTranslate->setObjectName(QStringLiteral("txtTranslate"));
    txtTranslate->setReadOnly(true);
    txtTranslate->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    for (TextArea* area : {txtSource, txtTranslate}) {
        area->setFont(verdana);
        QPalette white = area->palette();
        white.setColor(QPalette::Base, surface::toQColor(0xFFFFFF));
        area->setPalette(white);
    }
    setTabOrder(txtSource, txtTranslate);
    wordHints = new WordHintsView(
        txtSource, txtTranslate, programFolder_ / std::string(kWordDetailsFileName), wordList_,
        [this](bool sourceArea) { return controller_.languageIn(sourceArea); }, this);

    txtSource->onKeyDown = [this](int key) { controller_.sourceKeyDown(key); };
    txtSource->onCharacterKey = [this] { controller_.sourceKeyPress(); };
    txtSource->onFocusIn = [this] { controller_.sourceFocused(); };
    txtSource->onAddToWordList = [this](const QString& text) { addToWordList(text, true); };
    txtTranslate->onAddToWordList = [this](const QString& text) { addToWordList(text, false); };
    connect(txtSource, &QPlainTextEdit::textChanged, this, [this] { sourceEdited(); });

    StatusBar1 = new StatusPanels(this);
    StatusBar1->onHintClicked = [this] { controller_.translateOtherWay(); };
    zoom = new TextZoom({txtSource, txtTranslate}, settingsFile_, this);
    new WindowColours({this, Picture1, {txtSource, txtTranslate}, StatusBar1});
    describeForAssistiveTechnology(*this);
}

void Form1::addShortcuts() {
    auto add = [this](QKeySequence keys, std::function<void()> action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    // The commands' keys, as the ribbon's tool tips and the key list name them.
    for (const CommandKey& key : kCommandKeys) {
        if (key.wholeWindow) {
            const Command command = key.command;
            add(QKeySequence(QString::fromLatin1(key.keys.data(), qsizetype(key.keys.size()))),
                [this, command] { controller_.run(command); });
        }
    }
    // Ctrl++ is Ctrl+= with Shift on most keyboards: both make the text larger.
    add(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { controller_.run(Command::LargerText); });
    add(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoom->reset(); });
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { copyTranslation(*txtTranslate); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
}

void Form1::layOut() {
    const float border = pixelsToTwips(2 * Picture1->frameWidth());
    try {
        ribbon_->resize();
    } catch (const std::exception&) {
        // Each step of the layout stands alone; the text areas are laid out all the same.
    }
    layout_ =
        layoutMainWindow(layout_, {pixelsToTwips(width()), pixelsToTwips(height()),
                                   pixelsToTwips(ribbonArea->height()), kStatusBarHeight, border});
    const int inset = Picture1->frameWidth();
    Picture1->setGeometry(
        twipsRect(kPictureLeft, kPictureTop, layout_.pictureWidth, layout_.pictureHeight));
    Label1[0]->setGeometry(
        twipsRect(kSourceCaptionLeft, kCaptionTop, kSourceCaptionWidth, kCaptionHeight)
            .translated(inset, inset));
    Label1[1]->setGeometry(
        twipsRect(layout_.captionLeft, kCaptionTop, kTargetCaptionWidth, kCaptionHeight)
            .translated(inset, inset));
    txtSource->setGeometry(
        twipsRect(kSourceLeft, kTextTop, layout_.sourceWidth, layout_.sourceHeight)
            .translated(inset, inset));
    txtTranslate->setGeometry(
        twipsRect(layout_.targetLeft, kTextTop, layout_.targetWidth, layout_.targetHeight)
            .translated(inset, inset));
    const int statusHeight = twipsToPixels(kStatusBarHeight);
    StatusBar1->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

void Form1::followMinimumSize() {
    // Qt makes a window that is now too small as large as its new minimum.
    setMinimumSize(mainWindowMinimum(*ribbon_, *Picture1, *StatusBar1, *txtSource, *txtTranslate));
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        centreOnScreen(this);
        updateCapsLock();
        txtSource->setFocus();
        if (!ribbonErrors_.empty()) {
            QTimer::singleShot(0, this, [this] {
                std::string text = messageText(Message::ribbonIncomplete, Audience::window);
                for (const std::string& error : ribbonErrors_) {
                    text += "\r\n" + error;
                }
                ribbonErrors_.clear();
                dialogs.message(text, std::string(kTitleInformation));
            });
        }
    }
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange ||
         event->type() == QEvent::ApplicationPaletteChange) &&
        ribbonTheme_ >= 0) {
        const int theme = ribbonThemeFor(settingsFile_, isDarkPalette(QApplication::palette()));
        if (theme != ribbonTheme_) {
            ribbonTheme_ = theme;
            ribbon_->showTheme(theme);
        }
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
            // A larger text size needs a higher window for its lines.
            if (watched == txtSource || watched == txtTranslate) {
                followMinimumSize();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_CapsLock) {
                updateCapsLock();
            }
            break;
        case QEvent::ApplicationActivate:
        case QEvent::WindowActivate:
            updateCapsLock();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::updateCapsLock() {
    StatusBar1->showCapsLock(capsLockOn().value_or(false));
}

void Form1::addToWordList(const QString& selection, bool fromSource) {
    const bool indonesian = controller_.languageIn(fromSource) == WordSide::indonesian;
    dialogs.wordDatabase(indonesian ? kPairIndexIndonesian : kPairIndexLampung,
                         modelText(selection));
}

void Form1::sourceEdited() {
    std::string now = modelText(txtSource->document()->toRawText());
    if (now == lastSource_) {
        return;
    }
    lastSource_ = std::move(now);
    if (txtSource->undoing()) {
        controller_.sourceRestored();
    } else {
        controller_.sourceChanged();
    }
}

std::string Form1::sourceText() const {
    return modelText(txtSource->document()->toRawText());
}

void Form1::setSourceText(const std::string& text, bool joinLastStep) {
    const QString shown = qtText(text);
    if (modelText(shown) == sourceText()) {
        return;
    }
    txtSource->replaceText(shown, joinLastStep);
}

std::string Form1::targetText() const {
    return modelText(txtTranslate->document()->toRawText());
}

void Form1::setTargetText(const std::string& text) {
    // The same text again (a translation that changed nothing) is not laid out again.
    if (text == targetText()) {
        return;
    }
    txtTranslate->setText(qtText(text));
}

void Form1::markUnknownWords(const std::vector<TextSpan>& words, bool leftOut) {
    wordHints->markUnknownWords(words, leftOut);
}

void Form1::setDirectionPanel(const std::string& text, const std::string& toolTip) {
    StatusBar1->panel(1)->setText(qtFromUtf8(text));
    StatusBar1->panel(1)->setToolTip(qtFromUtf8(toolTip));
}

void Form1::setCounterPanel(const std::string& text) {
    StatusBar1->panel(3)->setText(qtFromUtf8(text));
}

void Form1::showDirectionHint(const std::string& text, const std::string& toolTip) {
    StatusBar1->showHint(qtFromUtf8(text), qtFromUtf8(toolTip));
}

void Form1::showMessage(const std::string& text, const std::string& title) {
    dialogs.message(text, title);
}

bool Form1::askYesNo(const std::string& text, const std::string& title) {
    return dialogs.ask(text, title);
}

void Form1::showAbout() {
    dialogs.about();
}

void Form1::showDonation() {
    dialogs.donation();
}

std::string Form1::askSaveFileName() {
    return rememberFolderOf(dialogs.saveFileName());
}

std::string Form1::askOpenFileName() {
    return rememberFolderOf(dialogs.openFileName());
}

std::string Form1::rememberFolderOf(std::string name) {
    if (!name.empty()) {
        // Only a convenience: a folder that cannot be remembered leaves the next dialog in the
        // documents folder, and the settings window reports a settings file it cannot write.
        rememberDocumentFolder(settingsFile_, pathFromUtf8(name));
    }
    return name;
}

std::filesystem::path Form1::documentDialogStart() const {
    return documentDialogFolder(
        rememberedDocumentFolder(settingsFile_),
        pathFromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
        pathFromQt(QDir::homePath()));
}

FileType Form1::chosenFileType() const {
    return chosenFileType_;
}

std::string Form1::askFileName(bool save) {
    const QString documents = QStringLiteral("Tarvo Media File (*.tm_)");
    const QString plainText = QStringLiteral("Teks biasa (*.txt)");
    QFileDialog dialog(this);
    dialog.setNameFilters({documents, plainText});
    dialog.setDirectory(qtFromPath(documentDialogStart()));
    dialog.selectFile(QString());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The window asks about replacing a file itself, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    chosenFileType_ =
        dialog.selectedNameFilter() == plainText ? FileType::plainText : FileType::document;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<HistoryEntry> Form1::chooseFromHistory(const History& history) {
    return dialogs.history(history);
}

void Form1::showWordDatabase() {
    dialogs.wordDatabase(kPairIndexIndonesian, {});
}

void Form1::showSettings() {
    dialogs.settings();
}

void Form1::changeTextSize(int steps) {
    for (; steps > 0; --steps) {
        zoom->zoomIn();
    }
    for (; steps < 0; ++steps) {
        zoom->zoomOut();
    }
}

void Form1::showKeyList(const std::vector<KeyListLine>& lines) {
    dialogs.keyList(lines);
}

void Form1::focusSource() {
    txtSource->setFocus();
}

void Form1::resetSourceFont() {
    QFont font(QStringLiteral("verdana"));
    font.setPointSizeF(8);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    zoom->setBaseFont(txtSource, font);
}

void Form1::refreshRibbon() {
    ribbon_->refresh();
}

void Form1::showSettingsWindow() {
    // OK hides the window and keeps it loaded; closing it unloads it, so the next opening
    // reads the file again.
    if (!settingsWindow_) {
        settingsWindow_ = new FrmPengaturan(utf8FromPath(settingsFile_), this);
        settingsWindow_->load();
    }
    if (settingsWindow_->exec() != QDialog::Accepted) {
        delete settingsWindow_;
    }
}

}  // namespace tarvo
