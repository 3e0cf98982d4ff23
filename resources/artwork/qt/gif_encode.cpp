#include <gif_lib.h>

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

#include "art.h"

namespace tarvo::artwork {

namespace {

struct Box {
    std::vector<std::uint32_t> colours;  // 0xRRGGBB, with repeats for weight
};

int channel(std::uint32_t c, int which) {
    return int((c >> (16 - 8 * which)) & 0xFF);
}

// Median cut: split the box with the widest channel range at its weighted median until there
// are `count` boxes; each box's mean becomes a palette colour.
std::vector<std::uint32_t> medianCut(const std::vector<std::uint32_t>& pixels, int count) {
    std::vector<Box> boxes{Box{pixels}};
    while (int(boxes.size()) < count) {
        int best = -1, bestRange = 0, bestChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 255, hi = 0;
                for (std::uint32_t c : boxes[std::size_t(i)].colours) {
                    lo = std::min(lo, channel(c, ch));
                    hi = std::max(hi, channel(c, ch));
                }
                if (hi - lo > bestRange) {
                    best = i;
                    bestRange = hi - lo;
                    bestChannel = ch;
                }
            }
        }
        if (best < 0) {
            break;
        }
        auto& colours = boxes[std::size_t(best)].colours;
        std::sort(colours.begin(), colours.end(), [&](std::uint32_t a, std::uint32_t b) {
            return channel(a, bestChannel) < channel(b, bestChannel);
        });
        std::size_t half = colours.size() / 2;
        // Keep equal values together so the split really separates.
        while (half > 0 && half < colours.size() &&
               channel(colours[half], bestChannel) == channel(colours[half - 1], bestChannel)) {
            ++half;
        }
        if (half == colours.size()) {
            half = colours.size() / 2;
            while (half > 0 &&
                   channel(colours[half], bestChannel) == channel(colours[half - 1], bestChannel)) {
                --half;
            }
        }
        if (half == 0) {
            break;
        }
        Box upper{
            std::vector<std::uint32_t>(colours.begin() + std::ptrdiff_t(half), colours.end())};
        colours.resize(half);
        boxes.push_back(std::move(upper));
    }
    std::vector<std::uint32_t> palette;
    for (const Box& box : boxes) {
        std::uint64_t sum[3] = {0, 0, 0};
        for (std::uint32_t c : box.colours) {
            for (int ch = 0; ch < 3; ++ch) {
                sum[ch] += std::uint64_t(channel(c, ch));
            }
        }
        std::size_t n = std::max<std::size_t>(1, box.colours.size());
        palette.push_back(std::uint32_t(((sum[0] + n / 2) / n) << 16 | ((sum[1] + n / 2) / n) << 8 |
                                        ((sum[2] + n / 2) / n)));
    }
    return palette;
}

int nearest(const std::vector<std::uint32_t>& palette, std::uint32_t c) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < int(palette.size()); ++i) {
        long d = 0;
        for (int ch = 0; ch < 3; ++ch) {
            long diff = channel(palette[std::size_t(i)], ch) - channel(c, ch);
            d += diff * diff * (ch == 1 ? 4 : ch == 0 ? 3 : 2);
        }
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

QByteArray encodeGif(const QImage& source, bool transparent, const QColor& matte) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int mr = matte.red(), mg = matte.green(), mb = matte.blue();

    std::vector<int> rgb(std::size_t(width) * height, -1);  // -1: transparent
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb p = line[x];
            int a = qAlpha(p);
            if (transparent && a < 128) {
                continue;
            }
            auto blend = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
            rgb[std::size_t(y) * width + x] =
                blend(qRed(p), mr) << 16 | blend(qGreen(p), mg) << 8 | blend(qBlue(p), mb);
        }
    }
    const bool hasHole = std::find(rgb.begin(), rgb.end(), -1) != rgb.end();
    const int room = hasHole ? 255 : 256;

    std::map<std::uint32_t, int> unique;
    std::vector<std::uint32_t> all;
    for (int c : rgb) {
        if (c >= 0) {
            unique.emplace(std::uint32_t(c), 0);
            all.push_back(std::uint32_t(c));
        }
    }
    std::vector<std::uint32_t> palette;
    if (int(unique.size()) <= room) {
        for (auto& entry : unique) {
            entry.second = int(palette.size());
            palette.push_back(entry.first);
        }
    } else {
        palette = medianCut(all, room);
        for (auto& entry : unique) {
            entry.second = nearest(palette, entry.first);
        }
    }
    if (palette.empty()) {
        palette.push_back(std::uint32_t(mr << 16 | mg << 8 | mb));
    }
    const int transparentIndex = hasHole ? int(palette.size()) : -1;
    int mapSize = 2;
    while (mapSize < int(palette.size()) + (hasHole ? 1 : 0)) {
        mapSize *= 2;
    }
    int bits = 1;
    while ((1 << bits) < mapSize) {
        ++bits;
    }

    QByteArray out;
    auto write = [](GifFileType* gif, const GifByteType* data, int length) {
        static_cast<QByteArray*>(gif->UserData)
            ->append(reinterpret_cast<const char*>(data), length);
        return length;
    };
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write, &error);
    if (gif == nullptr) {
        throw std::runtime_error("cannot start a GIF");
    }
    ColorMapObject* map = GifMakeMapObject(mapSize, nullptr);
    for (int i = 0; i < mapSize; ++i) {
        std::uint32_t c = i < int(palette.size()) ? palette[std::size_t(i)] : palette[0];
        map->Colors[i] = GifColorType{GifByteType(c >> 16), GifByteType(c >> 8), GifByteType(c)};
    }
    if (hasHole) {
        // The mask colour, for readers that ignore transparency.
        map->Colors[transparentIndex] = GifColorType{0xC0, 0xC0, 0xC0};
    }
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK;
    if (hasHole) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = transparentIndex;
        GifByteType block[4];
        EGifGCBToExtension(&control, block);
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int c = rgb[std::size_t(y) * width + x];
            row[std::size_t(x)] =
                GifPixelType(c < 0 ? transparentIndex : unique.at(std::uint32_t(c)));
        }
        ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok) {
        throw std::runtime_error("writing a GIF failed");
    }
    return out;
}

}  // namespace tarvo::artwork
