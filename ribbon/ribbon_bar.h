#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ribbon/properties.h"
#include "ribbon/ribbon_host.h"
#include "surface/image_list.h"
#include "surface/surface.h"

namespace tarvo::ribbon {

using surface::Colour;

// The program's own pictures, read by resource type ("BLACK", "BLUE", "SILVER") and
// identifier. `scale` 1 asks for the picture itself, 2 for its version drawn at twice the
// pixel density (which may be missing). Nothing when there is no such resource.
using ResourceReader = std::function<std::optional<std::vector<std::uint8_t>>(
    const std::string& type, int id, int scale)>;

inline constexpr int kTabSlots = 31;
inline constexpr int kCatSlots = 31;
inline constexpr int kTopSlots = 31;
inline constexpr int kBtnSlots = 91;

// The item tables. Only the Add operations and a click on a tab change them; slots from the
// count upwards hold empty text, false and no picture.
struct RibbonTables {
    std::int16_t TopCount = 0;
    std::int16_t BtnCount = 0;
    std::int16_t TabCount = 0;
    std::int16_t CatCount = 0;
    std::string ActiveTab;
    std::array<std::string, kTabSlots> TabIDs;
    std::array<std::string, kTabSlots> TabCaptions;
    std::array<std::string, kCatSlots> CatIDs;
    std::array<std::string, kCatSlots> CatCaptions;
    std::array<std::string, kCatSlots> CatTabs;
    std::array<bool, kCatSlots> CatDlg{};
    std::array<std::string, kTopSlots> TopIDs;
    std::array<std::string, kTopSlots> TopCaptions;
    std::array<std::string, kBtnSlots> BtnIDs;
    std::array<std::string, kBtnSlots> BtnCats;
    std::array<std::string, kBtnSlots> BtnCaptions;
    std::array<surface::PictureRef, kBtnSlots> BtnPictures;
    std::array<std::string, kBtnSlots> BtnToolTips;
    std::array<bool, kBtnSlots> BtnMore{};
    // Title-bar drag.
    bool Dragging = false;
    float DragX = 0;
    std::int16_t DragY = 0;
};

// The constituent controls, named after their piece and state. Single controls are elements;
// repeated pieces are control arrays whose element 0 is the template.
struct RibbonControls {
    surface::ControlArray* ButMouse = nullptr;
    surface::ControlArray* Glip_on = nullptr;
    surface::ControlArray* Glip_off = nullptr;
    surface::ControlArray* Button_left_over = nullptr;
    surface::ControlArray* Button_center_over = nullptr;
    surface::ControlArray* Button_right_over = nullptr;
    surface::ControlArray* Cat_Dlg_over = nullptr;
    surface::ControlArray* Cat_Dlg_on = nullptr;
    surface::ControlArray* Cat_Dlg = nullptr;
    surface::ControlArray* Button_Icon = nullptr;
    surface::ControlArray* Button_Caption = nullptr;
    surface::Element* RibbonTopCustom_over = nullptr;
    surface::Element* RibbonTopCustom = nullptr;
    surface::ControlArray* Button_right = nullptr;
    surface::ControlArray* Button_center = nullptr;
    surface::ControlArray* Button_left = nullptr;
    surface::ControlArray* TBMouse = nullptr;
    surface::ControlArray* RibbonTopImage = nullptr;
    surface::ControlArray* RibbonTop_over = nullptr;
    surface::ControlArray* TabMouse = nullptr;
    surface::ControlArray* Tab_caption = nullptr;
    surface::ControlArray* Tab_right = nullptr;
    surface::ControlArray* Tab_center = nullptr;
    surface::ControlArray* Tab_left = nullptr;
    surface::ControlArray* Tab_left_over = nullptr;
    surface::ControlArray* Tab_center_over = nullptr;
    surface::ControlArray* Tab_right_over = nullptr;
    surface::ControlArray* CatMouse = nullptr;
    surface::ControlArray* Cat_Caption = nullptr;
    surface::ControlArray* Cat_Right_on = nullptr;
    surface::ControlArray* Cat_Center_on = nullptr;
    surface::ControlArray* Cat_Left_on = nullptr;
    surface::ControlArray* Cat_Right_off = nullptr;
    surface::ControlArray* Cat_Left_off = nullptr;
    surface::ControlArray* Cat_Center_off = nullptr;
    surface::Element* ButtonRibbon = nullptr;
    surface::Element* Endon = nullptr;
    surface::Element* Maxon = nullptr;
    surface::Element* Minon = nullptr;
    surface::Element* Endoff = nullptr;
    surface::Element* Maxoff = nullptr;
    surface::Element* Minoff = nullptr;
    surface::Element* Barra = nullptr;
    surface::Element* Titulo = nullptr;
    surface::Element* Titulo2 = nullptr;
    surface::Element* RibbonTopRight = nullptr;
    surface::Element* RibbonTop = nullptr;
    surface::Element* Logo = nullptr;
    surface::Element* ButtonRibbonon = nullptr;
    surface::Element* ButtonRibbonover = nullptr;
    surface::Element* ButtonRibbonoff = nullptr;
    surface::Element* BarraLeft = nullptr;
    surface::Element* BarraRight = nullptr;
    surface::Element* Barra2 = nullptr;
};

// The six events, raised synchronously: identifier first, caption second.
struct RibbonEvents {
    std::function<void()> MainMenuClick;
    std::function<void(const std::string& ID, const std::string& Caption)> MenuClick;
    std::function<void(const std::string& ID, const std::string& Caption)> TabClick;
    std::function<void(const std::string& ID, const std::string& Caption)> CatClick;
    std::function<void(const std::string& ID, const std::string& Caption)> ButtonClick;
    std::function<void()> CustomClick;
};

// The six text colours of a theme, in the order a theme applies them.
struct ThemeColours {
    Colour titulo;
    Colour titulo2;
    Colour catCaption;
    Colour tabFore;
    Colour activeTabFore;
    Colour buttonCaption;
};
// The colours of theme 0, 1 or 2; nothing for any other number.
std::optional<ThemeColours> themeColours(std::int32_t theme);
// "BLACK", "BLUE" or "SILVER"; "BLACK" for any number but 1 and 2.
const char* themeResourceType(std::int32_t theme);

// Keys the ribbon answers while it holds the keyboard focus.
enum class RibbonKey { Left, Right, Up, Down, Tab, BackTab, Home, End, Enter, Space, Escape };

// Where the keyboard focus stands: on the tab of slot `index` (its `TabMouse` element), or on
// the command button whose `ButMouse` element is `index`. `id` is the item's identifier: a
// rebuild numbers the button elements afresh, and an element that now shows another button is
// not the one that had the focus.
struct KeyboardFocus {
    enum class Kind { Tab, Button };
    Kind kind = Kind::Tab;
    int index = 0;
    std::string id;
    bool operator==(const KeyboardFocus&) const = default;
};

// What a key did, and what the host does next.
struct KeyOutcome {
    enum class Action {
        Ignored,  // not a key the ribbon answers where the focus stands
        Moved,    // the focus moved, or stayed
        Leave,    // give the keyboard back to where it came from
        Press,    // give it back, then press `item`, so the command may move the focus itself
    };
    Action action = Action::Ignored;
    KeyboardFocus item;
};

// The ribbon across the top of a borderless window: title bar, window buttons, main-menu
// button, quick-access strip, tabs, groups and buttons, all drawn by the pictures and labels of
// its own surface.
class RibbonBar {
public:
    // The control's height, that of its background, in twips.
    static constexpr float kHeight = 2130;
    // The width of one quick-access button's slot in its strip, in twips.
    static constexpr float kQuickAccessSlot = 330;
    // What a designer shows for the two members that carry a description.
    static constexpr const char* CaptionDescription =
        "Returns/sets the text displayed in an object's title bar or below an object's icon.";
    static constexpr const char* RefreshDescription = "Forces a complete repaint of a object.";

