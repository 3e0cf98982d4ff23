#include "ribbon/ribbon_bar.h"

namespace tarvo::ribbon {

// The frame layout and the two builds are where the title bar, the tab strip and the groups
// are placed. Until they are written the ribbon shows its pieces where they were created, and
// these run as the points in the ribbon's life where placement belongs: creation, Refresh,
// Resize, a Caption write and a resize of the surface.
void RibbonBar::FrameLayout() {}
void RibbonBar::BuildTabs() {}
void RibbonBar::BuildCats() {}

}  // namespace tarvo::ribbon
