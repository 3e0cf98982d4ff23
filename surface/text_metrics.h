#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::surface {

struct Font {
    std::string name = "Verdana";
    float size = 8.25f;  // points
    bool bold = false;

    bool operator==(const Font&) const = default;
};

// How wide and how high text is, in twips. The program measures with the toolkit's fonts;
// tests use fixed metrics so that layouts can be asserted exactly.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width of one line of text, which holds no line break.
    virtual float lineWidth(const Font& font, std::string_view line) const = 0;
    // Distance from the top of one line to the top of the next.
    virtual float lineHeight(const Font& font) const = 0;
};

// Metrics that do not depend on installed fonts: every character is `characterWidth` twips per
// point of the font size wide (counting UTF-8 characters), every line `lineFactor` times the
// size high, both rounded to whole pixels (15 twips).
class FixedTextMetrics : public TextMetrics {
public:
    explicit FixedTextMetrics(float characterWidth = 10.0f, float lineFactor = 25.0f)
        : characterWidth_(characterWidth), lineFactor_(lineFactor) {}
    float lineWidth(const Font& font, std::string_view line) const override;
    float lineHeight(const Font& font) const override;

private:
    float characterWidth_;
    float lineFactor_;
};

// Splits a caption into the lines a label shows: only a carriage return followed by a line
// feed breaks a line; a lone one of the two stays part of the text.
std::vector<std::string_view> captionLines(std::string_view caption);

}  // namespace tarvo::surface
