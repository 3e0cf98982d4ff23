#pragma once

#include <filesystem>
#include <optional>
#include <span>

namespace tarvo {

// How the main window looks for one user, kept in the user's settings file under [Tampilan].

// The text size of both text areas, in percent of their designed size. Only these levels are
// offered, so the text never becomes too small to read or too large for a line to show.
inline constexpr int kDesignedZoom = 100;
std::span<const int> zoomLevels();

// The level `steps` levels above (or below, when negative) the level nearest `percent`, stopping
// at the smallest and the largest.
int zoomStep(int percent, int steps);

// The remembered size: "Perbesaran" in percent. Missing, unreadable or not a number gives the
// designed size; a number between the levels gives the nearest level.
int rememberedZoom(const std::filesystem::path& settingsFile);
// Returns false when the settings cannot hold it; the size then lasts for this run only.
bool rememberZoom(const std::filesystem::path& settingsFile, int percent);

// The ribbon's theme as the ribbon numbers it: 0 black, 1 blue, 2 silver.
inline constexpr int kBlackTheme = 0;
inline constexpr int kBlueTheme = 1;
inline constexpr int kSilverTheme = 2;

// "Tema": black or hitam, blue or biru, silver or perak (letter case and blanks around it do not
// matter). Anything else, or no file, keeps the designed silver.
int ribbonTheme(const std::filesystem::path& settingsFile);
// The theme "Tema" names, or nothing when it names none: the window then follows the desktop,
// black on a dark palette and the designed silver on a light one.
std::optional<int> chosenRibbonTheme(const std::filesystem::path& settingsFile);
int ribbonThemeFor(const std::filesystem::path& settingsFile, bool darkPalette);

}  // namespace tarvo
