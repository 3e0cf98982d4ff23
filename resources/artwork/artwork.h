#pragma once

// The pictures carried inside the program: the three ribbon themes (resource types "BLACK",
// "BLUE" and "SILVER", identifiers 101 to 140), the image list (pictures 1 to 24), the window
// icons and the About picture. Each has a version drawn at twice the pixel density.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "surface/image_list.h"

namespace tarvo::artwork {

// The bytes of one picture file; nothing when there is no such picture. Resource types are
// matched without regard to letter case, as resource names are.
std::optional<std::span<const std::uint8_t>> find(std::string_view group, int id, int scale = 1);

// A theme resource, in the form the ribbon reads its resources.
std::optional<std::vector<std::uint8_t>> readResource(const std::string& type, int id, int scale);

// The main window's image list: the 18 designed pictures and the learner's tab's six (19 to
// 24), each with its detailed version.
surface::ImageList mainImageList();

// Window icons (PNG): 1 the program's 48 x 48 icon, 2 the same mark at 16 x 16, 3 the
// donation window's 16 x 16 icon.
std::span<const std::uint8_t> windowIcon(int number, int scale = 1);

// The About window's picture (JPEG, 235 x 235).
std::span<const std::uint8_t> aboutPicture(int scale = 1);

}  // namespace tarvo::artwork
