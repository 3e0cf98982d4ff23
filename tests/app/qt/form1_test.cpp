/*
 * Tests the main translation window (Form1) end to end through Qt, by simulated keys, clipboard
 * pastes, resizes and controller calls. The fixture writes two small dictionaries into a temporary
 * program folder and points the settings folder at the test before it builds the window. It then
 * swaps every dialog callback for one that appends a line to `log` and returns at once, so a test
 * checks which dialogs were reached and in what order. Tests read back the source and target text,
 * the status-bar panels and widget geometry. Some tests build a second Form1 over the same folders
 * to check what carries over to a fresh start.
 */
#include "app/qt/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>
#include <vector>

#include "app/main_layout.h"
#include "app/qt/main_ribbon.h"
#include "app/qt/status_panels.h"
#include "app/qt/text_area.h"
#include "app/qt/text_zoom.h"
#include "app/ribbon_commands.h"
#include "core/file_io.h"
#include "settings/ini.h"
#include "settings/qt/frm_pengaturan.h"
#include "surface/twips.h"
#include "tests/support/environment_variable.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"
#include "userdata/document.h"
#include "widgets/window_kit.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// The main window over a program folder of its own, with every dialog answered by the test.
class MainWindow : public ::testing::Test {
protected:
    MainWindow() {
        // One quoted pair per CRLF line, source word first: indonesia0 turns "saya makan" into
        // "nyak mengan". lampung0 turns "nyak nyak makan" into "saya saya makan", because "makan"
        // has no entry there and stays as it is.
        folder.write("indonesia0.dic", "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n");
        folder.write("lampung0.dic", "\"nyak\",\"saya\"\r\n");
        // Each window keeps its settings in a folder of this test's own.
        testing::setenv(testing::kConfigHomeVariable, (folder / "config").string().c_str(), 1);
        // Built only after the variable above is set, so the settings path this window resolves
        // lies inside the temporary folder and not in the user's real one.
        window = std::make_unique<Form1>(windowFilesFor(folder.path()), ribbonBar());
        // Kept before the callback is replaced below, so the settings test can still open the real
        // settings window.
        openSettings = window->dialogs.settings;
        // Logged as "message <title>: <text>"; kLimit and the other expected log lines depend on
        // this exact format.
        window->dialogs.message = [this](const std::string& text, const std::string& title) {
            log.push_back("message " + title + ": " + text);
        };
        // Always answers yes, so Ctrl+N in the key test really discards the text, and Save then
        // has nothing to ask about.
        window->dialogs.ask = [this](const std::string& text, const std::string&) {
            log.push_back("ask " + text);
            return true;
        };
        window->dialogs.about = [this] { log.push_back("about"); };
        window->dialogs.donation = [this] { log.push_back("donation"); };
        window->dialogs.settings = [this] { log.push_back("settings"); };
        window->dialogs.wordDatabase = [this](int, const std::string&) {
            log.push_back("word database");
        };
        // An empty name is what the window takes as a cancelled dialog; the folder test relies on
        // this when a cancelled Open leaves the start folder as it was.
        window->dialogs.saveFileName = [this] {
            log.push_back("save dialog");
            return std::string();
        };
        window->dialogs.openFileName = [this] {
            log.push_back("open dialog");
            return std::string();
        };
        // Shown and activated before any test runs, so that key events and focus reach the window;
        // StartsAsDesigned checks that the source area holds the focus.
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Panel 1 shows the direction, 2 the dialect, 3 the counter and 4 caps lock, as
    // StartsAsDesigned checks.
    QString panel(int index) const { return window->StatusBar1->panel(index)->text(); }
    std::string target() const { return window->targetText(); }
    // KeysReachEveryCommand expects exactly 1 for each key, so this also catches a command that
    // opens its dialog twice.
    long count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }

    TempFolder folder;
    std::unique_ptr<Form1> window;
    std::function<void()> openSettings;  // the real settings window
    std::vector<std::string> log;
};

// The entry the message callback logs when typed text reaches the 254-character limit.
const std::string kLimit = "message Informasi: Konversi masih terbatas sebanyak 254 karakter";

TEST_F(MainWindow, StartsAsDesigned) {
    EXPECT_TRUE(window->txtSource->hasFocus());
    EXPECT_EQ(panel(1), "Indonesia - Lampung");
    EXPECT_EQ(window->StatusBar1->panel(1)->toolTip(), "Bahasa Indonesia - Bahasa Lampung");
    EXPECT_EQ(panel(2), "O");
    EXPECT_EQ(window->StatusBar1->panel(2)->toolTip(), "Dialek O");
    // The counter shows the plain caption until the first edit; after that it reads "Count : N",
    // with N being 254 minus the source length.
    EXPECT_EQ(panel(3), "Counter");
    EXPECT_EQ(panel(4), "CAPS");
    // The designed size. Other tests resize only after checking or restoring it.
    EXPECT_EQ(window->size(), QSize(662, 468));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->txtTranslate->isReadOnly());
    EXPECT_EQ(window->txtSource->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(window->Label1[0]->text(), "Teks Asli");
    EXPECT_EQ(window->Label1[1]->text(), "Teks Terjemahan");
}

