#include "surface/image_list.h"

#include "surface/error.h"

namespace tarvo::surface {

PictureRef ImageList::picture(int number) const {
    if (number < 1 || number > count()) {
        throw NumberedError(error_number::kImageIndexOutOfBounds, "Index out of bounds");
    }
    return pictures_[std::size_t(number) - 1];
}

}  // namespace tarvo::surface
