// Any bytes must decode as a history or give the reason they are not one, never a crash. What
// decodes must encode and decode again to the same entries, as each change of the history
// rewrites the file from what it read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "userdata/history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tarvo::Problem why{tarvo::Message::count};
    const auto entries = tarvo::decodeHistory(bytes, &why);
    if (!entries) {
        // Every refusal says which message tells it, with the fields that message takes.
        if (why.message == tarvo::Message::count ||
            tarvo::problemText(why, tarvo::Audience::window).find('{') != std::string::npos) {
            __builtin_trap();
        }
        return 0;
    }
    const auto again = tarvo::decodeHistory(tarvo::encodeHistory(*entries), nullptr);
    if (!again || *again != *entries) {
        __builtin_trap();
    }
    return 0;
}
