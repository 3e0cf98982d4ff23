#include <gtest/gtest.h>

#include <algorithm>

#include "ribbon/ribbon_bar.h"
#include "ribbon_fixture.h"

namespace tarvo::ribbon {
namespace {

using surface::decodeGif;
using testing::errorNumber;
using testing::FakeResources;

class RibbonModelTest : public ::testing::Test {
protected:
    RibbonModelTest() {
        // Pictures 1 to 18 as the main window's list has them: 32 x 32, except 8 (24), 10 (16)
        // and 17 (48).
        for (int n = 1; n <= 18; ++n) {
            int size = n == 8 ? 24 : n == 10 ? 16 : n == 17 ? 48 : 32;
            images.add(decodeGif(tarvo::testing::plainGif(size, size, 0x010101u * n)));
        }
    }
    surface::FixedTextMetrics metrics;
    FakeResources resources;
    RibbonBar bar{metrics, std::ref(resources)};
    surface::ImageList images;
    const RibbonTables& t = bar.tables();
    const RibbonControls& c = bar.controls();
};

TEST_F(RibbonModelTest, CreationMakesTheFiftyFourControlsInTheirStackingOrder) {
    // From the top of the drawing order to the bottom.
    const std::vector<std::string> expected = {"ButMouse",
                                               "Glip_on",
                                               "Glip_off",
                                               "Button_left_over",
                                               "Button_center_over",
                                               "Button_right_over",
                                               "Cat_Dlg_over",
                                               "Cat_Dlg_on",
                                               "Cat_Dlg",
                                               "Button_Icon",
                                               "Button_Caption",
                                               "RibbonTopCustom_over",
                                               "RibbonTopCustom",
                                               "Button_right",
                                               "Button_center",
                                               "Button_left",
                                               "TBMouse",
                                               "RibbonTopImage",
                                               "RibbonTop_over",
                                               "TabMouse",
                                               "Tab_caption",
                                               "Tab_right",
                                               "Tab_center",
                                               "Tab_left",
                                               "Tab_left_over",
                                               "Tab_center_over",
                                               "Tab_right_over",
                                               "CatMouse",
                                               "Cat_Caption",
                                               "Cat_Right_on",
                                               "Cat_Center_on",
                                               "Cat_Left_on",
                                               "Cat_Right_off",
                                               "Cat_Left_off",
                                               "Cat_Center_off",
                                               "ButtonRibbon",
                                               "Endon",
                                               "Maxon",
                                               "Minon",
                                               "Endoff",
                                               "Maxoff",
                                               "Minoff",
                                               "Barra",
                                               "Titulo",
                                               "Titulo2",
                                               "RibbonTopRight",
                                               "RibbonTop",
                                               "Logo",
                                               "ButtonRibbonon",
                                               "ButtonRibbonover",
                                               "ButtonRibbonoff",
                                               "BarraLeft",
                                               "BarraRight",
                                               "Barra2"};
    EXPECT_EQ(RibbonBar::controlNames(), expected);
    // Creation ends with the empty builds, whose last pass brings the button template's pieces
    // to the front: frames, pressed frames, picture, caption, glyphs, mouse catcher.
    std::vector<std::string> afterCreation = {
        "ButMouse",          "Glip_on",          "Glip_off",
        "Button_Caption",    "Button_Icon",      "Button_center_over",
        "Button_right_over", "Button_left_over", "Button_center",
        "Button_right",      "Button_left"};
    for (const std::string& name : expected) {
        if (std::find(afterCreation.begin(), afterCreation.end(), name) == afterCreation.end()) {
            afterCreation.push_back(name);
        }
    }
    std::vector<std::string> topDown;
    const auto& stacking = bar.surface().stacking();
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        topDown.push_back((*it)->name());
    }
    EXPECT_EQ(topDown, afterCreation);

