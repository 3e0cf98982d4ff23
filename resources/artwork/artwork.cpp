#include "resources/artwork/artwork.h"

#include <stdexcept>

#include "resources/artwork/artwork_table.h"

namespace tarvo::artwork {

namespace {
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        if (upper(a[i]) != upper(b[i])) {
            return false;
        }
    }
    return true;
}

std::span<const std::uint8_t> required(std::string_view group, int id, int scale) {
    std::optional<std::span<const std::uint8_t>> bytes = find(group, id, scale);
    if (!bytes) {
        throw std::logic_error("the program carries no picture " + std::string(group) + " " +
                               std::to_string(id));
    }
    return *bytes;
}
}  // namespace

std::optional<std::span<const std::uint8_t>> find(std::string_view group, int id, int scale) {
    for (const Embedded& e : embeddedTable()) {
        if (e.id == id && e.scale == scale && sameName(e.group, group)) {
            return std::span<const std::uint8_t>(e.data, e.size);
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> readResource(const std::string& type, int id, int scale) {
    // Only the theme types are resources; the image list and icons are not reachable this way.
    if (!sameName(type, "BLACK") && !sameName(type, "BLUE") && !sameName(type, "SILVER")) {
        return std::nullopt;
    }
    std::optional<std::span<const std::uint8_t>> bytes = find(type, id, scale);
    if (!bytes) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

surface::ImageList mainImageList() {
    surface::ImageList list;
    for (int n = 1;; ++n) {
        std::optional<std::span<const std::uint8_t>> bytes = find("IMAGELIST", n, 1);
        if (!bytes) {
            break;
        }
        std::shared_ptr<surface::Picture> picture = surface::decodeGif(*bytes);
        if (std::optional<std::span<const std::uint8_t>> detail = find("IMAGELIST", n, 2)) {
            picture->setDetail(surface::decodeGif(*detail));
        }
        list.add(std::move(picture));
    }
    return list;
}

std::span<const std::uint8_t> windowIcon(int number, int scale) {
    return required("ICON", number, scale);
}

std::span<const std::uint8_t> aboutPicture(int scale) {
    return required("ABOUT", 1, scale);
}

}  // namespace tarvo::artwork
