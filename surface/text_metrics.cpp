/*
 * Measures text with fixed factors rounded to whole pixels, and splits captions into lines at
 * CRLF.
 */
#include "surface/text_metrics.h"

#include <cmath>

namespace tarvo::surface {

namespace {
// Rounds halves away from zero: 82.5 twips becomes 90.
float wholePixels(float twips) {
    return std::round(twips / 15.0f) * 15.0f;
}
}  // namespace

float FixedTextMetrics::lineWidth(const Font& font, std::string_view line) const {
    std::size_t characters = 0;
    for (unsigned char c : line) {
        // Skips UTF-8 continuation bytes, so "é" counts once.
        if ((c & 0xC0) != 0x80) {
            ++characters;
        }
    }
    return wholePixels(float(characters) * characterWidth_ * font.size);
}

float FixedTextMetrics::lineHeight(const Font& font) const {
    return wholePixels(lineFactor_ * font.size);
}

// An empty caption yields one empty line, and a trailing CRLF yields a trailing empty line. The
// views point into `caption`.
std::vector<std::string_view> captionLines(std::string_view caption) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = caption.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(caption.substr(start));
            return lines;
        }
        lines.push_back(caption.substr(start, end - start));
        start = end + 2;
    }
}

}  // namespace tarvo::surface
