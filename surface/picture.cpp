#include "surface/picture.h"

#include <gif_lib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/file_io.h"
#include "core/file_queries.h"
#include "core/utf8_path.h"
#include "surface/error.h"

namespace tarvo::surface {

Picture::Picture(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (width < 0 || height < 0 || pixels_.size() != std::size_t(width) * std::size_t(height)) {
        throw NumberedError(error_number::kInvalidPicture, "Invalid picture");
    }
    hasTransparency_ = std::any_of(pixels_.begin(), pixels_.end(),
                                   [](std::uint32_t p) { return (p >> 24) != 0xFF; });
}

namespace {

// The largest picture we agree to decode; theme pictures and icons are far smaller, and the
// limit keeps a damaged header from asking for gigabytes.
constexpr int kMaxSide = 4096;

struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    if (length <= 0) {
        return 0;
    }
    std::size_t n =
        std::min<std::size_t>(std::size_t(length), reader->bytes.size() - reader->offset);
    if (n == 0) {
        return 0;
    }
    std::memcpy(out, reader->bytes.data() + reader->offset, n);
    reader->offset += n;
    return int(n);
}

[[noreturn]] void invalid(const std::string& why) {
    throw NumberedError(error_number::kInvalidPicture, "Invalid picture (" + why + ")");
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

}  // namespace

std::shared_ptr<Picture> decodeGif(std::span<const std::uint8_t> bytes) {
    MemoryReader reader{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif) {
        invalid(GifErrorString(error) ? GifErrorString(error) : "not a GIF");
    }
    // Only the first frame is needed, so read record by record instead of DGifSlurp, which
    // would decode every frame of a large animation first.
    const int screenWidth = gif->SWidth;
    const int screenHeight = gif->SHeight;
    if (screenWidth <= 0 || screenHeight <= 0 || screenWidth > kMaxSide ||
        screenHeight > kMaxSide) {
        invalid("bad screen size");
    }
    int transparentIndex = -1;
    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
            invalid(GifErrorString(gif->Error) ? GifErrorString(gif->Error) : "bad record");
        }
        if (record == TERMINATE_RECORD_TYPE) {
            invalid("no image");
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
                invalid("bad extension");
            }
            bool first = true;
            while (block != nullptr) {
                if (first && code == GRAPHICS_EXT_FUNC_CODE) {
                    GraphicsControlBlock control;
                    if (block[0] >= 4 &&
                        DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
                        transparentIndex = control.TransparentColor;
                    }
                }
                first = false;
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    invalid("bad extension");
                }
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) {
            continue;
        }
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
            invalid("bad image descriptor");
        }
        const GifImageDesc& desc = gif->Image;
        if (desc.Left < 0 || desc.Top < 0 || desc.Width <= 0 || desc.Height <= 0 ||
            desc.Left + desc.Width > screenWidth || desc.Top + desc.Height > screenHeight) {
            invalid("frame outside the picture");
        }
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (map == nullptr || map->Colors == nullptr || map->ColorCount <= 0) {
            invalid("no colour map");
        }
        std::vector<GifPixelType> indices(std::size_t(desc.Width) * desc.Height);
        auto readLine = [&](int row) {
            if (DGifGetLine(gif.get(), indices.data() + std::size_t(row) * desc.Width,
                            desc.Width) == GIF_ERROR) {
                invalid("damaged picture data");
            }
        };
        if (desc.Interlace) {
            static constexpr int kStart[] = {0, 4, 2, 1};
            static constexpr int kStep[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass) {
                for (int row = kStart[pass]; row < desc.Height; row += kStep[pass]) {
                    readLine(row);
                }
            }
        } else {
            for (int row = 0; row < desc.Height; ++row) {
                readLine(row);
            }
        }
        // Outside the frame, the screen shows nothing: transparent.
        std::vector<std::uint32_t> pixels(std::size_t(screenWidth) * screenHeight, 0);
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                int index = indices[std::size_t(y) * desc.Width + x];
                std::uint32_t argb = 0;
                if (index != transparentIndex) {
                    if (index >= map->ColorCount) {
                        invalid("colour outside the colour map");
                    }
                    const GifColorType& c = map->Colors[index];
                    argb = 0xFF000000u | (std::uint32_t(c.Red) << 16) |
                           (std::uint32_t(c.Green) << 8) | c.Blue;
                }
                pixels[std::size_t(desc.Top + y) * screenWidth + desc.Left + x] = argb;
            }
        }
        return std::make_shared<Picture>(screenWidth, screenHeight, std::move(pixels));
    }
}

std::shared_ptr<Picture> loadPictureFile(const std::filesystem::path& path) {
    const NameKind kind = nameKind(path);
    if (kind == NameKind::missing) {
        throw NumberedError(error_number::kFileNotFound, "File not found: " + utf8FromPath(path));
    }
    if (kind != NameKind::file) {
        throw NumberedError(error_number::kPathFileAccess,
                            "Path/File access error: " + utf8FromPath(path));
    }
    // Theme pictures and icons are a few kilobytes; far larger is not one of our pictures.
    constexpr std::uintmax_t kMaxBytes = 64u << 20;
    std::string bytes;
    try {
        bytes = readWholeFile(path, kMaxBytes);
    } catch (const FileError& error) {
        throw NumberedError(
            error_number::kPathFileAccess,
            "Path/File access error: " + utf8FromPath(path) + " (" + error.reason() + ")");
    }
    return decodeGif(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace tarvo::surface
