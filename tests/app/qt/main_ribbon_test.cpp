#include "app/qt/main_ribbon.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/command_keys.h"
#include "app/qt/form1.h"
#include "app/qt/text_area.h"
#include "app/qt/text_zoom.h"
#include "app/qt/window_colours.h"
#include "app/ribbon_commands.h"
#include "app/ribbon_setup.h"
#include "settings/display_settings.h"
#include "surface/qt/colour.h"
#include "surface/twips.h"
#include "tests/support/environment_variable.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// The main window with the real ribbon control, its dialogs answered by the test.
struct WindowWithRibbon {
    explicit WindowWithRibbon(ribbon::ResourceReader resources = {}) {
        folder.write("indonesia0.dic", "\"saya\",\"nyak\"\r\n");
        folder.write("lampung0.dic", "\"nyak\",\"saya\"\r\n");
        window =
            std::make_unique<Form1>(windowFilesFor(folder.path()), ribbonBar(std::move(resources)));
        window->dialogs.message = [this](const std::string& text, const std::string& title) {
            log.push_back("message " + title + ": " + text);
        };
        window->dialogs.about = [this] { log.push_back("about"); };
        window->dialogs.donation = [this] { log.push_back("donation"); };
    }
    ribbon::RibbonBar& bar() { return dynamic_cast<MainRibbon&>(window->ribbon()).bar(); }

    TempFolder folder;
    std::unique_ptr<Form1> window;
    std::vector<std::string> log;
};

TEST(MainRibbonTest, IsConfiguredAtLoad) {
    WindowWithRibbon w;
    ribbon::RibbonBar& bar = w.bar();
    const ribbon::RibbonTables& t = bar.tables();
    EXPECT_EQ(bar.Theme(), 2);
    EXPECT_EQ(bar.Caption(), "Tarvo Translator - [Lite]");
    EXPECT_FALSE(bar.ShowCustomMenu());
    ASSERT_EQ(t.TopCount, 1);
    EXPECT_EQ(t.TopIDs[0], kRefreshMenu);
    ASSERT_EQ(t.TabCount, 3);
    EXPECT_EQ(t.TabIDs[0], "1");
    EXPECT_EQ(t.TabCaptions[1], "Tentang");
    EXPECT_EQ(t.TabCaptions[2], "Belajar");
    EXPECT_EQ(t.ActiveTab, "1");
    ASSERT_EQ(t.CatCount, 8);
    EXPECT_EQ(t.CatIDs[4], "32");
    EXPECT_EQ(t.CatTabs[4], "3");
    EXPECT_EQ(t.CatTabs[7], kLearnTab);
    ASSERT_EQ(t.BtnCount, 14);
    EXPECT_TRUE(t.BtnPictures[13]);
    EXPECT_EQ(t.BtnCaptions[3], "Terjemahkan\r\n[F5]");
    EXPECT_EQ(t.BtnCats[7], "32");
    EXPECT_TRUE(t.BtnPictures[7]);
    EXPECT_EQ(w.window->ribbonArea, w.window->ribbon().widget());

    w.window->show();
    QTest::qWait(20);
    EXPECT_TRUE(w.log.empty());
}

TEST(MainRibbonTest, RoutesItsEventsToTheCommands) {
    WindowWithRibbon w;
    ribbon::RibbonEvents& events = w.bar().events();
    w.window->setSourceText("saya");
    events.ButtonClick(std::string(kTranslateButton), "Terjemahkan\r\n[F5]");
    EXPECT_EQ(w.window->targetText(), "nyak");
    events.ButtonClick(std::string(kAboutButton), "Tentang Kami");
    events.MainMenuClick();
    events.MenuClick(std::string(kRefreshMenu), "Refresh");
    events.ButtonClick("6", "visit lampung");
    events.CatClick("2", "Proses");
    EXPECT_EQ(w.log, (std::vector<std::string>{"about", "donation"}));
    EXPECT_EQ(w.bar().tables().BtnCount, 14);  // a refresh adds nothing
}