    // The frame layout at creation hides the custom-menu arrow: ShowCustomMenu starts False.
    const std::set<std::string> shown = {
        "RibbonTopImage",  "ButtonRibbon", "Endoff",         "Maxoff",    "Minoff",
        "Barra",           "Titulo",       "RibbonTopRight", "RibbonTop", "Logo",
        "ButtonRibbonoff", "BarraLeft",    "BarraRight",     "Barra2"};
    const std::set<std::string> singles = {"RibbonTopCustom_over",
                                           "RibbonTopCustom",
                                           "ButtonRibbon",
                                           "Endon",
                                           "Maxon",
                                           "Minon",
                                           "Endoff",
                                           "Maxoff",
                                           "Minoff",
                                           "Barra",
                                           "Titulo",
                                           "Titulo2",
                                           "RibbonTopRight",
                                           "RibbonTop",
                                           "Logo",
                                           "ButtonRibbonon",
                                           "ButtonRibbonover",
                                           "ButtonRibbonoff",
                                           "BarraLeft",
                                           "BarraRight",
                                           "Barra2"};
    const std::set<std::string> stretched = {
        "Button_center_over", "Button_center",  "Tab_center", "Tab_center_over",
        "Cat_Center_on",      "Cat_Center_off", "RibbonTop",  "Barra2"};
    for (const std::string& name : expected) {
        const surface::ControlArray& control = bar.surface().control(name);
        EXPECT_EQ(control[0].visible(), shown.count(name) == 1) << name;
        EXPECT_EQ(control.isArray(), singles.count(name) == 0) << name;
        EXPECT_EQ(control.ubound(), 0) << name;
        if (control.kind() == surface::ElementKind::Picture) {
            EXPECT_EQ(control[0].stretch(), stretched.count(name) == 1) << name;
            EXPECT_EQ(control[0].picture(), nullptr) << "no theme yet: " << name;
        } else {
            EXPECT_TRUE(control[0].transparent()) << name;
        }
    }
    EXPECT_EQ(bar.surface().height(), 2130);
    EXPECT_EQ(c.Barra2->height(), 2130);
    EXPECT_EQ((*c.Button_Caption)[0].font(), (surface::Font{"Verdana", 6.75f, false}));
    EXPECT_EQ((*c.Tab_caption)[0].font(), (surface::Font{"Verdana", 9.75f, false}));
    EXPECT_EQ((*c.Button_Caption)[0].alignment(), surface::Alignment::Center);
    EXPECT_EQ(t.TabCount + t.CatCount + t.BtnCount + t.TopCount, 0);
    EXPECT_TRUE(t.ActiveTab.empty());
    EXPECT_FALSE(t.Dragging);
}

TEST_F(RibbonModelTest, TabsAndGroupsFillTheirSlotsInOrder) {
    bar.AddTab("", "Kosong");
    EXPECT_TRUE(t.ActiveTab.empty()) << "an empty identifier does not become current";
    EXPECT_FALSE(bar.AddTab("1", "Beranda"));
    bar.AddTab("3", "Ten\r\ntang");
    EXPECT_EQ(t.TabCount, 3);
    EXPECT_EQ(t.ActiveTab, "1");
    EXPECT_EQ(t.TabIDs[1], "1");
    EXPECT_EQ(t.TabIDs[2], "3");
    EXPECT_EQ(t.TabCaptions[2], "Ten tang");
    EXPECT_TRUE(t.TabIDs[3].empty());

    bar.AddCat("1", "1", "Standar", true);
    bar.AddCat("1", "", "", false);  // duplicates and empty owners are stored like any other
    EXPECT_EQ(t.CatCount, 2);
    EXPECT_EQ(t.CatIDs[0], "1");
    EXPECT_EQ(t.CatTabs[0], "1");
    EXPECT_EQ(t.CatCaptions[0], "Standar");
    EXPECT_TRUE(t.CatDlg[0]);
    EXPECT_FALSE(t.CatDlg[1]);
    EXPECT_EQ(t.CatIDs[1], "1");
}

TEST_F(RibbonModelTest, OnlyCarriageReturnLineFeedPairsBecomeSpaces) {
    const std::pair<std::string, std::string> cases[] = {
        {"Tukar\r\nBahasa", "Tukar Bahasa"},
        {"a\r\n\r\nb", "a  b"},
        {"a\rb\nc\n\rd", "a\rb\nc\n\rd"},
        {"\r\r\n\n", "\r \n"},
        {"", ""},
    };
    for (const auto& [input, output] : cases) {
        EXPECT_EQ(replaceLineBreaks(input), output);
    }
}

TEST_F(RibbonModelTest, ButtonsKeepTheirCaptionAndTakeATipAndAPicture) {
    bar.ImageList(&images);
    bar.AddButton("4", "2", "Terjemahkan\r\n[F5]", 4);
    bar.AddButton("5", "2", "Tukar Bahasa", 5, true, "Ganti\r\narah");
    bar.AddButton("6", "3", "visit lampung", 17, false, "");
    EXPECT_EQ(t.BtnCount, 3);
    EXPECT_EQ(t.BtnCaptions[0], "Terjemahkan\r\n[F5]");
    EXPECT_EQ(t.BtnToolTips[0], "Terjemahkan [F5]") << "no tip given: the caption";
    EXPECT_EQ(t.BtnToolTips[1], "Ganti arah") << "a tip given: the caption plays no part";
    EXPECT_EQ(t.BtnCats[1], "2");
    EXPECT_TRUE(t.BtnMore[1]);
    EXPECT_FALSE(t.BtnMore[0]);
    EXPECT_EQ(t.BtnPictures[0], images.picture(4)) << "shared with the image list";
    EXPECT_EQ(t.BtnPictures[2]->width(), 48);
}

TEST_F(RibbonModelTest, QuickAccessButtonsStand330TwipsApartAndStackTheirPieces) {
    testing::PrivateTempDir temp;
    bar.Theme(2);  // the lit look (22 x 26 pixels) gives the slot its width
    bar.ImageList(&images);
    bar.AddTopButton("15", "Refresh", 10);
    bar.AddTopButton("16", "Dua\r\nbaris", 1);
    bar.AddTopButton("17", "Tiga", 10);
    EXPECT_EQ(t.TopCount, 3);
    EXPECT_EQ(t.TopCaptions[1], "Dua\r\nbaris");
    const float strip = c.RibbonTop->left();
    EXPECT_EQ((*c.RibbonTop_over)[2].left(), strip + 660);
    EXPECT_EQ((*c.TBMouse)[2].left(), strip + 660);
    EXPECT_EQ((*c.TBMouse)[2].top(), 0);
    EXPECT_EQ((*c.TBMouse)[1].toolTip(), "Dua baris");
    const surface::Element& image = (*c.RibbonTopImage)[0];
    EXPECT_EQ(image.width(), 240);  // picture 10 is 16 x 16 pixels
    EXPECT_EQ(image.top(), (390 - 240) / 2.0f);
    EXPECT_EQ(image.left(), strip + (330 - 240) / 2.0f);
    EXPECT_TRUE(image.visible());
    EXPECT_TRUE((*c.TBMouse)[2].visible());
    EXPECT_FALSE((*c.RibbonTop_over)[2].visible());
    // From the top: the catcher, the picture, the hidden lit look.
    const auto& stacking = bar.surface().stacking();
    const std::size_t n = stacking.size();
    EXPECT_EQ(stacking[n - 1], &(*c.TBMouse)[2]);
    EXPECT_EQ(stacking[n - 2], &(*c.RibbonTopImage)[2]);
    EXPECT_EQ(stacking[n - 3], &(*c.RibbonTop_over)[2]);
    // Later elements are copies of element 0, which carries the theme's lit look.
    EXPECT_EQ((*c.RibbonTop_over)[2].picture(), (*c.RibbonTop_over)[0].picture());
}

TEST_F(RibbonModelTest, TheThirtySecondItemOfAKindFailsBeforeAnythingIsStored) {
    bar.ImageList(&images);
    for (int i = 0; i < 31; ++i) {
        bar.AddTab("t" + std::to_string(i), "x");
        bar.AddCat("c" + std::to_string(i), "t0", "x", false);
        bar.AddTopButton("q" + std::to_string(i), "x", 10);
    }
    for (int i = 0; i < 91; ++i) {
        bar.AddButton("b" + std::to_string(i), "c0", "x", 1);
    }
    EXPECT_EQ(t.TabIDs[30], "t30");
    EXPECT_EQ(t.BtnIDs[90], "b90");
    EXPECT_EQ(errorNumber([&] { bar.AddTab("x", "x"); }), error_number::kSubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { bar.AddCat("x", "t0", "x", true); }),
              error_number::kSubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { bar.AddTopButton("x", "x", 10); }),
              error_number::kSubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { bar.AddButton("x", "c0", "x", 1); }),
              error_number::kSubscriptOutOfRange);
    EXPECT_EQ(t.TabCount, 31);
    EXPECT_EQ(t.CatCount, 31);
    EXPECT_EQ(t.TopCount, 31);
    EXPECT_EQ(t.BtnCount, 91);
    EXPECT_EQ(c.TBMouse->ubound(), 30);
}

