#include "app/ribbon_setup.h"

#include <exception>

#include "app/command_keys.h"
#include "app/ribbon_commands.h"

namespace tarvo {

const RibbonSetup& mainRibbonSetup() {
    static const RibbonSetup setup{
        .theme = 2,
        .icon = 8,
        .caption = "Tarvo Translator - [Lite]",
        .showCustomMenu = false,
        .topButtons = {{std::string(kRefreshMenu), "Refresh", 10}},
        .tabs = {{"1", "Beranda"}, {"3", "Tentang"}, {std::string(kLearnTab), "Belajar"}},
        // The learner's groups carry no launcher: there is nothing further to set in them.
        .groups = {{"1", "1", "Standar", true},
                   {"2", "1", "Proses", true},
                   {"3", "1", "", true},
                   {"31", "3", "", true},
                   {"32", "3", "", true},
                   {std::string(kWordsGroup), std::string(kLearnTab), "Kata", false},
                   {std::string(kTextSizeGroup), std::string(kLearnTab), "Tulisan", false},
                   {std::string(kHelpGroup), std::string(kLearnTab), "Bantuan", false}},
        // Every tool tip of a command names its key.
        .buttons = {{std::string(kNewButton), "1", "Baru", 1, false,
                     toolTipWithKey("Buat dokumen baru", Command::New)},
                    {std::string(kSaveButton), "1", "Simpan", 2, false,
                     toolTipWithKey("Simpan dokumen", Command::Save)},
                    {std::string(kOpenButton), "1", "Buka", 3, false,
                     toolTipWithKey("Buka dokumen", Command::Open)},
                    {std::string(kTranslateButton), "2", "Terjemahkan\r\n[F5]", 4, false,
                     toolTipWithKey("Terjemahkan", Command::Translate)},
                    {std::string(kSwapButton), "2", "Tukar Bahasa", 5, false,
                     toolTipWithKey("Tukar Bahasa", Command::Swap)},
                    {"6", "3", "visit lampung", 17, false, "visit lampung"},
                    {"31", "31", "Upgrade", 18, false, "Upgrade"},
                    {std::string(kAboutButton), "32", "Tentang Kami", 6, false,
                     toolTipWithKey("Tentang Kami", Command::About)},
                    {std::string(kHistoryButton), std::string(kWordsGroup), "Riwayat", 19, false,
                     toolTipWithKey("Riwayat terjemahan", Command::History)},
                    {std::string(kWordDatabaseButton), std::string(kWordsGroup), "Kata Saya", 20,
                     false, toolTipWithKey("Kata saya: database kata", Command::WordDatabase)},
                    {std::string(kLargerTextButton), std::string(kTextSizeGroup), "Perbesar", 21,
                     false, toolTipWithKey("Perbesar tulisan", Command::LargerText)},
                    {std::string(kSmallerTextButton), std::string(kTextSizeGroup), "Perkecil", 22,
                     false, toolTipWithKey("Perkecil tulisan", Command::SmallerText)},
                    {std::string(kSettingsButton), std::string(kHelpGroup), "Pengaturan", 23, false,
                     toolTipWithKey("Pengaturan", Command::Settings)},
                    {std::string(kKeyListButton), std::string(kHelpGroup), "Daftar Tombol", 24,
                     false, toolTipWithKey("Daftar tombol", Command::KeyList)}},
    };
    return setup;
}

void configureRibbon(RibbonTarget& ribbon, const RibbonSetup& setup,
                     const std::function<void(const std::exception& error)>& onError) {
    auto step = [&](auto&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            if (onError) {
                onError(error);
            }
        }
    };
    step([&] { ribbon.setTheme(setup.theme); });
    step([&] { ribbon.attachImageList(); });
    step([&] { ribbon.setIcon(setup.icon); });
    step([&] { ribbon.setCaption(setup.caption); });
    step([&] { ribbon.setShowCustomMenu(setup.showCustomMenu); });
    for (const auto& item : setup.topButtons) {
        step([&] { ribbon.addTopButton(item); });
    }
    for (const auto& item : setup.tabs) {
        step([&] { ribbon.addTab(item); });
    }
    for (const auto& item : setup.groups) {
        step([&] { ribbon.addCat(item); });
    }
    for (const auto& item : setup.buttons) {
        step([&] { ribbon.addButton(item); });
    }
    step([&] { ribbon.refresh(); });
}

}  // namespace tarvo
