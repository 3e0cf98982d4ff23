#pragma once

#include <vector>

#include "surface/picture.h"

namespace tarvo::surface {

// The host's list of pictures, numbered from 1. Several controls may show the same picture;
// it is shared, not copied.
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(std::vector<PictureRef> pictures) : pictures_(std::move(pictures)) {}

    void add(PictureRef picture) { pictures_.push_back(std::move(picture)); }
    int count() const { return int(pictures_.size()); }
    // Picture number `number`, counting from 1; any other number raises "Index out of bounds".
    PictureRef picture(int number) const;

private:
    std::vector<PictureRef> pictures_;
};

}  // namespace tarvo::surface