TEST(MainRibbonTest, TheQuickAccessRefreshLaysTheRibbonOutAgain) {
    WindowWithRibbon w;
    const ribbon::RibbonControls& c = w.bar().controls();
    c.Titulo->setCaption("x");
    c.Endoff->setLeft(0);
    w.bar().events().MenuClick(std::string(kRefreshMenu), "Refresh");
    EXPECT_EQ(c.Titulo->caption(), "Tarvo Translator - ");
    EXPECT_EQ(c.Endoff->left(), surface::pixelsToTwips(w.window->width()) - c.Endoff->width());
    EXPECT_EQ(w.bar().tables().BtnCount, 14);
    EXPECT_TRUE(w.log.empty());
}

TEST(MainRibbonTest, ADamagedThemeIsShownAndTheWindowStillWorks) {
    WindowWithRibbon w(
        [](const std::string&, int, int) { return std::optional<std::vector<std::uint8_t>>{}; });
    w.window->show();
    QTest::qWait(20);
    ASSERT_EQ(w.log.size(), 1u);
    EXPECT_TRUE(w.log[0].starts_with("message Informasi: Ribbon tidak dapat dimuat sepenuhnya:"))
        << w.log[0];
    EXPECT_EQ(w.bar().tables().BtnCount, 14);

    QTest::keyClicks(w.window->txtSource, "saya");
    QTest::keyClick(w.window->txtSource, Qt::Key_F5);
    EXPECT_EQ(w.window->targetText(), "nyak");
}

TEST(MainRibbonTest, WithoutATemporaryFolderTheWindowButtonsStillWorkAndTheFolderIsNamed) {
    TempFolder folder;
    folder.write("indonesia0.dic", "\"saya\",\"nyak\"\r\n");
    folder.write("lampung0.dic", "\"nyak\",\"saya\"\r\n");
    const std::string missing = (folder.path() / "gone").string();
    testing::EnvironmentVariable variable(testing::kTemporaryFolderVariable, missing);
    Form1 window(windowFilesFor(folder.path()), ribbonBar());
    std::vector<std::string> log;
    window.dialogs.message = [&log](const std::string& text, const std::string& title) {
        log.push_back("message " + title + ": " + text);
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);

    const ribbon::RibbonControls& c = dynamic_cast<MainRibbon&>(window.ribbon()).bar().controls();
    for (const surface::Element* button : {c.Minoff, c.Maxoff, c.Endoff}) {
        ASSERT_NE(button->picture(), nullptr);
        EXPECT_TRUE(button->visible());
        EXPECT_GT(button->width(), 0.0f);
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with("message Informasi: Ribbon tidak dapat dimuat sepenuhnya:"));
    EXPECT_NE(log[0].find(missing), std::string::npos) << log[0];

    // The close button is there to be pressed.
    QWidget* ribbonWidget = window.ribbon().widget();
    const QPoint close(int((c.Endoff->left() + c.Endoff->width() / 2) / 15),
                       int((c.Endoff->top() + c.Endoff->height() / 2) / 15));
    QTest::mouseMove(ribbonWidget, close);
    QTest::mouseClick(ribbonWidget, Qt::LeftButton, {}, close);
    EXPECT_FALSE(window.isVisible());
}

