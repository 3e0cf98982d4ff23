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
inline constexpr float kStatusBarHeight = 375;
// The captions above the text areas: the source's stands still, the translation's follows its
// text area.
inline constexpr float kSourceCaptionLeft = 150;
inline constexpr float kSourceCaptionWidth = 945;
inline constexpr float kTargetCaptionWidth = 2625;
inline constexpr float kCaptionHeight = 345;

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

// What the smallest window must hold, in twips.
struct MainWindowNeeds {
    float ribbonWidth = 0;  // the ribbon's own narrowest width
    float ribbonHeight = 0;
    float statusHeight = 0;
    float statusWidth = 0;  // the status panels that always stay whole
    float pictureBorder = 0;
    float textHeight = 0;  // a text area as high as the lines it must show
};

struct WindowSize {
    float width = 0;
    float height = 0;
};

// The smallest inner size at which, by the resize arithmetic above, nothing in the window
// overlaps or is cut: the ribbon whole, both captions whole inside the panel and clear of each
// other, each text area as high as textHeight, and the status panels that must stay whole.
WindowSize minimumMainWindow(const MainWindowNeeds& needs);

}  // namespace tarvo