TEST_F(RibbonModelTest, WithoutAPictureTheEarlierStepsStayDone) {
    // No image list at all.
    EXPECT_EQ(errorNumber([&] { bar.AddButton("1", "1", "Baru", 1, true, "tip"); }),
              error_number::kObjectNotSet);
    EXPECT_EQ(t.BtnCount, 1);
    EXPECT_EQ(t.BtnIDs[0], "1");
    EXPECT_EQ(t.BtnToolTips[0], "tip");
    EXPECT_EQ(t.BtnPictures[0], nullptr);
    EXPECT_FALSE(t.BtnMore[0]) << "the step after the picture never ran";
    EXPECT_EQ(errorNumber([&] { bar.Icon(8); }), error_number::kObjectNotSet);

    // A list without that picture.
    bar.ImageList(&images);
    bar.AddTopButton("15", "Refresh", 10);
    EXPECT_EQ(errorNumber([&] { bar.AddTopButton("16", "Lain", 19); }),
              error_number::kImageIndexOutOfBounds);
    EXPECT_EQ(t.TopCount, 2);
    EXPECT_EQ(t.TopIDs[1], "16");
    ASSERT_TRUE(c.TBMouse->exists(1));
    EXPECT_EQ((*c.RibbonTop_over)[1].left(), c.RibbonTop->left() + 330);
    EXPECT_FALSE((*c.TBMouse)[1].visible()) << "no mouse catcher";
    EXPECT_FALSE((*c.RibbonTopImage)[1].visible()) << "its picture never shown";

    bar.Icon(8);
    EXPECT_EQ(c.Logo->picture(), images.picture(8));
    EXPECT_EQ(c.Logo->width(), 360);
}