    RibbonBar(const surface::TextMetrics& metrics, ResourceReader resources);
    RibbonBar(const RibbonBar&) = delete;
    RibbonBar& operator=(const RibbonBar&) = delete;
    ~RibbonBar();

    // ---- Public members, in the order the control declares them ----
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& New_Caption);
    void Refresh();
    bool AddTab(const std::string& zID, const std::string& zCaption);
    bool AddCat(const std::string& zID, const std::string& zTab, const std::string& zCaption,
                bool zDlgButton);
    bool AddTopButton(const std::string& zID, const std::string& zCaption, std::int16_t zPicture);
    bool ShowCustomMenu() const { return showCustomMenu_; }
    void ShowCustomMenu(bool New_ShowCustomMenu);
    bool AddButton(const std::string& zID, const std::string& zSubCat, const std::string& zCaption,
                   std::int16_t zPicture, bool zMore = false, const std::string& zToolTip = {});
    std::int32_t Theme() const { return theme_; }
    void Theme(std::int32_t New_Theme);
    void LoadTheme(std::int32_t iTema);
    surface::PictureRef LoadResPicture(std::int32_t ID, const std::string& Format) const;
    void Resize();
    void ImageList(const surface::ImageList* zImageList) { imageList_ = zImageList; }
    void Icon(std::int16_t zPicture);

