#include "app/qt/main_ribbon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/qt/form1.h"
#include "app/qt/text_area.h"
#include "app/qt/window_colours.h"
#include "app/ribbon_commands.h"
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
        window = std::make_unique<Form1>(folder.path(), ribbonBar(std::move(resources)));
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
    ASSERT_EQ(t.TabCount, 2);
    EXPECT_EQ(t.TabIDs[0], "1");
    EXPECT_EQ(t.TabCaptions[1], "Tentang");
    EXPECT_EQ(t.ActiveTab, "1");
    ASSERT_EQ(t.CatCount, 5);
    EXPECT_EQ(t.CatIDs[4], "32");
    EXPECT_EQ(t.CatTabs[4], "3");
    ASSERT_EQ(t.BtnCount, 8);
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
    EXPECT_EQ(w.bar().tables().BtnCount, 8);  // a refresh adds nothing
}

TEST(MainRibbonTest, TheQuickAccessRefreshLaysTheRibbonOutAgain) {
    WindowWithRibbon w;
    const ribbon::RibbonControls& c = w.bar().controls();
    c.Titulo->setCaption("x");
    c.Endoff->setLeft(0);
    w.bar().events().MenuClick(std::string(kRefreshMenu), "Refresh");
    EXPECT_EQ(c.Titulo->caption(), "Tarvo Translator - ");
    EXPECT_EQ(c.Endoff->left(), surface::pixelsToTwips(w.window->width()) - c.Endoff->width());
    EXPECT_EQ(w.bar().tables().BtnCount, 8);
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
    EXPECT_EQ(w.bar().tables().BtnCount, 8);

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
    Form1 window(folder.path(), ribbonBar());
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

}  // namespace
}  // namespace tarvo
