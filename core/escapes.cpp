#include "core/escapes.h"

#include <cstdio>

#include "core/utf8.h"

namespace tarvo {
namespace {

void appendHex(std::string& out, char32_t c) {
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, c > 0xFF ? "\\u%04X" : "\\x%02X",
                  static_cast<unsigned>(c));
    out += buffer;
}

bool isControlByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string escapeForDisplay(std::string_view text, EscapeStyle style) {
    std::string out;
    out.reserve(text.size());
    if (style == EscapeStyle::quoted) {
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t before = pos;
            const char32_t c = nextCodePoint(text, pos);
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == '"' || c == '\\') {
                appendHex(out, c);
            } else {
                out.append(text.substr(before, pos - before));
            }
        }
        return out;
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (style == EscapeStyle::named && (c == '\n' || c == '\r' || c == '\t')) {
            out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
        } else if (isControlByte(byte)) {
            appendHex(out, byte);
        } else if (style == EscapeStyle::bytes && c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tarvo