TEST_F(RibbonModelTest, PropertiesPersistOnlyWhatDiffersFromTheDefaults) {
    std::vector<std::string> notices;
    bar.setPropertyChanged([&](const std::string& name) { notices.push_back(name); });
    bar.InitProperties();
    PropertyBag empty;
    bar.WriteProperties(empty);
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(bar.Theme(), 0);

    bar.Caption("Tarvo Translator - [Lite]");
    bar.ShowCustomMenu(true);
    bar.Theme(1);
    EXPECT_EQ(notices, (std::vector<std::string>{"Caption", "ShowCustomMenu", "Theme"}));
    PropertyBag bag;
    bar.WriteProperties(bag);
    EXPECT_EQ(bag.size(), 3u);
    EXPECT_EQ(std::get<std::string>(*bag.read("Caption")), "Tarvo Translator - [Lite]");
    EXPECT_EQ(std::get<bool>(*bag.read("ShowCustomMenu")), true);
    EXPECT_EQ(std::get<std::int32_t>(*bag.read("Theme")), 1);

    // Restoring sets the values and applies nothing: no theme pictures, no theme colours.
    RibbonBar restored(metrics, std::ref(resources));
    std::vector<std::string> restoredNotices;
    restored.setPropertyChanged([&](const std::string& name) { restoredNotices.push_back(name); });
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.Caption(), "Tarvo Translator - [Lite]");
    EXPECT_TRUE(restored.ShowCustomMenu());
    EXPECT_EQ(restored.Theme(), 1);
    EXPECT_EQ(restored.controls().Barra2->picture(), nullptr);
    EXPECT_FALSE(restored.TabForeColor().has_value());
    EXPECT_TRUE(restoredNotices.empty());

    PropertyBag wrong;
    wrong.write("Theme", std::string("biru"));
    EXPECT_EQ(errorNumber([&] { restored.ReadProperties(wrong); }), error_number::kTypeMismatch);
}

TEST_F(RibbonModelTest, WritingShowCustomMenuChangesNothingOnScreen) {
    int changes = 0;
    bar.surface().setChangeListener([&] { ++changes; });
    bar.ShowCustomMenu(true);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(bar.ShowCustomMenu());
}

}  // namespace
}  // namespace tarvo::ribbon