TEST_F(MainWindow, F5AndShiftF5TranslateInTheSourceOnly) {
    QTest::keyClicks(window->txtSource, "saya makan");
    QTest::keyClick(window->txtSource, Qt::Key_F5);
    EXPECT_EQ(target(), "nyak mengan");

    // The target is emptied between steps so that each key has to produce the translation again on
    // its own.
    window->setTargetText("");
    QTest::keyClick(window->txtSource, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(target(), "nyak mengan");

    window->setTargetText("");
    window->txtTranslate->setFocus();
    // F5 pressed in the target area does nothing; only the source area takes it.
    QTest::keyClick(window->txtTranslate, Qt::Key_F5);
    EXPECT_EQ(target(), "");
}

TEST_F(MainWindow, TypingStopsAtTheLimit) {
    window->setSourceText(std::string(250, 'a'));
    window->txtSource->moveCursor(QTextCursor::End);
    // The log is cleared so that only messages caused by the typing below are compared.
    log.clear();
    QTest::keyClicks(window->txtSource, "bcdefghij");
    // With 250 characters there is room for 4 more, so of the 9 typed keys only "bcde" stay, and
    // the counter drops to 0.
    EXPECT_EQ(window->sourceText(), std::string(250, 'a') + "bcde");
    EXPECT_EQ(panel(3), "Count : 0");
    // Reaching the limit logs the limit message and then opens the donation dialog, in that order.
    EXPECT_EQ(log, (std::vector<std::string>{kLimit, "donation"}));

    // A line break needs two characters of room.
    QTest::keyClick(window->txtSource, Qt::Key_Backspace);
    // 253 characters leave 1 free, which is too little for Return's CRLF, so the next key is
    // refused and the length stays 253.
    EXPECT_EQ(panel(3), "Count : 1");
    QTest::keyClick(window->txtSource, Qt::Key_Return);
    EXPECT_EQ(window->sourceText().size(), 253u);
    QTest::keyClick(window->txtSource, Qt::Key_Backspace);
    QTest::keyClick(window->txtSource, Qt::Key_Return);
    // One more Backspace leaves 252 and two free, so Return fits and brings the text back to
    // exactly 254.
    EXPECT_EQ(window->sourceText(), std::string(250, 'a') + "bc\r\n");
    EXPECT_EQ(panel(3), "Count : 0");
}

TEST_F(MainWindow, PastingStopsAtTheLimit) {
    window->setSourceText(std::string(250, 'a'));
    window->txtSource->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("xyz\nlebih panjang"));
    window->txtSource->paste();
    // Four characters are free: "xyz" takes 3, and the line break after it would take 2, so the
    // paste stops before the break.
    EXPECT_EQ(window->sourceText(), std::string(250, 'a') + "xyz");

    // With a selection, the selected text makes room.
    window->txtSource->selectAll();
    QApplication::clipboard()->setText(QString(300, QLatin1Char('p')));
    window->txtSource->paste();
    // Selecting everything frees all 250 places, so the paste of 300 characters is cut to the full
    // 254.
    EXPECT_EQ(window->sourceText(), std::string(254, 'p'));
}

TEST_F(MainWindow, TextThatTheProgramPutsInIsNotCut) {
    window->setSourceText(std::string(300, 'k'));
    EXPECT_EQ(window->sourceText(), std::string(300, 'k'));
    // The limit applies only to typing and pasting: 300 set characters stay whole, and the counter
    // goes negative (254 - 300 = -46).
    EXPECT_EQ(panel(3), "Count : -46");
    window->txtSource->moveCursor(QTextCursor::End);
    QTest::keyClicks(window->txtSource, "z");
    // Over the limit, typing is refused, but Backspace still deletes.
    EXPECT_EQ(window->sourceText(), std::string(300, 'k'));
    QTest::keyClick(window->txtSource, Qt::Key_Backspace);
    EXPECT_EQ(window->sourceText(), std::string(299, 'k'));
}

TEST_F(MainWindow, LineBreaksAreCrLfAndCountTwo) {
    QTest::keyClicks(window->txtSource, "a");
    QTest::keyClick(window->txtSource, Qt::Key_Return);
    QTest::keyClicks(window->txtSource, "b");
    EXPECT_EQ(window->sourceText(), "a\r\nb");
    // "a\r\nb" counts as 4 characters, so 254 - 4 = 250.
    EXPECT_EQ(panel(3), "Count : 250");

    window->setSourceText("satu\r\ndua");
    // The widget itself holds plain "\n" breaks; sourceText turns them back into CRLF.
    EXPECT_EQ(window->txtSource->toPlainText(), "satu\ndua");
    EXPECT_EQ(window->txtSource->blockCount(), 2);
}