    // Colours of the tab captions; empty until a theme sets them, read as black.
    std::optional<Colour> TabForeColor() const { return tabForeColor_; }
    std::optional<Colour> ActiveTabForeColor() const { return activeTabForeColor_; }

    // ---- Events ----
    RibbonEvents& events() { return events_; }

    // ---- Keyboard ----
    // The keyboard focus moves onto the current tab, drawn with a focus frame and the item's lit
    // look, as desktop ribbons take the keyboard on Alt or F10.
    void focusTabs();
    // The focus leaves the ribbon: no frame, nothing lit.
    void dropKeyboardFocus();
    const std::optional<KeyboardFocus>& keyboardFocus() const { return keyboardFocus_; }
    // Left and Right move between tabs (showing each) or between the current tab's buttons;
    // Down, Tab, Enter and Space go from a tab to its first button, Up back to the tab; Tab and
    // Shift+Tab walk the tab and its buttons in turn; Enter and Space press a button; Escape
    // leaves.
    KeyOutcome keyDown(RibbonKey key);
    // Presses the item as a click on it would: a button raises ButtonClick, a tab is shown.
    void press(const KeyboardFocus& item);
    // Told after every move of the keyboard focus, and when it leaves.
    void setKeyboardFocusListener(std::function<void()> listener) {
        keyboardFocusListener_ = std::move(listener);
    }

    // ---- Persistence in the host's property store ----
    // A newly placed control: empty caption, no custom menu, theme 0; applies nothing.
    void InitProperties();
    // Sets the four stored values and does nothing else: no theme is applied, nothing laid out.
    void ReadProperties(const PropertyBag& bag);
    // Writes each of the four values that differs from its default.
    void WriteProperties(PropertyBag& bag) const;
    // Told the name of a property that a write changed ("Caption", "ShowCustomMenu", "Theme").
    void setPropertyChanged(std::function<void(const std::string& name)> notice) {
        propertyChanged_ = std::move(notice);
    }

    // ---- The windowing side ----
    surface::Surface& surface() { return surface_; }
    const surface::Surface& surface() const { return surface_; }
    const RibbonControls& controls() const { return controls_; }
    const RibbonTables& tables() const { return tables_; }
    // The window the ribbon stands on; its inner width is the ribbon's width.
    void setHost(RibbonHost* host) { host_ = host; }
    RibbonHost* host() const { return host_; }

