#include "app/main_layout.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(MainLayout, FollowsTheWindowSize) {
    // The designed window: 9930 by 7020 twips, ribbon 2130, status bar 375, a 60-twip border.
    const MainLayout l = layoutMainWindow({}, {9930, 7020, 2130, 375, 60});
    EXPECT_FLOAT_EQ(l.pictureWidth, 9680);
    EXPECT_FLOAT_EQ(l.pictureHeight, 4265);
    EXPECT_FLOAT_EQ(l.sourceHeight, 3615);
    EXPECT_FLOAT_EQ(l.targetHeight, 3615);
    EXPECT_FLOAT_EQ(l.sourceWidth, 4610);
    EXPECT_FLOAT_EQ(l.targetWidth, 4610);
    EXPECT_FLOAT_EQ(l.targetLeft, 4860);
    EXPECT_FLOAT_EQ(l.captionLeft, 4860);

    const MainLayout wide = layoutMainWindow(l, {19200, 10800, 2130, 375, 60});
    EXPECT_FLOAT_EQ(wide.pictureWidth, 18950);
    EXPECT_FLOAT_EQ(wide.pictureHeight, 8045);
    EXPECT_FLOAT_EQ(wide.sourceWidth, 9245);
    EXPECT_FLOAT_EQ(wide.targetLeft, 9495);
}

TEST(MainLayout, StepsThatWouldGoNegativeAreSkipped) {
    const MainLayout before = layoutMainWindow({}, {9930, 7020, 2130, 375, 60});
    // A minimised window: nothing left below the ribbon.
    const MainLayout small = layoutMainWindow(before, {600, 1200, 2130, 375, 60});
    EXPECT_FLOAT_EQ(small.pictureWidth, 350);
    EXPECT_FLOAT_EQ(small.pictureHeight, before.pictureHeight);  // skipped
    EXPECT_FLOAT_EQ(small.sourceHeight, before.sourceHeight);    // from the old height
    EXPECT_FLOAT_EQ(small.sourceWidth, before.sourceWidth);      // (350-60)/2-200 < 0: skipped
    EXPECT_FLOAT_EQ(small.targetLeft, before.sourceWidth + 250);

    const MainLayout restored = layoutMainWindow(small, {9930, 7020, 2130, 375, 60});
    EXPECT_FLOAT_EQ(restored.pictureWidth, before.pictureWidth);
    EXPECT_FLOAT_EQ(restored.sourceWidth, before.sourceWidth);
    EXPECT_FLOAT_EQ(restored.pictureHeight, before.pictureHeight);
}

}  // namespace
}  // namespace tarvo
