#pragma once

#include <cstddef>
#include <span>

namespace tarvo::artwork {

// One embedded picture file, as the generator wrote it.
struct Embedded {
    const char* group;  // "BLACK", "BLUE", "SILVER", "IMAGELIST", "ICON", "ABOUT"
    int id;
    int scale;           // 1, or 2 for the version drawn at twice the pixel density
    const char* format;  // "gif", "png" or "jpg"
    const unsigned char* data;
    std::size_t size;
};

std::span<const Embedded> embeddedTable();

}  // namespace tarvo::artwork
