#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace tarvo::surface {

// A decoded picture: rows of 0xAARRGGBB pixels, top row first. Pictures from GIF files are
// either fully opaque or fully transparent per pixel.
class Picture {
public:
    Picture(int width, int height, std::vector<std::uint32_t> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    // True when at least one pixel lets what lies beneath show through.
    bool hasTransparency() const { return hasTransparency_; }

    // The same picture drawn for a screen with twice as many pixels per inch. Sizes and layout
    // always follow this picture; a painter on a high-density screen may draw the detailed one
    // in its place.
    std::shared_ptr<const Picture> detail() const { return detail_; }
    void setDetail(std::shared_ptr<const Picture> detail) { detail_ = std::move(detail); }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    bool hasTransparency_;
    std::shared_ptr<const Picture> detail_;
};

using PictureRef = std::shared_ptr<const Picture>;

// Decodes the first frame of a GIF (87a or 89a), honouring its transparent colour. Any damage
// (truncated data, a bad code stream, a frame outside the screen, a missing colour map) raises
// NumberedError "Invalid picture"; the decoder never reads outside the given bytes.
std::shared_ptr<Picture> decodeGif(std::span<const std::uint8_t> bytes);

// Reads a picture file (GIF). A missing file, a file that cannot be read and one that is not a
// picture each raise NumberedError with their own number.
std::shared_ptr<Picture> loadPictureFile(const std::filesystem::path& path);

}  // namespace tarvo::surface