TEST(MainRibbonTest, ADarkPaletteGivesTheBlackThemeUnlessTheSettingsChoseOne) {
    const QPalette light = QApplication::palette();
    QApplication::setPalette(darkPalette());
    {
        WindowWithRibbon w;
        EXPECT_EQ(w.bar().Theme(), kBlackTheme);
        // Its captions are the system's window text, drawn on the ribbon's light artwork: dark
        // ink, not the dark palette's light text.
        const QColor caption =
            surface::toQColor(surface::kSystemWindowText, w.window->ribbon().widget()->palette());
        EXPECT_LT(caption.lightness(), 100) << caption.name().toStdString();
    }
    {
        TempFolder config;
        std::filesystem::create_directories(config.path() / "tarvo");
        config.write("tarvo/setting.ini", "[Tampilan]\r\nTema=biru\r\n");
        testing::EnvironmentVariable home(testing::kConfigHomeVariable, config.path().string());
        WindowWithRibbon w;
        EXPECT_EQ(w.bar().Theme(), kBlueTheme);
    }
    QApplication::setPalette(light);

    // The desktop's palette changing while the window is open takes the ribbon along.
    WindowWithRibbon w;
    EXPECT_EQ(w.bar().Theme(), kSilverTheme);
    QApplication::setPalette(darkPalette());
    EXPECT_EQ(w.bar().Theme(), kBlackTheme);
    QApplication::setPalette(light);
    EXPECT_EQ(w.bar().Theme(), kSilverTheme);
}

// The main window with the real ribbon, shown and active, the learner's windows answered by the
// test.
struct ShownWindowWithRibbon : WindowWithRibbon {
    ShownWindowWithRibbon() {
        window->dialogs.history = [this](const History&) {
            log.push_back("history");
            return std::optional<HistoryEntry>{};
        };
        window->dialogs.wordDatabase = [this](int, const std::string&) {
            log.push_back("word database");
        };
        window->dialogs.settings = [this] { log.push_back("settings"); };
        window->dialogs.keyList = [this](const std::vector<KeyListLine>&) {
            log.push_back("key list");
        };
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void alt(QWidget* to) {
        QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(to, Qt::Key_Alt);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    std::string focused() {
        const std::optional<ribbon::KeyboardFocus>& f = bar().keyboardFocus();
        if (!f) {
            return "(none)";
        }
        const ribbon::RibbonControls& c = bar().controls();
        return f->kind == ribbon::KeyboardFocus::Kind::Tab
                   ? (*c.Tab_caption)[f->index].caption()
                   : (*c.Button_Caption)[f->index].caption();
    }
};

// Every button of the learner's tab, pressed with the pointer, runs its command.
TEST(MainRibbonTest, TheLearnersTabRunsItsCommandsFromTheMouse) {
    ShownWindowWithRibbon w;
    const ribbon::RibbonControls& c = w.bar().controls();
    QWidget* ribbonWidget = w.window->ribbonArea;
    auto click = [&](const surface::Element& e) {
        const QPoint centre(int((e.left() + e.width() / 2) / 15),
                            int((e.top() + e.height() / 2) / 15));
        QTest::mouseMove(ribbonWidget, centre);
        QTest::mouseClick(ribbonWidget, Qt::LeftButton, {}, centre);
    };
    click((*c.TabMouse)[2]);
    ASSERT_EQ(w.bar().tables().ActiveTab, kLearnTab);
    const int before = w.window->zoom->percent();
    std::vector<std::string> captions;
    for (int i : c.ButMouse->indices()) {
        if (i > 0 && (*c.ButMouse)[i].visible()) {
            captions.push_back((*c.Button_Caption)[i].caption());
            click((*c.ButMouse)[i]);
            if (captions.back() == "Perbesar") {
                EXPECT_GT(w.window->zoom->percent(), before);
            } else if (captions.back() == "Perkecil") {
                EXPECT_EQ(w.window->zoom->percent(), before);
            }
        }
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Riwayat", "Kata Saya", "Perbesar", "Perkecil",
                                                  "Pengaturan", "Daftar Tombol"}));
    EXPECT_EQ(w.log,
              (std::vector<std::string>{"history", "word database", "settings", "key list"}));
}

