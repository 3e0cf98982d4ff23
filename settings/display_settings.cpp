#include "settings/display_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/file_io.h"
#include "core/utf8_path.h"
#include "settings/ini.h"

namespace tarvo {
namespace {

constexpr const char* kSection = "Tampilan";
constexpr const char* kZoomKey = "Perbesaran";
constexpr const char* kThemeKey = "Tema";

constexpr std::array kZoomLevels = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

std::size_t nearestLevel(int percent) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < kZoomLevels.size(); ++i) {
        if (std::abs(kZoomLevels[i] - percent) < std::abs(kZoomLevels[nearest] - percent)) {
            nearest = i;
        }
    }
    return nearest;
}

std::string readSetting(const std::filesystem::path& settingsFile, const char* key) {
    if (settingsFile.empty()) {
        return {};
    }
    try {
        return ReadINI(utf8FromPath(settingsFile), kSection, key);
    } catch (const FileError&) {
        return {};
    }
}

std::string trimmedLower(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace

std::span<const int> zoomLevels() {
    return kZoomLevels;
}

int zoomStep(int percent, int steps) {
    const auto last = static_cast<long>(kZoomLevels.size()) - 1;
    const long index = std::clamp(static_cast<long>(nearestLevel(percent)) + steps, 0L, last);
    return kZoomLevels[std::size_t(index)];
}

int rememberedZoom(const std::filesystem::path& settingsFile) {
    const std::string value = trimmedLower(readSetting(settingsFile, kZoomKey));
    int percent = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
        percent <= 0) {
        return kDesignedZoom;
    }
    return zoomStep(percent, 0);
}

bool rememberZoom(const std::filesystem::path& settingsFile, int percent) {
    if (settingsFile.empty()) {
        return false;
    }
    try {
        WriteINI(utf8FromPath(settingsFile), kSection, kZoomKey, std::to_string(percent));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::optional<int> chosenRibbonTheme(const std::filesystem::path& settingsFile) {
    const std::string value = trimmedLower(readSetting(settingsFile, kThemeKey));
    if (value == "black" || value == "hitam") {
        return kBlackTheme;
    }
    if (value == "blue" || value == "biru") {
        return kBlueTheme;
    }
    if (value == "silver" || value == "perak") {
        return kSilverTheme;
    }
    return std::nullopt;
}

int ribbonTheme(const std::filesystem::path& settingsFile) {
    return chosenRibbonTheme(settingsFile).value_or(kSilverTheme);
}

int ribbonThemeFor(const std::filesystem::path& settingsFile, bool darkPalette) {
    return chosenRibbonTheme(settingsFile).value_or(darkPalette ? kBlackTheme : kSilverTheme);
}

}  // namespace tarvo