TEST_F(MainWindow, TypingASecondCharacterClearsTheTarget) {
    QTest::keyClicks(window->txtSource, "a");
    window->setTargetText("terjemahan");
    QTest::keyClicks(window->txtSource, "b");
    // The keystroke that makes the source two characters long clears the translation.
    EXPECT_EQ(target(), "");

    window->setTargetText("terjemahan");
    QTest::keyClicks(window->txtSource, "c");
    // A third keystroke leaves the target alone, so only the step from one character to two clears
    // it.
    EXPECT_EQ(target(), "terjemahan");
}

TEST_F(MainWindow, LayoutFollowsAResize) {
    window->resize(1280, 720);
    // The layout works in twips, and the window size is passed as 15 twips a pixel; the result is
    // compared with each widget after twipsRect turns it into pixels.
    const MainLayout expected = layoutMainWindow({}, {1280 * 15, 720 * 15, 2130, 375, 60});
    EXPECT_EQ(window->Picture1->geometry(),
              twipsRect(120, 2250, expected.pictureWidth, expected.pictureHeight));
    // The text areas sit 2 pixels further in than their twips position.
    EXPECT_EQ(window->txtSource->geometry(),
              twipsRect(120, 510, expected.sourceWidth, expected.sourceHeight).translated(2, 2));
    EXPECT_EQ(window->txtTranslate->geometry(),
              twipsRect(expected.targetLeft, 510, expected.targetWidth, expected.targetHeight)
                  .translated(2, 2));
    EXPECT_EQ(window->Label1[1]->x(), window->txtTranslate->x());
    // The status bar is 25 pixels tall, so it starts at 720 - 25 = 695 and spans the whole width.
    EXPECT_EQ(window->StatusBar1->geometry(), QRect(0, 720 - 25, 1280, 25));
    EXPECT_EQ(window->ribbonArea->width(), 1280);

    // Shrunk below the ribbon (a window system may ignore the window's minimum size): the steps
    // that cannot be done are skipped, the rest still are.
    window->setMinimumSize(0, 0);
    window->resize(40, 80);
    // At 40x80 the picture-box step cannot be done, so the picture keeps the height it got at
    // 1280x720.
    EXPECT_EQ(window->Picture1->height(), twipsRect(0, 0, 0, expected.pictureHeight).height());
    window->resize(662, 468);
    // At the designed size the source area is back to its designed width of 4610 twips.
    EXPECT_EQ(window->txtSource->width(), twipsRect(0, 0, 4610, 0).width());
}

TEST_F(MainWindow, KeysReachEveryCommand) {
    // Typed text gives Ctrl+N something to discard, so it asks before clearing.
    QTest::keyClicks(window->txtSource, "saya");
    log.clear();
    const std::pair<QKeySequence, std::string> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), "ask Batalkan tulisan sebelumnya?"},
        {QKeySequence(Qt::Key_F1), "about"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), "donation"},
        {QKeySequence(Qt::CTRL | Qt::Key_Comma), "settings"},
        {QKeySequence(Qt::CTRL | Qt::Key_D), "word database"},
        {QKeySequence(Qt::CTRL | Qt::Key_O), "open dialog"},
        {QKeySequence(Qt::CTRL | Qt::Key_H), "history"},
        {QKeySequence(Qt::CTRL | Qt::Key_Slash), "key list"},
    };
    // The fixture leaves these two callbacks as they are, so they are replaced here before the
    // loop presses Ctrl+H and Ctrl+/.
    window->dialogs.history = [this](const History&) {
        log.push_back("history");
        return std::optional<HistoryEntry>{};
    };
    window->dialogs.keyList = [this](const std::vector<KeyListLine>&) {
        log.push_back("key list");
    };
    for (const auto& [sequence, entry] : keys) {
        SCOPED_TRACE(entry);
        log.clear();
        // Keys go to the window, not to a text area, so each shortcut has to work at window level.
        QTest::keySequence(window.get(), sequence);
        EXPECT_EQ(count(entry), 1);
    }
    // New was answered Yes: the source is empty, so Save asks for nothing.
    log.clear();
    // With the source emptied by New, Ctrl+S opens no save dialog and logs nothing.
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(log.empty());

    window->setSourceText("saya");
    window->setTargetText("nyak");
    // Ctrl+T turns the direction around and exchanges the source and target texts.
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(panel(1), "Lampung - Indonesia");
    EXPECT_EQ(window->sourceText(), "nyak");
    EXPECT_EQ(target(), "saya");
}

