/*
 * Builds a GIF image in memory with giflib for tests that need image bytes. makeGif opens an
 * encoder whose write callback appends each chunk to a vector, then sets up a colour map padded to
 * a power of two and an optional transparency block. It writes one full-frame image row by row
 * from the caller's pick function, and closes the file before reporting any failure as
 * std::runtime_error. plainGif wraps it for a one-colour opaque picture.
 */
#pragma once

// Writes small GIF files in memory for tests, with giflib.

#include <gif_lib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace tarvo::testing {

// A width x height GIF whose pixel (x, y) has palette index pick(x, y) into `colours`
// (0xRRGGBB each); `transparent` is the transparent index or -1.
template <typename Pick>
std::vector<std::uint8_t> makeGif(int width, int height, const std::vector<std::uint32_t>& colours,
                                  int transparent, Pick pick) {
    std::vector<std::uint8_t> out;
    // The callback finds the vector through gif->UserData, which EGifOpen set to &out; returning
    // length tells giflib the whole chunk was taken.
    auto write = [](GifFileType* gif, const GifByteType* data, int length) {
        auto* sink = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
        sink->insert(sink->end(), data, data + length);
        return length;
    };
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write, &error);
    if (!gif) {
        throw std::runtime_error("EGifOpen");
    }
    // The colour count is rounded up to a power of two, starting at 2. For example, 3 colours give
    // 4 and 5 give 8, since GifMakeMapObject refuses other counts.
    int size = 2;
    while (size < int(colours.size())) {
        size *= 2;
    }
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    for (int i = 0; i < int(colours.size()); ++i) {
        // Splits 0xRRGGBB: a shift of 16 leaves red, a shift of 8 green, and the byte cast drops
        // the higher bits, so 0x336699 becomes 0x33, 0x66, 0x99.
        map->Colors[i] = GifColorType{GifByteType(colours[i] >> 16), GifByteType(colours[i] >> 8),
                                      GifByteType(colours[i])};
    }
    // Passing true selects GIF89, the version that carries the graphics control extension used for
    // transparency.
    EGifSetGifVersion(gif, true);
    // ok collects each step's result instead of throwing at once, so the map is freed and the file
    // closed on every path.
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    if (transparent >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.DelayTime = 0;
        control.TransparentColor = transparent;
        GifByteType block[4];
        EGifGCBToExtension(&control, block);
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(std::size_t(width), 0);
    // No further rows are written once a step has failed.
    for (int y = 0; ok && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            row[std::size_t(x)] = GifPixelType(pick(x, y));
        }
        ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok) {
        throw std::runtime_error("writing a test GIF failed");
    }
    return out;
}

// A single-colour opaque picture.
inline std::vector<std::uint8_t> plainGif(int width, int height, std::uint32_t rgb = 0x336699) {
    // Two palette entries keep the map at the smallest size of 2, and every pixel takes index 0.
    return makeGif(width, height, {rgb, 0}, -1, [](int, int) { return 0; });
}

}  // namespace tarvo::testing