// The ribbon's tool tips as the pointer finds them: every command's names its key.
TEST(MainRibbonTest, EveryCommandsToolTipNamesItsKey) {
    WindowWithRibbon w;
    const ribbon::RibbonControls& c = w.bar().controls();
    int named = 0;
    for (const RibbonTabItem& tab : mainRibbonSetup().tabs) {
        SCOPED_TRACE(tab.caption);
        for (int t : c.TabMouse->indices()) {
            if ((*c.Tab_caption)[t].caption() == tab.caption) {
                w.bar().press({ribbon::KeyboardFocus::Kind::Tab, t, tab.id});
            }
        }
        ASSERT_EQ(w.bar().tables().ActiveTab, tab.id);
        for (int i : c.ButMouse->indices()) {
            const surface::Element& mouse = (*c.ButMouse)[i];
            const std::optional<Command> command =
                ribbonCommand(RibbonEvent::ButtonClick, mouse.tag());
            if (i == 0 || !mouse.visible() || !command) {
                continue;
            }
            EXPECT_NE(mouse.toolTip().find("tekan tombol " + std::string(*keyOf(*command))),
                      std::string::npos)
                << mouse.toolTip();
            ++named;
        }
    }
    EXPECT_EQ(named, 12);
    EXPECT_EQ(c.ButtonRibbon->toolTip(), "Donasi / tekan tombol Ctrl+Shift+D");
}

TEST(MainRibbonKeyboard, AltReachesTheTabsArrowsMoveEnterPressesAndTheFocusGoesBack) {
    ShownWindowWithRibbon w;
    // What a screen reader finds when it asks the ribbon where its focus is (Qt tells it of
    // each move; the offscreen platform has no reader to tell, so the test asks itself).
    std::vector<std::string> heard;
    auto hear = [&] {
        QAccessibleInterface* ribbon = QAccessible::queryAccessibleInterface(w.window->ribbonArea);
        QAccessibleInterface* item = ribbon->focusChild();
        if (item != nullptr && item->state().focused) {
            heard.push_back(item->text(QAccessible::Name).toStdString());
        }
    };

    // From the translation area: Alt alone brings the keyboard to the current tab.
    w.window->txtTranslate->setFocus();
    w.alt(w.window->txtTranslate);
    EXPECT_EQ(w.focus(), w.window->ribbonArea);
    EXPECT_EQ(w.focused(), "Beranda");
    ASSERT_TRUE(w.bar().surface().focusFrame().has_value());
    hear();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(w.focus(), key);
        hear();
    }
    EXPECT_EQ(w.bar().tables().ActiveTab, kLearnTab);
    EXPECT_EQ(w.focused(), "Riwayat");
    // Tab stays in the ribbon: it walks the buttons, not the text areas.
    QTest::keyClick(w.focus(), Qt::Key_Tab);
    hear();
    EXPECT_EQ(w.focused(), "Kata Saya");
    EXPECT_EQ(w.focus(), w.window->ribbonArea);
    QTest::keyClick(w.focus(), Qt::Key_Left);
    hear();
    QTest::keyClick(w.focus(), Qt::Key_Return);
    hear();
    EXPECT_EQ(w.log, (std::vector<std::string>{"history"}));
    EXPECT_EQ(w.focus(), w.window->txtTranslate) << "back where the keyboard came from";
    EXPECT_EQ(w.focused(), "(none)");
    EXPECT_FALSE(w.bar().surface().focusFrame().has_value());
    EXPECT_EQ(heard, (std::vector<std::string>{"Beranda", "Tentang", "Belajar", "Riwayat",
                                               "Kata Saya", "Riwayat"}));

    // F10 from the source area, Space presses, Escape goes back without pressing.
    w.window->txtSource->setFocus();
    QTest::keyClick(w.window->txtSource, Qt::Key_F10);
    EXPECT_EQ(w.focused(), "Belajar");
    QTest::keyClick(w.focus(), Qt::Key_End);
    QTest::keyClick(w.focus(), Qt::Key_Down);
    QTest::keyClick(w.focus(), Qt::Key_End);
    EXPECT_EQ(w.focused(), "Daftar Tombol");
    QTest::keyClick(w.focus(), Qt::Key_Space);
    EXPECT_EQ(w.log.back(), "key list");
    EXPECT_EQ(w.focus(), w.window->txtSource);
    QTest::keyClick(w.window->txtSource, Qt::Key_F10);
    QTest::keyClick(w.focus(), Qt::Key_Down);
    QTest::keyClick(w.focus(), Qt::Key_Escape);
    EXPECT_EQ(w.focus(), w.window->txtSource);
    EXPECT_EQ(w.log.size(), 2u);
    // Alt or F10 again while the ribbon has the keyboard gives it back as well.
    w.alt(w.window->txtSource);
    EXPECT_EQ(w.focus(), w.window->ribbonArea);
    w.alt(w.focus());
    EXPECT_EQ(w.focus(), w.window->txtSource);
    EXPECT_EQ(w.focused(), "(none)");
}

