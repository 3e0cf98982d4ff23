#include "app/ribbon_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_keys.h"
#include "app/ribbon_commands.h"

namespace tarvo {
namespace {

// Writes each operation as one line, in the order the ribbon receives them.
class RecordingRibbon : public RibbonTarget {
public:
    std::vector<std::string> calls;
    bool themeFails = false;

    void setTheme(int theme) override {
        calls.push_back("Theme " + std::to_string(theme));
        if (themeFails) {
            throw std::runtime_error("picture 117 of theme SILVER is damaged");
        }
    }
    void attachImageList() override { calls.push_back("ImageList"); }
    void setIcon(int picture) override { calls.push_back("Icon " + std::to_string(picture)); }
    void setCaption(const std::string& caption) override { calls.push_back("Caption " + caption); }
    void setShowCustomMenu(bool show) override {
        calls.push_back(std::string("ShowCustomMenu ") + (show ? "True" : "False"));
    }
    void addTopButton(const RibbonTopButtonItem& b) override {
        calls.push_back("AddTopButton " + b.id + "|" + b.caption + "|" + std::to_string(b.picture));
    }
    void addTab(const RibbonTabItem& t) override {
        calls.push_back("AddTab " + t.id + "|" + t.caption);
    }
    void addCat(const RibbonGroupItem& g) override {
        calls.push_back("AddCat " + g.id + "|" + g.tab + "|" + g.caption + "|" +
                        (g.dialogButton ? "True" : "False"));
    }
    void addButton(const RibbonButtonItem& b) override {
        calls.push_back("AddButton " + b.id + "|" + b.group + "|" + b.caption + "|" +
                        std::to_string(b.picture) + "|" + (b.more ? "True" : "False") + "|" +
                        b.toolTip);
    }
    void refresh() override { calls.push_back("Refresh"); }
};

// The designed configuration, every command's tool tip naming its key, and the learner's tab
// after the designed two.
const std::vector<std::string> kExpectedCalls = {
    "Theme 2",
    "ImageList",
    "Icon 8",
    "Caption Tarvo Translator - [Lite]",
    "ShowCustomMenu False",
    "AddTopButton 15|Refresh|10",
    "AddTab 1|Beranda",
    "AddTab 3|Tentang",
    "AddTab 4|Belajar",
    "AddCat 1|1|Standar|True",
    "AddCat 2|1|Proses|True",
    "AddCat 3|1||True",
    "AddCat 31|3||True",
    "AddCat 32|3||True",
    "AddCat 41|4|Kata|False",
    "AddCat 42|4|Tulisan|False",
    "AddCat 43|4|Bantuan|False",
    "AddButton 1|1|Baru|1|False|Buat dokumen baru / tekan tombol Ctrl+N",
    "AddButton 2|1|Simpan|2|False|Simpan dokumen / tekan tombol Ctrl+S",
    "AddButton 3|1|Buka|3|False|Buka dokumen / tekan tombol Ctrl+O",
    "AddButton 4|2|Terjemahkan\r\n[F5]|4|False|Terjemahkan / tekan tombol F5",
    "AddButton 5|2|Tukar Bahasa|5|False|Tukar Bahasa / tekan tombol Ctrl+T",
    "AddButton 6|3|visit lampung|17|False|visit lampung",
    "AddButton 31|31|Upgrade|18|False|Upgrade",
    "AddButton 32|32|Tentang Kami|6|False|Tentang Kami / tekan tombol F1",
    "AddButton 41|41|Riwayat|19|False|Riwayat terjemahan / tekan tombol Ctrl+H",
    "AddButton 42|41|Kata Saya|20|False|Kata saya: database kata / tekan tombol Ctrl+D",
    "AddButton 43|42|Perbesar|21|False|Perbesar tulisan / tekan tombol Ctrl+=",
    "AddButton 44|42|Perkecil|22|False|Perkecil tulisan / tekan tombol Ctrl+-",
    "AddButton 45|43|Pengaturan|23|False|Pengaturan / tekan tombol Ctrl+,",
    "AddButton 46|43|Daftar Tombol|24|False|Daftar tombol / tekan tombol Ctrl+/",
    "Refresh",
};

TEST(RibbonSetup, FillsTheRibbonInItsFixedOrder) {
    RecordingRibbon ribbon;
    std::vector<std::string> errors;
    configureRibbon(ribbon, mainRibbonSetup(),
                    [&](const std::exception& e) { errors.push_back(e.what()); });
    EXPECT_EQ(ribbon.calls, kExpectedCalls);
    EXPECT_TRUE(errors.empty());
}

TEST(RibbonSetup, ADamagedThemeIsReportedAndTheRestStillLoads) {
    RecordingRibbon ribbon;
    ribbon.themeFails = true;
    std::vector<std::string> errors;
    configureRibbon(ribbon, mainRibbonSetup(),
                    [&](const std::exception& e) { errors.push_back(e.what()); });
    EXPECT_EQ(ribbon.calls, kExpectedCalls);
    EXPECT_EQ(errors, (std::vector<std::string>{"picture 117 of theme SILVER is damaged"}));
}

// Every command reached by a button or the quick-access strip stands on the ribbon; the font reset
// answers a group identifier that no configured group bears, so no launcher resets the font.
TEST(RibbonSetup, RoutedItemsAreTheConfiguredOnes) {
    const RibbonSetup& setup = mainRibbonSetup();
    auto has = [](const auto& items, std::string_view id) {
        return std::any_of(items.begin(), items.end(),
                           [id](const auto& item) { return item.id == id; });
    };
    for (const RibbonRoute& route : kRibbonRoutes) {
        SCOPED_TRACE(std::string(route.id));
        switch (route.event) {
            case RibbonEvent::ButtonClick:
                EXPECT_TRUE(has(setup.buttons, route.id));
                break;
            case RibbonEvent::MenuClick:
                EXPECT_TRUE(has(setup.topButtons, route.id));
                break;
            case RibbonEvent::CatClick:
                EXPECT_FALSE(has(setup.groups, route.id));
                break;
            case RibbonEvent::MainMenuClick:
                EXPECT_TRUE(route.id.empty());
                break;
            case RibbonEvent::TabClick:
            case RibbonEvent::CustomClick:
                ADD_FAILURE() << "tabs and the custom menu run no command";
                break;
        }
    }
}

// A button that runs a command with a key names that key in its tool tip, and no two commands
// share a key.
TEST(RibbonSetup, EveryCommandButtonsToolTipNamesItsKey) {
    const RibbonSetup& setup = mainRibbonSetup();
    int named = 0;
    for (const RibbonButtonItem& button : setup.buttons) {
        SCOPED_TRACE(button.id);
        const std::optional<Command> command = ribbonCommand(RibbonEvent::ButtonClick, button.id);
        if (!command) {
            continue;
        }
        const std::optional<std::string_view> key = keyOf(*command);
        ASSERT_TRUE(key.has_value()) << "a command on the ribbon without a key";
        EXPECT_TRUE(button.toolTip.ends_with(" / tekan tombol " + std::string(*key)))
            << button.toolTip;
        ++named;
    }
    EXPECT_EQ(named, 12);
    std::set<std::string_view> keys;
    for (const CommandKey& key : kCommandKeys) {
        EXPECT_TRUE(keys.insert(key.keys).second) << key.keys;
    }
    for (const OtherKey& key : kOtherKeys) {
        EXPECT_TRUE(keys.insert(key.keys).second) << key.keys;
    }
}

// The key list shows every key once, commands first, in Indonesian words of its own.
TEST(RibbonSetup, TheKeyListNamesEveryKeyOnce) {
    const std::vector<KeyListLine> lines = keyList();
    ASSERT_EQ(lines.size(), kCommandKeys.size() + kOtherKeys.size());
    EXPECT_EQ(lines.front().keys, "F5");
    EXPECT_EQ(lines.front().meaning, "Terjemahkan teks asli");
    for (const KeyListLine& line : lines) {
        EXPECT_FALSE(line.meaning.empty()) << line.keys;
    }
    const auto has = [&lines](std::string_view keys) {
        return std::any_of(lines.begin(), lines.end(),
                           [keys](const KeyListLine& line) { return line.keys == keys; });
    };
    for (std::string_view keys : {"Ctrl+H", "Ctrl+D", "Ctrl+=", "Ctrl+-", "Ctrl+,", "Alt, F10"}) {
        EXPECT_TRUE(has(keys)) << keys;
    }
}

}  // namespace
}  // namespace tarvo
