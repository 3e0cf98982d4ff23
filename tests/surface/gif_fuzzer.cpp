// Any bytes given to the GIF decoder give a picture or a NumberedError, never a crash, a read
// outside the bytes or a picture whose pixels disagree with its size.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "surface/error.h"
#include "surface/picture.h"

namespace {
void decode(std::span<const std::uint8_t> bytes) {
    try {
        auto picture = tarvo::surface::decodeGif(bytes);
        if (picture->pixels().size() != std::size_t(picture->width()) * picture->height()) {
            std::abort();
        }
    } catch (const tarvo::NumberedError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decode(std::span<const std::uint8_t>(data, size));
    // The same bytes behind a valid signature and screen (8 x 8, a 4-colour table), so that
    // the search reaches the frames and the code stream without first guessing the header.
    std::vector<std::uint8_t> framed = {'G', 'I', 'F', '8', '9', 'a', 8, 0, 8, 0, 0x81, 0, 0};
    framed.insert(framed.end(), data, data + size);
    decode(framed);
    return 0;
}