TEST(MainRibbonKeyboard, AltWithAnotherKeyIsThatKeysAndTheTextKeepsItsKeys) {
    ShownWindowWithRibbon w;
    w.window->txtSource->setFocus();
    QTest::keyPress(w.window->txtSource, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(w.window->txtSource, Qt::Key_Left, Qt::AltModifier);
    QTest::keyRelease(w.window->txtSource, Qt::Key_Alt);
    EXPECT_EQ(w.focus(), w.window->txtSource);
    EXPECT_EQ(w.focused(), "(none)");
    // A click between press and release, too.
    QTest::keyPress(w.window->txtSource, Qt::Key_Alt, Qt::AltModifier);
    QTest::mouseClick(w.window->txtSource->viewport(), Qt::LeftButton, Qt::AltModifier);
    QTest::keyRelease(w.window->txtSource, Qt::Key_Alt);
    EXPECT_EQ(w.focused(), "(none)");
    // Without the ribbon's focus the arrows and Tab are the text areas' own.
    w.window->setSourceText({});
    QTest::keyClicks(w.window->txtSource, "saya");
    QTest::keyClick(w.window->txtSource, Qt::Key_Left);
    EXPECT_EQ(w.window->txtSource->textCursor().position(), 3);
    QTest::keyClick(w.window->txtSource, Qt::Key_Tab);
    EXPECT_EQ(w.focus(), w.window->txtTranslate);
    EXPECT_EQ(w.window->sourceText(), "saya");
    // A click elsewhere takes the keyboard from the ribbon without a trace.
    QTest::keyClick(w.window->txtTranslate, Qt::Key_F10);
    ASSERT_EQ(w.focus(), w.window->ribbonArea);
    w.window->txtSource->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w.focused(), "(none)");
    EXPECT_FALSE(w.bar().surface().focusFrame().has_value());
}

// Showing a tab lets waiting window events run; a key typed ahead meanwhile is answered after
// the one before it, not inside it.
TEST(MainRibbonKeyboard, KeysTypedAheadAreAnsweredInTurn) {
    ShownWindowWithRibbon w;
    QTest::keyClick(w.window->txtSource, Qt::Key_F10);
    ASSERT_EQ(w.focus(), w.window->ribbonArea);
    QCoreApplication::postEvent(w.focus(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
    QCoreApplication::postEvent(w.focus(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, {}));
    QTest::keyClick(w.focus(), Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.bar().tables().ActiveTab, kLearnTab);
    EXPECT_EQ(w.focused(), "Riwayat");
}

// The key list is a small window of plain text that the keyboard closes.
TEST(MainRibbonTest, TheKeyListListsTheKeysAndEscapeClosesIt) {
    WindowWithRibbon w;
    w.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
    QStringList shown;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        QWidget* list = QApplication::activeModalWidget();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->windowTitle(), "Daftar Tombol");
        for (const QLabel* label : list->findChildren<QLabel*>()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            shown << label->text();
        }
        QTest::keyClick(list, Qt::Key_Escape);
        closed = !list->isVisible();
    });
    w.window->controller().run(Command::KeyList);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(shown.contains("Ctrl+H"));
    EXPECT_TRUE(shown.contains("Riwayat terjemahan"));
    EXPECT_TRUE(shown.contains("Alt, F10"));
    EXPECT_EQ(shown.size(), 2 * qsizetype(keyList().size()));
}

}  // namespace
}  // namespace tarvo
