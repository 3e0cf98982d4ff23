// The ribbon from the keyboard: where the focus stands after each key, what it shows, and what
// a press raises.

#include <string>
#include <vector>

#include "ribbon/accessible_items.h"
#include "ribbon_behaviour_fixture.h"

namespace tarvo::ribbon {
namespace {

using Kind = KeyboardFocus::Kind;
using Action = KeyOutcome::Action;

class KeyboardTest : public testing::RibbonTest {
protected:
    KeyboardTest() {
        bar.Caption("Tarvo Translator - [Lite]");
        bar.AddTab("1", "Beranda");
        bar.AddTab("3", "Tentang");
        bar.AddTab("4", "Belajar");
        bar.AddCat("1", "1", "Standar", true);
        bar.AddCat("2", "1", "Proses", true);
        bar.AddCat("32", "3", "", true);
        bar.AddCat("41", "4", "Kata", false);
        bar.AddButton("1", "1", "Baru", 1);
        bar.AddButton("2", "1", "Simpan", 2);
        bar.AddButton("4", "2", "Terjemahkan\r\n[F5]", 4);
        bar.AddButton("32", "32", "Tentang Kami", 6);
        bar.AddButton("41", "41", "Riwayat", 5);
        bar.AddButton("42", "41", "Kata Saya", 3);
        bar.Refresh();
        bar.setKeyboardFocusListener([this] { ++focusMoves; });
    }

    // What the focus stands on, as a reader would name it: the tab's or the button's caption.
    std::string focused() const {
        const std::optional<KeyboardFocus>& focus = bar.keyboardFocus();
        if (!focus) {
            return "(none)";
        }
        if (focus->kind == Kind::Tab) {
            return "tab " + (*c.Tab_caption)[focus->index].caption();
        }
        return "button " + (*c.Button_Caption)[focus->index].caption();
    }

    // Presses the keys one after the other and names the focus after each.
    std::vector<std::string> walk(std::initializer_list<RibbonKey> keys) {
        std::vector<std::string> seen;
        for (RibbonKey key : keys) {
            bar.keyDown(key);
            seen.push_back(focused());
        }
        return seen;
    }

