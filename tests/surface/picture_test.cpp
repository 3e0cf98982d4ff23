#include "surface/picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "surface/error.h"
#include "surface/image_list.h"
#include "surface/test_gif.h"
#include "tests/support/temp_folder.h"

namespace tarvo::surface {
namespace {

using testing::makeGif;

std::vector<std::uint8_t> checkerWithHole() {
    // 3 x 2: red, green, transparent / blue, red, green
    return makeGif(3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xC0C0C0}, 3,
                   [](int x, int y) { return y == 0 ? (x == 2 ? 3 : x) : (x + 2) % 3; });
}

TEST(DecodeGif, GivesSizePixelsAndTransparency) {
    PictureRef p = decodeGif(checkerWithHole());
    ASSERT_EQ(p->width(), 3);
    ASSERT_EQ(p->height(), 2);
    EXPECT_EQ(p->pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(p->pixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(p->pixel(2, 0), 0x00000000u);
    EXPECT_EQ(p->pixel(0, 1), 0xFF0000FFu);
    EXPECT_TRUE(p->hasTransparency());

    PictureRef opaque = decodeGif(testing::plainGif(5, 4));
    EXPECT_FALSE(opaque->hasTransparency());
    EXPECT_EQ(opaque->pixel(4, 3), 0xFF336699u);
}

TEST(DecodeGif, DamagedDataRaisesInvalidPictureAndNeverReadsPastTheEnd) {
    const std::vector<std::uint8_t> good = checkerWithHole();
    // Every truncation and a bit flip at every position: each either decodes to a picture of
    // the screen size or raises "Invalid picture".
    std::vector<std::vector<std::uint8_t>> damaged;
    for (std::size_t n = 0; n < good.size(); ++n) {
        damaged.emplace_back(good.begin(), good.begin() + std::ptrdiff_t(n));
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (std::uint8_t bit : {0x01, 0x10, 0x80}) {
            auto copy = good;
            copy[i] ^= bit;
            damaged.push_back(copy);
        }
    }
    int refused = 0;
    for (const auto& bytes : damaged) {
        try {
            PictureRef p = decodeGif(bytes);
            EXPECT_EQ(p->pixels().size(), std::size_t(p->width()) * p->height());
        } catch (const NumberedError& e) {
            EXPECT_EQ(e.number(), error_number::kInvalidPicture);
            ++refused;
        }
    }
    EXPECT_GE(refused, int(good.size()));  // every truncation at least

    const std::uint8_t text[] = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_THROW(decodeGif(text), NumberedError);
}

TEST(DecodeGif, RefusesAFrameOutsideItsScreen) {
    auto bytes = testing::plainGif(4, 4);
    // Logical screen width (bytes 6-7) shrunk to 2 while the frame stays 4 wide.
    bytes[6] = 2;
    try {
        decodeGif(bytes);
        FAIL() << "decoded a frame wider than its screen";
    } catch (const NumberedError& e) {
        EXPECT_EQ(e.number(), error_number::kInvalidPicture);
    }
}

TEST(LoadPictureFile, ReadsGifFilesAndNumbersItsFailures) {
    const tarvo::testing::TempFolder temp;
    const std::filesystem::path folder = temp.path();
    const auto good = folder / "good.gif";
    {
        auto bytes = testing::plainGif(7, 3);
        std::ofstream(good, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    EXPECT_EQ(loadPictureFile(good)->width(), 7);

    auto numberOf = [](const std::filesystem::path& path) {
        try {
            loadPictureFile(path);
        } catch (const NumberedError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(numberOf(folder / "missing.gif"), error_number::kFileNotFound);
    EXPECT_EQ(numberOf(folder), error_number::kPathFileAccess);
    std::ofstream(folder / "text.gif") << "not a picture";
    EXPECT_EQ(numberOf(folder / "text.gif"), error_number::kInvalidPicture);
}

TEST(ImageList, NumbersPicturesFromOneAndSharesThem) {
    auto a = decodeGif(testing::plainGif(1, 1));
    auto b = decodeGif(testing::plainGif(2, 2));
    ImageList list({a, b});
    EXPECT_EQ(list.picture(1), a);
    EXPECT_EQ(list.picture(2), b);
    for (int bad : {0, 3, -1}) {
        try {
            list.picture(bad);
            FAIL() << bad;
        } catch (const NumberedError& e) {
            EXPECT_EQ(e.number(), error_number::kImageIndexOutOfBounds);
        }
    }
}

}  // namespace
}  // namespace tarvo::surface