// The hint stands in the room the direction panel's text leaves, and both its click and F6
// translate the source as it stands the other way.
TEST_F(MainWindow, TheDirectionHintShowsInTheStatusBarAndSwapsByClickOrF6) {
    QLabel* hint = window->StatusBar1->hint();
    QLabel* direction = window->StatusBar1->panel(1);
    EXPECT_FALSE(hint->isVisible());
    // In the Indonesian-to-Lampung direction only "makan" has an entry, so the translation is
    // "nyak nyak mengan", and the hint offering F6 appears.
    QTest::keyClicks(window->txtSource, "nyak nyak makan");
    QTest::keyClick(window->txtSource, Qt::Key_F5);
    ASSERT_EQ(target(), "nyak nyak mengan");
    ASSERT_TRUE(hint->isVisible());
    // The whole hint, and as much of it as the panel's free room shows (fonts differ).
    EXPECT_EQ(window->StatusBar1->hintText(), QStringLiteral("Berbahasa Lampung? Tekan F6"));
    // The hint's text is rich text with a link, so it is made plain first; a trailing ellipsis
    // means the label shortened it to fit.
    QString shown = QTextDocumentFragment::fromHtml(hint->text()).toPlainText();
    if (shown.endsWith(QChar(0x2026))) {
        shown.chop(1);
    }
    // At least four characters must show, and what shows must be the start of the full hint.
    EXPECT_TRUE(shown.size() > 3 && window->StatusBar1->hintText().startsWith(shown))
        << hint->text().toStdString();
    EXPECT_TRUE(direction->geometry().contains(hint->geometry()));
    // The hint begins to the right of the end of the direction text, inside the same panel.
    EXPECT_GT(hint->x() - direction->x(),
              direction->fontMetrics().horizontalAdvance(direction->text()));
    EXPECT_EQ(panel(1), "Indonesia - Lampung");

    QTest::keyClick(window->txtSource, Qt::Key_F6);
    EXPECT_EQ(panel(1), "Lampung - Indonesia");
    // F6 keeps the source and translates it again in the other direction, using lampung0.
    EXPECT_EQ(window->sourceText(), "nyak nyak makan");
    EXPECT_EQ(target(), "saya saya makan");
    EXPECT_FALSE(hint->isVisible());

    // Back the first way; then the link itself.
    QTest::keyClick(window->txtSource, Qt::Key_F6);
    ASSERT_TRUE(hint->isVisible());
    // Activating the link does what F6 does: it turns the direction and translates, which hides
    // the hint.
    emit hint->linkActivated(QStringLiteral("swap"));
    EXPECT_EQ(target(), "saya saya makan");
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(MainWindow, ADictionaryThatCannotBeReadIsToldOnce) {
    // The dictionary is removed after the window was built, so the read fails when the translation
    // runs.
    std::filesystem::remove(folder / "indonesia0.dic");
    QTest::keyClicks(window->txtSource, "saya");
    QTest::keyClick(window->txtSource, Qt::Key_F5);
    QTest::keyClick(window->txtSource, Qt::Key_F5);
    EXPECT_EQ(target(), "saya");
    // F5 is pressed twice, but only one message is logged; the untranslatable word is left as it
    // was.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0],
              "message Informasi: Terjemahan mungkin tidak lengkap:\r\n"
              "kamus indonesia0.dic tidak dapat dibaca: file atau foldernya tidak ditemukan");
}

TEST_F(MainWindow, CtrlZUndoesASwapInOneStepWithoutWarningAgain) {
    // 250 + 4 = 254 characters, exactly at the limit, so an undo that replayed the text as typing
    // would be cut or would warn.
    const std::string typed = std::string(250, 'k') + "saya";
    window->setSourceText(typed);
    window->setTargetText("nyak");
    log.clear();
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_T));
    ASSERT_EQ(window->sourceText(), "nyak");
    const std::string translated = target();
    const QString direction = panel(1);

    window->txtSource->setFocus();
    log.clear();
    QTest::keyClick(window->txtSource, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z brings back the whole source from before the swap, while the target and direction
    // stay as the swap left them.
    EXPECT_EQ(window->sourceText(), typed);  // whole, though over the typing limit
    EXPECT_EQ(panel(3), "Count : 0");
    EXPECT_EQ(target(), translated);
    EXPECT_EQ(panel(1), direction);
    EXPECT_TRUE(log.empty()) << log.front();

    // The step before is the text set at the start of the test.
    QTest::keyClick(window->txtSource, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->sourceText(), "");
    // A second undo goes back to the empty source, and the counter is back at 254 free.
    EXPECT_EQ(panel(3), "Count : 254");
}

