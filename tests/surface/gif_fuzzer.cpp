// Any bytes given to the GIF decoder give a picture or a NumberedError, never a crash, a read
// outside the bytes or a picture whose pixels disagree with its size.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "surface/error.h"
#include "surface/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto picture = tarvo::surface::decodeGif(std::span<const std::uint8_t>(data, size));
        if (picture->pixels().size() != std::size_t(picture->width()) * picture->height()) {
            std::abort();
        }
    } catch (const tarvo::NumberedError&) {
    }
    return 0;
}
