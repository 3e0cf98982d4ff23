#include "core/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/utf8.h"

namespace tarvo {
namespace {

// 0x80..0x9F; the undefined slots keep their own value as a C1 control character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t characterOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

int byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

}  // namespace

std::string decodeCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    // Dictionaries are mostly ASCII: runs of it are copied whole, as reading one is part of
    // every translation.
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t run = at;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) {
            ++run;
        }
        out.append(bytes.data() + at, run - at);
        if (run == bytes.size()) {
            break;
        }
        appendUtf8(out, characterOf(static_cast<unsigned char>(bytes[run])));
        at = run + 1;
    }
    return out;
}

Cp1252Encoding encodeCp1252(std::string_view utf8) {
    Cp1252Encoding result;
    result.bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[pos]);
        if (lead < 0x80) {
            result.bytes.push_back(static_cast<char>(lead));
            ++pos;
            continue;
        }
        char32_t c = nextCodePoint(utf8, pos);
        int byte = byteOf(c);
        if (byte >= 0) {
            result.bytes.push_back(static_cast<char>(byte));
        } else if (std::find(result.unencodable.begin(), result.unencodable.end(), c) ==
                   result.unencodable.end()) {
            result.unencodable.push_back(c);
        }
    }
    return result;
}

std::string describeCharacters(const std::vector<char32_t>& characters) {
    std::string out;
    for (char32_t c : characters) {
        if (!out.empty()) {
            out += ", ";
        }
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        out += code;
        // A control character shows nothing, or breaks the message's line.
        if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F)) {
            out += ' ';
            appendUtf8(out, c);
        }
    }
    return out;
}

}  // namespace tarvo