TEST_F(MainWindow, FontResetAndCapsPanel) {
    // Resetting the font sets both text areas to Verdana at 8 points.
    window->controller().ribbonCatClick(kFontResetGroup, "");
    EXPECT_EQ(window->txtSource->font().family().toLower(), "verdana");
    EXPECT_EQ(window->txtSource->font().pointSizeF(), 8.0);
    window->StatusBar1->showCapsLock(true);
    // The caps panel always shows its text; caps lock only enables or disables it.
    EXPECT_TRUE(window->StatusBar1->panel(4)->isEnabled());
    window->StatusBar1->showCapsLock(false);
    EXPECT_FALSE(window->StatusBar1->panel(4)->isEnabled());
}

// The designed panel widths add up to more than the window: the caps-lock panel stays whole
// inside the bar and the counter gives up the width, at the designed size and at any other.
TEST_F(MainWindow, TheCapsPanelIsSeenAtEveryWidth) {
    QLabel* caps = window->StatusBar1->panel(4);
    QLabel* counter = window->StatusBar1->panel(3);
    ASSERT_EQ(window->size(), QSize(662, 468));
    EXPECT_TRUE(caps->isVisible());
    // The designed widths 5292 + 882 + 3528 + 2540 add up to 12242 twips, more than the 662-pixel
    // window, so only the counter is narrower than designed.
    EXPECT_EQ(caps->width(), surface::twipsToPixels(2540));
    EXPECT_LE(caps->geometry().right(), window->StatusBar1->width() - 1);
    EXPECT_EQ(window->StatusBar1->panel(1)->width(), surface::twipsToPixels(5292));
    EXPECT_EQ(window->StatusBar1->panel(2)->width(), surface::twipsToPixels(882));
    EXPECT_LT(counter->width(), surface::twipsToPixels(3528));
    EXPECT_GT(counter->width(), 0);
    EXPECT_LT(counter->geometry().right(), caps->x());

    // Below the window's minimum too, which a window system may ignore.
    window->setMinimumSize(0, 0);
    for (int width : {1280, 800, 500, 300, 120}) {
        SCOPED_TRACE(width);
        window->resize(width, 468);
        EXPECT_TRUE(caps->isVisible());
        EXPECT_GE(caps->x(), 0);
        EXPECT_LE(caps->geometry().right(), window->StatusBar1->width() - 1);
        // The caps panel keeps its designed width while that fits; otherwise it takes the width
        // less 6, so at 120 it gets 114.
        EXPECT_EQ(caps->width(), std::min(width - 6, surface::twipsToPixels(2540)));
        for (int i = 1; i <= 3; ++i) {
            QLabel* other = window->StatusBar1->panel(i);
            // Panels squeezed to zero width or hidden are skipped; every other one must end left
            // of the caps panel.
            if (other->isVisible() && other->width() > 0) {
                EXPECT_LT(other->geometry().right(), caps->x()) << i;
            }
        }
    }
    // Wide enough for every designed width: side by side as designed.
    window->resize(1280, 468);
    EXPECT_EQ(counter->width(), surface::twipsToPixels(3528));
    // With room for all widths, the caps panel starts 3 pixels after the counter's right edge.
    EXPECT_EQ(caps->x(), counter->geometry().right() + 3);
}

// The window cannot be made narrower or lower than the size at which its parts still stand
// apart: the ribbon's title between the quick-access strip and the window buttons, its tabs and
// groups, both captions and text areas, and the status bar's panels.
TEST_F(MainWindow, AtItsMinimumSizeNothingOverlaps) {
    const QSize minimum = window->minimumSize();
    ASSERT_GT(minimum.width(), 0);
    ASSERT_LT(minimum.width(), 662) << "the designed size must stay reachable";
    ASSERT_LT(minimum.height(), 468);
    // Asking for 100x100 is clamped to the minimum, which the test then checks for overlaps.
    window->resize(100, 100);
    ASSERT_EQ(window->size(), minimum);

    const auto& bar = dynamic_cast<MainRibbon&>(window->ribbon()).bar();
    const ribbon::RibbonControls& c = bar.controls();
    auto pixels = [](const surface::Element& e) {
        // Ribbon elements are kept in twips and are compared here as the pixel rectangles they are
        // drawn at.
        return twipsRect(e.left(), e.top(), e.width(), e.height());
    };
    // The ribbon, in its own pixels: whole title, window buttons to the right of it.
    const QRect title = pixels(*c.Titulo).united(pixels(*c.Titulo2));
    ASSERT_TRUE(c.Titulo->clip().has_value());
    // The title's clip ends no further right than the Minoff button begins.
    EXPECT_LE(c.Titulo->clip()->right(), c.Minoff->left());
    EXPECT_GE(title.left(), pixels(*c.RibbonTopRight).right());
    EXPECT_LT(title.right(), pixels(*c.Minoff).left());
    EXPECT_GE(c.Titulo->left(), c.Barra->left()) << "the title is shown whole";
    for (const surface::ControlArray* items : {c.TabMouse, c.CatMouse}) {
        for (int i : items->indices()) {
            // Hidden tabs and groups are left out; every visible one must end inside the ribbon
            // area.
            if ((*items)[i].visible()) {
                EXPECT_LE(pixels((*items)[i]).right(), window->ribbonArea->width() - 1)
                    << items->name() << i;
            }
        }
    }

    // The window's parts.
    const QWidget* parts[] = {window->ribbonArea, window->Picture1, window->StatusBar1};
    for (const QWidget* a : parts) {
        // Each part must lie inside the window, and no two of them may overlap.
        EXPECT_TRUE(window->rect().contains(a->geometry())) << a->objectName().toStdString();
        for (const QWidget* b : parts) {
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            }
        }
    }
    const QWidget* inPanel[] = {window->Label1[0], window->Label1[1], window->txtSource,
                                window->txtTranslate};
    for (const QWidget* a : inPanel) {
        // Captions and text areas are checked against the picture box's contents rectangle, which
        // leaves out its frame.
        EXPECT_TRUE(window->Picture1->contentsRect().contains(a->geometry()))
            << a->objectName().toStdString();
        for (const QWidget* b : inPanel) {
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            }
        }
    }
    QLabel* caps = window->StatusBar1->panel(4);
    EXPECT_EQ(caps->width(), surface::twipsToPixels(2540));
    EXPECT_LE(caps->geometry().right(), window->StatusBar1->width() - 1);
}

