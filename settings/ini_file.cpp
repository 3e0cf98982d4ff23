#include "settings/ini_file.h"

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/utf8_path.h"

namespace tarvo::ini {

std::string lowerCp1252(std::string_view bytes) {
    std::string lower(bytes);
    for (char& c : lower) {
        auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
            c = static_cast<char>(b + 0x20);
        } else if (b == 0x8A || b == 0x8C || b == 0x8E) {  // Š Œ Ž
            c = static_cast<char>(b + 0x10);
        } else if (b == 0x9F) {  // Ÿ
            c = static_cast<char>(0xFF);
        }
    }
    return lower;
}

std::string toFileText(const std::string& path, std::string_view utf8) {
    Cp1252Encoding encoded = encodeCp1252(utf8);
    if (!encoded.complete()) {
        throw FileError(pathFromUtf8(path),
                        "cannot hold the characters " + describeCharacters(encoded.unencodable),
                        FileProblem::cannotEncode, describeCharacters(encoded.unencodable));
    }
    std::vector<char32_t> lineBreaks;
    for (const char32_t c : {U'\r', U'\n'}) {
        if (encoded.bytes.find(char(c)) != std::string::npos) {
            lineBreaks.push_back(c);
        }
    }
    if (!lineBreaks.empty()) {
        throw FileError(
            pathFromUtf8(path),
            "cannot hold the line break " + describeCharacters(lineBreaks) + " inside a setting",
            FileProblem::cannotEncode, describeCharacters(lineBreaks));
    }
    return std::move(encoded.bytes);
}

}  // namespace tarvo::ini
