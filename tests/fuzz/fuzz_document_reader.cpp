// Any bytes must open as a document or as plain text, and whatever text that gives must save and
// open again unchanged in both file types.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/utf8.h"
#include "userdata/document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const tarvo::OpenedText& opened :
         {tarvo::decodeDocument(bytes), tarvo::decodePlainText(bytes)}) {
        const std::string& text = opened.text;
        if (tarvo::firstInvalidUtf8(text)) {
            __builtin_trap();
        }
        const tarvo::OpenedText again = tarvo::decodeDocument(tarvo::encodeDocument(text));
        if (again.text != text || again.plainText) {
            __builtin_trap();
        }
        if (tarvo::decodePlainText(tarvo::encodePlainText(text)).text != text) {
            __builtin_trap();
        }
    }
    return 0;
}