// At the smallest size each text area shows three whole lines and every status panel its whole
// text, at the designed text size and at a larger one (the window grows with the text). The
// build runs this again at a display scale of 200 %, where a line is rarely a whole number of
// pixels.
TEST_F(MainWindow, AtItsMinimumSizeEachAreaShowsThreeWholeLinesAndEveryPanel) {
    const std::string fiveLines = "satu\r\ndua\r\ntiga\r\nempat\r\nlima";
    // Five lines, so three whole lines must show while the rest may need scrolling.
    window->setSourceText(fiveLines);
    window->setTargetText(fiveLines);
    for (int percent : {100, 200}) {
        SCOPED_TRACE(percent);
        // The zoom steps up one step at a time; the ASSERT after the loop catches a step size that
        // skips past the wanted percent.
        while (window->zoom->percent() < percent) {
            window->zoom->zoomIn();
        }
        ASSERT_EQ(window->zoom->percent(), percent);
        window->resize(100, 100);
        ASSERT_EQ(window->size(), window->minimumSize());
        for (TextArea* area : {window->txtSource, window->txtTranslate}) {
            SCOPED_TRACE(area->objectName().toStdString());
            area->moveCursor(QTextCursor::Start);
            // Block 2 is the third line; its cursor rectangle must end inside the viewport.
            QTextCursor third(area->document()->findBlockByNumber(2));
            EXPECT_LE(area->cursorRect(third).bottom(), area->viewport()->height() - 1)
                << "the third line is cut";
            // After moving to the start, the first line is the top one, so the view was not
            // scrolled to bring it into sight.
            EXPECT_EQ(area->cursorRect(QTextCursor(area->document()->firstBlock())).top(),
                      area->cursorRect(area->textCursor()).top());
        }
        for (const char* direction : {"Indonesia - Lampung", "Lampung - Indonesia"}) {
            // Both direction texts are tried, so the panel must fit whichever of them is longer.
            window->setDirectionPanel(direction, "");
            for (int i = 1; i <= 4; ++i) {
                QLabel* panel = window->StatusBar1->panel(i);
                SCOPED_TRACE(panel->text().toStdString());
                EXPECT_TRUE(panel->isVisible());
                // A panel's contents must be wide enough for its text plus its indent, or the text
                // would be cut.
                EXPECT_GE(panel->contentsRect().width(),
                          panel->fontMetrics().horizontalAdvance(panel->text()) + panel->indent())
                    << "the panel's text is cut";
                EXPECT_LE(panel->geometry().right(), window->StatusBar1->width() - 1);
            }
        }
    }
    // Back to the designed text size, the window may be as small as before.
    window->zoom->reset();
    window->resize(100, 100);
    // Zooming back out lets the minimum shrink again, so the window no longer has to stay as tall
    // as it did at 200 %.
    EXPECT_LT(window->height(), 400);
}

