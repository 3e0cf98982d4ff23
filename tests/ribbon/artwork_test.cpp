#include "resources/artwork/artwork.h"

#include <gtest/gtest.h>

#include "ribbon/ribbon_bar.h"
#include "ribbon_fixture.h"

namespace tarvo::ribbon {
namespace {

using testing::kPictureSizes;
using testing::needsTransparency;

TEST(Artwork, EveryThemeCarriesEveryPictureAtItsSizeWithTransparencyWhereRequired) {
    for (const std::string type : {"BLACK", "BLUE", "SILVER"}) {
        for (const testing::PictureSize& size : kPictureSizes) {
            SCOPED_TRACE(type + " " + std::to_string(size.id));
            auto bytes = artwork::readResource(type, size.id, 1);
            ASSERT_TRUE(bytes.has_value());
            ASSERT_GE(bytes->size(), 6u);
            EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 6), "GIF89a");
            auto picture = surface::decodeGif(*bytes);
            EXPECT_EQ(picture->width(), size.width);
            EXPECT_EQ(picture->height(), size.height);
            EXPECT_EQ(picture->hasTransparency(), needsTransparency(type, size.id));
            // The dense version: twice the pixels, transparent in the same places.
            auto detail = surface::decodeGif(*artwork::readResource(type, size.id, 2));
            EXPECT_EQ(detail->width(), 2 * size.width);
            EXPECT_EQ(detail->height(), 2 * size.height);
            EXPECT_EQ(detail->hasTransparency(), picture->hasTransparency());
        }
        EXPECT_FALSE(artwork::readResource(type, 100, 1).has_value());
        EXPECT_FALSE(artwork::readResource(type, 141, 1).has_value());
    }
    EXPECT_FALSE(artwork::readResource("GREEN", 101, 1).has_value());
    EXPECT_FALSE(artwork::readResource("IMAGELIST", 1, 1).has_value());
    EXPECT_TRUE(artwork::readResource("silver", 101, 1).has_value()) << "names ignore case";
}

TEST(Artwork, ThemesDifferFromOneAnother) {
    // The background of each theme is its own colour.
    std::set<std::uint32_t> bodies;
    for (const char* type : {"BLACK", "BLUE", "SILVER"}) {
        auto picture = surface::decodeGif(*artwork::readResource(type, 101, 1));
        bodies.insert(picture->pixel(5, 10));   // title band
        bodies.insert(picture->pixel(5, 100));  // body
    }
    EXPECT_EQ(bodies.size(), 6u);
}

// The designed eighteen, then the six of the learner's tab.
TEST(Artwork, TheImageListHoldsItsPicturesInTheirSizes) {
    surface::ImageList list = artwork::mainImageList();
    ASSERT_EQ(list.count(), 24);
    for (int n = 1; n <= 24; ++n) {
        int size = n == 8 ? 24 : n == 10 ? 16 : n == 17 ? 48 : 32;
        EXPECT_EQ(list.picture(n)->width(), size) << n;
        EXPECT_EQ(list.picture(n)->height(), size) << n;
        EXPECT_TRUE(list.picture(n)->hasTransparency()) << n << " has its mask colour";
        ASSERT_NE(list.picture(n)->detail(), nullptr);
        EXPECT_EQ(list.picture(n)->detail()->width(), 2 * size);
    }
}

TEST(Artwork, IconsAreImagesAndTheAboutPictureIsAJpeg) {
    const std::string png = "\x89PNG";
    for (int n : {1, 2, 3}) {
        auto bytes = artwork::windowIcon(n);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), png) << n;
    }
    auto about = artwork::aboutPicture();
    EXPECT_EQ(about[0], 0xFF);
    EXPECT_EQ(about[1], 0xD8);
    EXPECT_THROW(artwork::windowIcon(9), std::logic_error);
}

TEST(Artwork, TheRibbonLoadsTheRealThemes) {
    testing::PrivateTempDir temp;
    surface::FixedTextMetrics metrics;
    RibbonBar bar(metrics, artwork::readResource);
    auto silver = bar.LoadResPicture(101, "SILVER");
    EXPECT_EQ(silver->width(), 11);
    EXPECT_EQ(silver->height(), 142);
    ASSERT_NE(silver->detail(), nullptr);
    EXPECT_EQ(silver->detail()->height(), 284);
    for (int theme : {0, 1, 2}) {
        bar.Theme(theme);
        EXPECT_EQ(bar.controls().Endoff->width(), 600);
        EXPECT_EQ(bar.controls().Endoff->height(), 345);
        EXPECT_EQ(bar.controls().ButtonRibbonoff->width(), 735);
        EXPECT_EQ((*bar.controls().Cat_Right_off)[0].width(), 75);
    }
    EXPECT_TRUE(temp.filesStartingWith("LRP").empty());
}

}  // namespace
}  // namespace tarvo::ribbon
