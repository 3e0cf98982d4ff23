#pragma once

namespace tarvo {

// The resizable parts of the main window, in twips.
struct MainLayout {
    float pictureWidth = 9690;
    float pictureHeight = 4305;
    float sourceWidth = 4605;
    float sourceHeight = 3645;
    float targetLeft = 4920;
    float targetWidth = 4605;
    float targetHeight = 3645;
    float captionLeft = 4920;  // the caption above the translation
};

// Fixed positions that the resize never moves.
inline constexpr float kPictureLeft = 120;
inline constexpr float kPictureTop = 2250;
inline constexpr float kTextTop = 510;
inline constexpr float kSourceLeft = 120;
inline constexpr float kCaptionTop = 150;

struct MainWindowMetrics {
    float innerWidth = 0;
    float innerHeight = 0;
    float ribbonHeight = 0;
    float statusHeight = 0;
    float pictureBorder = 0;  // both edges of the text panel's border together
};

// The window's resize arithmetic. Each step stands alone: one that would give a negative size
// (a window shrunk below the ribbon, say) is skipped and leaves that value as it was, and the
// steps after it go on from the values as they then stand.
MainLayout layoutMainWindow(const MainLayout& current, const MainWindowMetrics& window);

}  // namespace tarvo