// At a high display scale the designed size can pass a small screen: the window is made to fit,
// and one that cannot be made small enough keeps its title bar on the screen.
TEST(CentreOnScreen, AWindowLargerThanTheScreenIsMadeToFitOrKeepsItsTopLeftOnIt) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // Frameless, so the frame geometry is the same as the widget's and the checks below need no
    // allowance for a frame.
    QWidget shrinks(nullptr, Qt::Window | Qt::FramelessWindowHint);
    shrinks.setMinimumSize(100, 80);
    shrinks.resize(free.width() * 2, free.height() * 2);
    centreOnScreen(&shrinks);
    EXPECT_TRUE(free.contains(shrinks.frameGeometry()));
    // A window twice the screen's size that may shrink is made exactly the size of the available
    // area.
    EXPECT_EQ(shrinks.size(), free.size());

    QWidget fixed(nullptr, Qt::Window | Qt::FramelessWindowHint);
    fixed.setFixedSize(free.width() + 200, free.height() + 100);
    centreOnScreen(&fixed);
    EXPECT_EQ(fixed.size(), QSize(free.width() + 200, free.height() + 100));
    // A fixed size larger than the screen is kept, and the window goes to the area's top-left
    // corner so its top edge stays on the screen.
    EXPECT_EQ(fixed.frameGeometry().topLeft(), free.topLeft());

    QWidget small(nullptr, Qt::Window | Qt::FramelessWindowHint);
    small.resize(200, 100);
    centreOnScreen(&small);
    EXPECT_EQ(small.size(), QSize(200, 100));
    // A window that fits keeps its size and is centred in the available area.
    EXPECT_EQ(small.frameGeometry().center(), free.center());
}