    int focusMoves = 0;
};

TEST_F(KeyboardTest, WithoutTheFocusNoKeyDoesAnything) {
    EXPECT_EQ(bar.keyDown(RibbonKey::Right).action, Action::Ignored);
    EXPECT_EQ(bar.keyDown(RibbonKey::Enter).action, Action::Ignored);
    EXPECT_FALSE(bar.surface().focusFrame().has_value());
    EXPECT_EQ(t.ActiveTab, "1");
    EXPECT_TRUE(events.empty());
}

TEST_F(KeyboardTest, TheFocusComesToTheCurrentTabFramedAndGoesWithoutATrace) {
    bar.focusTabs();
    EXPECT_EQ(focused(), "tab Beranda");
    ASSERT_TRUE(bar.surface().focusFrame().has_value());
    const surface::Rect frame = *bar.surface().focusFrame();
    EXPECT_EQ(frame.left, at(c.TabMouse, 0).left());
    EXPECT_EQ(frame.width, at(c.TabMouse, 0).width());
    EXPECT_EQ(focusMoves, 1);

    bar.keyDown(RibbonKey::Down);
    EXPECT_TRUE(at(c.Button_left, 1).visible()) << "the focused button is lit as under the pointer";
    bar.dropKeyboardFocus();
    EXPECT_EQ(focused(), "(none)");
    EXPECT_FALSE(bar.surface().focusFrame().has_value());
    EXPECT_FALSE(at(c.Button_left, 1).visible());
    EXPECT_EQ(focusMoves, 3);
}

// Each row: the keys pressed from the current tab, and where the focus stands after each.
TEST_F(KeyboardTest, KeysMoveBetweenTabsAndButtons) {
    const struct {
        const char* what;
        std::vector<RibbonKey> keys;
        std::vector<std::string> seen;
    } rows[] = {
        {"arrows go round the tabs",
         {RibbonKey::Right, RibbonKey::Right, RibbonKey::Right, RibbonKey::Left},
         {"tab Tentang", "tab Belajar", "tab Beranda", "tab Belajar"}},
        {"Home and End", {RibbonKey::End, RibbonKey::Home}, {"tab Belajar", "tab Beranda"}},
        {"Down enters the buttons, arrows go round them, Up goes back",
         {RibbonKey::Down, RibbonKey::Right, RibbonKey::Right, RibbonKey::Right, RibbonKey::Left,
          RibbonKey::Up},
         {"button Baru", "button Simpan", "button Terjemahkan\r\n[F5]", "button Baru",
          "button Terjemahkan\r\n[F5]", "tab Beranda"}},
        {"Tab walks the tab and its buttons in one round",
         {RibbonKey::Tab, RibbonKey::Tab, RibbonKey::Tab, RibbonKey::Tab, RibbonKey::BackTab},
         {"button Baru", "button Simpan", "button Terjemahkan\r\n[F5]", "tab Beranda",
          "button Terjemahkan\r\n[F5]"}},
        {"Enter and Space on a tab go to its first button",
         {RibbonKey::Enter, RibbonKey::Up, RibbonKey::Space},
         {"button Baru", "tab Beranda", "button Baru"}},
        {"a tab reached by the arrows shows its own buttons",
         {RibbonKey::Left, RibbonKey::Down, RibbonKey::Right, RibbonKey::Right},
         {"tab Belajar", "button Riwayat", "button Kata Saya", "button Riwayat"}},
        {"Up on a tab and Down on a button stay",
         {RibbonKey::Up, RibbonKey::Down, RibbonKey::Down},
         {"tab Beranda", "button Baru", "button Baru"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        bar.focusTabs();
        std::vector<std::string> seen;
        for (RibbonKey key : row.keys) {
            EXPECT_EQ(bar.keyDown(key).action, Action::Moved);
            seen.push_back(focused());
        }
        EXPECT_EQ(seen, row.seen);
        // Back to the start for the next row.
        bar.dropKeyboardFocus();
        clickOn(at(c.TabMouse, 0));
    }
}

TEST_F(KeyboardTest, ATabReachedIsShownAsAClickWouldShowIt) {
    bar.focusTabs();
    events.clear();
    bar.keyDown(RibbonKey::Right);
    EXPECT_EQ(t.ActiveTab, "3");
    EXPECT_TRUE(at(c.Tab_center, 1).visible());
    EXPECT_FALSE(at(c.Tab_center, 0).visible());
    EXPECT_EQ(events, (std::vector<std::string>{"TabClick(3,Tentang)"}));
    EXPECT_EQ(bar.surface().focusFrame()->left, at(c.TabMouse, 1).left());
}

TEST_F(KeyboardTest, EnterAndSpaceAskTheHostToPressTheButtonAndEscapeToLeave) {
    bar.focusTabs();
    EXPECT_EQ(bar.keyDown(RibbonKey::Escape).action, Action::Leave);
    bar.keyDown(RibbonKey::Down);
    bar.keyDown(RibbonKey::Right);
    EXPECT_EQ(bar.keyDown(RibbonKey::Escape).action, Action::Leave);
    for (RibbonKey key : {RibbonKey::Enter, RibbonKey::Space}) {
        events.clear();
        const KeyOutcome outcome = bar.keyDown(key);
        ASSERT_EQ(outcome.action, Action::Press);
        EXPECT_TRUE(events.empty()) << "the host presses once it has given the keyboard back";
        bar.dropKeyboardFocus();
        bar.press(outcome.item);
        EXPECT_EQ(events, (std::vector<std::string>{"ButtonClick(2,Simpan)"}));
        bar.focusTabs();
        bar.keyDown(RibbonKey::Down);
        bar.keyDown(RibbonKey::Right);
    }
}

TEST_F(KeyboardTest, AButtonGoneInARebuildSendsTheFocusBackToTheTab) {
    bar.focusTabs();
    bar.keyDown(RibbonKey::End);
    bar.keyDown(RibbonKey::Down);
    bar.keyDown(RibbonKey::Right);
    ASSERT_EQ(focused(), "button Kata Saya");
    const KeyboardFocus kataSaya = *bar.keyboardFocus();
    clickOn(at(c.TabMouse, 0));  // the pointer shows another tab meanwhile
    events.clear();
    bar.press(kataSaya);
    EXPECT_TRUE(events.empty()) << "the element now shows another button, which is not pressed";
    bar.keyDown(RibbonKey::Right);
    EXPECT_EQ(focused(), "tab Tentang") << "the focus went back to the tab shown, then on";
}

TEST_F(KeyboardTest, AssistiveTechnologyFindsTheFocusedItem) {
    bar.focusTabs();
    bar.keyDown(RibbonKey::Down);
    std::vector<std::string> focusedNames;
    for (const AccessibleItem& item : accessibleItems(bar)) {
        if (item.focused) {
            focusedNames.push_back(item.name);
        }
    }
    EXPECT_EQ(focusedNames, (std::vector<std::string>{"Baru"}));
}

}  // namespace
}  // namespace tarvo::ribbon
