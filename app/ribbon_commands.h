#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tarvo {

// The commands the ribbon reaches.
enum class Command {
    New,
    Save,
    Open,
    Translate,
    Swap,
    About,
    Donation,
    RefreshRibbon,
    ResetFont,
    // Translates the source as it stands the other way: what the direction hint offers.
    TranslateOtherWay,
};

// The ribbon's six events.
enum class RibbonEvent { ButtonClick, MenuClick, MainMenuClick, CatClick, TabClick, CustomClick };

// Identifiers of the ribbon items that run a command. The set-up gives them to the ribbon and the
// routes below map them back, so an item cannot be renumbered in one place only.
inline constexpr std::string_view kNewButton = "1";
inline constexpr std::string_view kSaveButton = "2";
inline constexpr std::string_view kOpenButton = "3";
inline constexpr std::string_view kTranslateButton = "4";
inline constexpr std::string_view kSwapButton = "5";
inline constexpr std::string_view kAboutButton = "32";
inline constexpr std::string_view kRefreshMenu = "15";
// No group bears this identifier: the launchers of the configured groups change nothing, yet a
// group added as "4" resets the source font.
inline constexpr std::string_view kFontResetGroup = "4";

struct RibbonRoute {
    RibbonEvent event;
    std::string_view id;  // compared exactly; empty for the main-menu button, which has none
    Command command;
};

// Every ribbon event that runs a command. An event and identifier not listed do nothing: the
// buttons "visit lampung" and "Upgrade", the group launchers, tabs and the custom menu.
inline constexpr std::array<RibbonRoute, 9> kRibbonRoutes = {{
    {RibbonEvent::ButtonClick, kNewButton, Command::New},
    {RibbonEvent::ButtonClick, kSaveButton, Command::Save},
    {RibbonEvent::ButtonClick, kOpenButton, Command::Open},
    {RibbonEvent::ButtonClick, kTranslateButton, Command::Translate},
    {RibbonEvent::ButtonClick, kSwapButton, Command::Swap},
    {RibbonEvent::ButtonClick, kAboutButton, Command::About},
    {RibbonEvent::MenuClick, kRefreshMenu, Command::RefreshRibbon},
    {RibbonEvent::MainMenuClick, {}, Command::Donation},
    {RibbonEvent::CatClick, kFontResetGroup, Command::ResetFont},
}};

// The command that `event` on the item `id` runs, if any.
constexpr std::optional<Command> ribbonCommand(RibbonEvent event, std::string_view id) {
    for (const RibbonRoute& route : kRibbonRoutes) {
        if (route.event == event && route.id == id) {
            return route.command;
        }
    }
    return std::nullopt;
}

}  // namespace tarvo