TEST_F(MainWindow, SettingsStayLoadedAfterOkAndAreReadAgainAfterClosing) {
    auto settingsFile = [&](const std::string& language) {
        // The user's settings file is replaced whole between openings, to see whether the window
        // reads it again.
        writeFileAtomically(window->settingsFile(), "[Bahasa]\r\nBahasa=" + language + "\r\n");
    };
    // Runs `action` on the settings window once it is showing, inside its modal loop.
    auto whileOpen = [&](std::function<void(FrmPengaturan*)> action) {
        // The zero timer fires only once openSettings has entered the settings window's modal
        // loop; the ASSERT returns from this lambda only.
        QTimer::singleShot(0, window.get(), [&, action] {
            auto* settings = window->findChild<FrmPengaturan*>();
            ASSERT_NE(settings, nullptr);
            action(settings);
        });
        openSettings();
    };
    QString seen;
    settingsFile("Bahasa Indonesia");
    whileOpen([&](FrmPengaturan* s) {
        seen = s->OpBahasa[0]->text();
        // OK hides the settings window but keeps it as a child of the main window, as the check
        // below shows.
        s->cmdOK->click();
    });
    EXPECT_EQ(seen, "Bahasa Indonesia");
    ASSERT_NE(window->findChild<FrmPengaturan*>(), nullptr);  // hidden, still loaded

    settingsFile("Bahasa Lampung");
    whileOpen([&](FrmPengaturan* s) {
        seen = s->OpBahasa[0]->text();
        s->close();
    });
    // The still-loaded window shows what it read the first time, although the file now says
    // otherwise.
    EXPECT_EQ(seen, "Bahasa Indonesia");                      // not read again while loaded
    // Closing destroys the settings window, so the next opening builds it again and reads the file
    // again.
    EXPECT_EQ(window->findChild<FrmPengaturan*>(), nullptr);  // closing unloaded it

    settingsFile("Bahasa Lampung");
    whileOpen([&](FrmPengaturan* s) {
        seen = s->OpBahasa[0]->text();
        s->close();
    });
    EXPECT_EQ(seen, "Bahasa Lampung");
    // Closing wrote nothing.
    EXPECT_EQ(readWholeFile(window->settingsFile()), "[Bahasa]\r\nBahasa=Bahasa Lampung\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "setting.ini"))
        << "the program folder is only read";
}

TEST_F(MainWindow, SettingsAreTheUsersOwnMadeFromTheDeliveredCopy) {
    const std::string delivered = "[Bahasa]\r\nBahasa=Bahasa Indonesia\r\n";
    // The copy in the program folder is read only to make the user's first settings file.
    folder.write("setting.ini", delivered);
#ifdef _WIN32
    // The application-data folder is where Windows keeps a user's settings.
    const std::filesystem::path expected = folder / "appdata" / "tarvo" / "setting.ini";
    // Windows resolves the user's copy under APPDATA\tarvo.
    testing::setenv("APPDATA", (folder / "appdata").string().c_str(), 1);
    {
        Form1 other(windowFilesFor(folder.path()), ribbonBar());
        EXPECT_EQ(other.settingsFile(), expected);
        EXPECT_EQ(readWholeFile(expected), delivered);
        // Writing to the user's copy must not reach the program folder's copy, which is checked at
        // the end.
        WriteINI(other.settingsFile().string(), "Dialek", "Dialek", "Dialek O");
    }
    // APPDATA goes back to the fixture's config folder, so other tests over this window do not use
    // the folder set above.
    testing::setenv("APPDATA", (folder / "config").string().c_str(), 1);
#else
    struct Case {
        const char* xdgConfigHome;  // nullptr: unset
        std::filesystem::path expected;
    } cases[] = {
        {"xdg", folder / "xdg" / "tarvo" / "setting.ini"},
        {nullptr, folder / "home" / ".config" / "tarvo" / "setting.ini"},
        {"", folder / "home" / ".config" / "tarvo" / "setting.ini"},
    };
    // HOME is saved here so the real value can be put back after the loop.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", (folder / "home").c_str(), 1);
    for (const Case& c : cases) {
        // Set to a folder, to empty, or unset: an empty value is treated as unset and falls back
        // to HOME/.config.
        if (c.xdgConfigHome) {
            const std::string value =
                *c.xdgConfigHome ? (folder / c.xdgConfigHome).string() : std::string();
            ::setenv("XDG_CONFIG_HOME", value.c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        Form1 other(windowFilesFor(folder.path()), ribbonBar());
        EXPECT_EQ(other.settingsFile(), c.expected);
        // Building a window copies the delivered settings into a user file that did not exist yet.
        EXPECT_EQ(readWholeFile(c.expected), delivered);
        WriteINI(other.settingsFile().string(), "Dialek", "Dialek", "Dialek O");
        std::filesystem::remove_all(c.expected.parent_path());  // the next case starts afresh
    }
    ::setenv("HOME", oldHome.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
#endif
    // After every case, the program folder's copy is unchanged.
    EXPECT_EQ(readWholeFile(folder / "setting.ini"), delivered);
}

TEST_F(MainWindow, DocumentDialogsStartInTheLastFolderUsedEvenAfterARestart) {
    std::filesystem::create_directories(folder / "letters");
    std::filesystem::create_directories(folder / "drafts");
    const std::filesystem::path first = window->documentDialogStart();
    // Before any document is used, the start folder is an existing folder other than the ones made
    // here.
    EXPECT_TRUE(std::filesystem::is_directory(first)) << first;
    EXPECT_NE(first, folder / "letters");

    saveDocument(folder / "letters" / "pagi.tm_", "saya");
    window->dialogs.openFileName = [&] { return (folder / "letters" / "pagi.tm_").string(); };
    window->controller().open();
    // Opening a document moves the dialog start to that document's folder.
    EXPECT_EQ(window->documentDialogStart(), folder / "letters");

    window->txtSource->setPlainText(QStringLiteral("makan"));
    window->dialogs.saveFileName = [&] { return (folder / "drafts" / "siang.tm_").string(); };
    // Saving does the same with the folder it saved into.
    window->controller().save();
    EXPECT_EQ(window->documentDialogStart(), folder / "drafts");

    // A cancelled dialog changes nothing.
    window->dialogs.openFileName = [] { return std::string(); };
    window->controller().open();
    EXPECT_EQ(window->documentDialogStart(), folder / "drafts");

    // A new window over the same folders starts its dialogs in the last folder used, so that
    // folder is stored, not just held in memory.
    Form1 restarted(windowFilesFor(folder.path()), ribbonBar());
    EXPECT_EQ(restarted.documentDialogStart(), folder / "drafts");
}

TEST_F(MainWindow, ADocumentNamedAtStartOpensAsTheOpenCommandWould) {
    saveDocument(folder / "pagi.tm_", "saya makan");
    // Opening by name translates at once: "saya makan" gives "nyak mengan", and 254 - 10 = 244
    // characters are left.
    window->controller().openFile((folder / "pagi.tm_").string());
    EXPECT_EQ(window->sourceText(), "saya makan");
    EXPECT_EQ(target(), "nyak mengan");
    EXPECT_EQ(panel(3), "Count : 244");
    EXPECT_TRUE(log.empty());

    // A second window has its own dialogs, so only `told` sees the failure and the fixture's log
    // stays unaffected.
    Form1 other(windowFilesFor(folder.path()), ribbonBar());
    std::vector<std::string> told;
    other.dialogs.message = [&](const std::string& text, const std::string& title) {
        told.push_back(title + ": " + text);
    };
    const std::string missing = (folder / "hilang.tm_").string();
    other.controller().openFile(missing);
    ASSERT_EQ(told.size(), 1u);
    // The message gives the path and the reason on lines of their own, separated by CRLF.
    EXPECT_EQ(told[0], "Informasi: Dokumen tidak dapat dibuka:\r\n" + missing +
                           "\r\nfile atau foldernya tidak ditemukan");
    EXPECT_EQ(other.sourceText(), "");
    EXPECT_EQ(other.targetText(), "");
    // A failed open leaves both texts empty and the counter at its starting caption.
    EXPECT_EQ(other.StatusBar1->panel(3)->text(), "Counter");
}

}  // namespace
}  // namespace tarvo