    // The narrowest host on which the ribbon shows whole and nothing of it overlaps: the title
    // bar with its whole caption between the quick-access strip and the window buttons, the
    // tab strip, and the groups of every tab, not only the current one (so switching tabs never
    // needs a wider window). Twips, from the last layout and build.
    float neededWidth() const;

    // Every control name, from the top of the drawing order at creation to the bottom.
    static const std::vector<std::string>& controlNames();

private:
    // Lets tests call the private routines whose results nothing on screen shows.
    friend struct RibbonBarProbe;

    void createControls();
    void notify(const std::string& name);
    const surface::ImageList& imageList() const;

    // The frame layout: title bar, window buttons, main-menu button, quick-access strip.
    // Runs at creation, on Refresh and Resize, after a Caption write, when the surface is
    // resized and after the maximise toggle.
    void FrameLayout();
    // The tab strip, and the groups and buttons of the current tab.
    void BuildTabs();
    void BuildCats();
    // Lays out the buttons of group `zCat` from `left` and returns their total width, -30 when
    // the group has none. Wider than the classic 16 bits: a full tab of groups and buttons
    // reaches beyond 32767 twips.
    std::int32_t BuildCatButtons(const std::string& zCat, const std::int32_t& left);
    // What BuildCatButtons would return for group `zCat`, and where the groups of `tab` would
    // end (0 without groups), worked out from the tables without building anything.
    std::int32_t buttonsWidthOf(const std::string& zCat) const;
    float groupsRightOf(const std::string& tab) const;

    // Pointer feedback: which element is lit or held down.
    void connectPointerHandlers();
    void clearTabSet();
    void clearGroupSet();
    void clearButtonSet();
    void clearQuickAccessSet();
    void clearArrow();
    void clearWindowButtonSet();
    void clearMainButtonSet();
    // The sets of lit looks, one per kind of item, in the order a movement walks them.
    enum class LitSet { Tabs, Groups, Buttons, QuickAccess, Arrow, WindowButtons, MainButton };
    struct LitStep {
        LitSet set;
        std::function<void()> light;
    };
    // Walks the lit sets in their order: a set named in `lit` runs its own step there (what the
    // movement over that item shows), every other set is put out. With `guardEachStep` a step
    // that fails is skipped and the walk goes on.
    void relight(std::initializer_list<LitStep> lit, bool guardEachStep = false);
    void tabRule(int i);
    void groupRule(int i);
    void buttonRule(int i);

    // Keyboard focus: the tabs and the current tab's buttons on show, left to right.
    std::vector<int> tabsOnShow() const;
    std::vector<int> buttonsOnShow() const;
    bool onShow(const KeyboardFocus& focus) const;
    std::string idOf(KeyboardFocus::Kind kind, int index) const;
    void moveKeyboardFocus(KeyboardFocus::Kind kind, int index);

    // Clicks and window actions.
    void selectTab(int i);
    void highlightGroup(int i);
    void minimise();
    void maximiseOrRestore();
    void closeHost();
    void barraPress(const surface::PointerEvent& event);
    void barraMove(const surface::PointerEvent& event);
    RibbonHost& requireHost() const;

    surface::Surface surface_;
    ResourceReader resources_;
    RibbonHost* host_ = nullptr;
    RibbonControls controls_;
    RibbonTables tables_;
    std::string caption_;
    bool showCustomMenu_ = false;
    std::int32_t theme_ = 0;
    const surface::ImageList* imageList_ = nullptr;
    std::optional<Colour> tabForeColor_;
    std::optional<Colour> activeTabForeColor_;
    RibbonEvents events_;
    std::function<void(const std::string&)> propertyChanged_;
    std::optional<KeyboardFocus> keyboardFocus_;
    std::function<void()> keyboardFocusListener_;
};

// Replaces every carriage return + line feed pair by one space; lone ones stay.
std::string replaceLineBreaks(const std::string& text);

}  // namespace tarvo::ribbon
