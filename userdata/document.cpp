/*
 * Converts between in-memory UTF-8 text and the bytes of a document or plain-text file. Reading
 * runs decodeCharacters first to settle the encoding: a byte order mark, then well-formed UTF-8
 * beyond ASCII, else Windows-1252. decodeDocument then strips the quote frame, and both decoders
 * end in withCrLf. Writing runs the other way: encodeDocument tries a Windows-1252 frame and falls
 * back to a marked UTF-8 frame with doubled quotes, and saveDocument picks it or encodePlainText
 * by FileType. openDocument checks the size before and after reading, so an oversized file raises
 * DocumentTooLarge.
 */
#include "userdata/document.h"

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/file_queries.h"
#include "core/utf8.h"

namespace tarvo {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// True as soon as one byte has its high bit set; an empty or pure ASCII input gives false.
bool beyondAscii(std::string_view bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Bytes a reader without a mark takes for UTF-8 rather than Windows-1252.
bool readsAsUtf8(std::string_view bytes) {
    // Pure ASCII gives false and goes to decodeCp1252, where ASCII bytes map to the same
    // characters.
    return beyondAscii(bytes) && !firstInvalidUtf8(bytes);
}

struct DecodedCharacters {
    std::string text;
    bool marked = false;
    std::size_t replacedBytes = 0;
};

DecodedCharacters decodeCharacters(std::string_view bytes) {
    DecodedCharacters decoded;
    if (bytes.starts_with(kUtf8Mark)) {
        decoded.marked = true;
        bytes.remove_prefix(kUtf8Mark.size());
        if (!firstInvalidUtf8(bytes)) {
            decoded.text = std::string(bytes);
            return decoded;
        }
        decoded.text.reserve(bytes.size() + 16);
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            const std::size_t start = pos;
            const char32_t c = nextCodePoint(bytes, pos);
            // Only a single-byte U+FFFD is counted: a well-formed EF BF BD advances pos by 3 and
            // is kept, while each ill-formed byte advances by 1 and counts once.
            if (c == 0xFFFD && pos - start == 1) {
                ++decoded.replacedBytes;
            }
            appendUtf8(decoded.text, c);
        }
        return decoded;
    }
    // Without a mark nothing is counted: UTF-8 is taken only when fully well-formed, and
    // Windows-1252 maps every byte.
    decoded.text = readsAsUtf8(bytes) ? std::string(bytes) : decodeCp1252(bytes);
    return decoded;
}

// A CR LF pair stays one pair, and a lone CR or LF becomes CR LF: "a\rb\n" gives "a\r\nb\r\n".
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            out += "\r\n";
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

// At most one line end may follow a document's closing quote; the file's end itself counts.
bool isLineEnd(std::string_view rest) {
    return rest.empty() || rest == "\r\n" || rest == "\n" || rest == "\r";
}

}  // namespace

std::string encodeDocument(std::string_view utf8Text) {
    if (utf8Text.find('"') == std::string_view::npos) {
        Cp1252Encoding encoded = encodeCp1252(utf8Text);
        // Windows-1252 bytes that also form valid UTF-8 beyond ASCII would be read back as UTF-8
        // without a mark, so such text takes the marked form.
        if (encoded.complete() && !readsAsUtf8(encoded.bytes)) {
            return "\"" + encoded.bytes + "\"\r\n";
        }
    }
    std::string bytes(kUtf8Mark);
    bytes.reserve(utf8Text.size() + 8);
    bytes += '"';
    // Each quote is doubled: a"b becomes mark, "a""b", CR LF.
    for (char c : utf8Text) {
        bytes += c;
        if (c == '"') {
            bytes += '"';
        }
    }
    bytes += "\"\r\n";
    return bytes;
}

std::string encodePlainText(std::string_view utf8Text) {
    std::string bytes;
    // A text that itself begins with U+FEFF keeps it: the first mark is taken as the mark.
    if (utf8Text.starts_with(kUtf8Mark)) {
        bytes = kUtf8Mark;
    }
    bytes.reserve(bytes.size() + utf8Text.size());
    // CR LF and a lone CR both become LF, so "a\r\nb\rc" gives "a\nb\nc".
    for (std::size_t i = 0; i < utf8Text.size(); ++i) {
        if (utf8Text[i] == '\r') {
            if (i + 1 < utf8Text.size() && utf8Text[i + 1] == '\n') {
                ++i;
            }
            bytes += '\n';
        } else {
            bytes += utf8Text[i];
        }
    }
    return bytes;
}

OpenedText decodePlainText(std::string_view fileBytes) {
    DecodedCharacters decoded = decodeCharacters(fileBytes);
    return {withCrLf(decoded.text), true, decoded.replacedBytes};
}

OpenedText decodeDocument(std::string_view fileBytes) {
    DecodedCharacters decoded = decodeCharacters(fileBytes);
    const std::string& all = decoded.text;
    if (all.starts_with('"')) {
        std::string text;
        std::size_t pos = 1;
        for (;;) {
            const std::size_t quote = all.find('"', pos);
            if (quote == std::string::npos) {
                break;  // never closed: not a document
            }
            text.append(all, pos, quote - pos);
            // A doubled quote counts only behind a mark, because the unmarked form is never
            // written with a quote inside; unmarked "a""b" stops at its second quote, fails the
            // line-end test and opens as plain text.
            if (decoded.marked && quote + 1 < all.size() && all[quote + 1] == '"') {
                text += '"';
                pos = quote + 2;
                continue;
            }
            if (isLineEnd(std::string_view(all).substr(quote + 1))) {
                return {withCrLf(text), false, decoded.replacedBytes};
            }
            break;  // more than a line end after the closing quote: not a document
        }
    }
    // Reached for a file that does not start with a quote, for one with no closing quote, or for
    // one with more after the closing quote: the whole decoded text opens as plain text, quotes
    // included.
    return {withCrLf(all), true, decoded.replacedBytes};
}

void saveDocument(const std::filesystem::path& path, std::string_view utf8Text, FileType type) {
    writeFileAtomically(
        path, type == FileType::plainText ? encodePlainText(utf8Text) : encodeDocument(utf8Text));
}

OpenedText openDocument(const std::filesystem::path& path, FileType type) {
    auto refuse = [&](std::uintmax_t size) {
        throw DocumentTooLarge(
            path, "is larger than the largest document (" + std::to_string(size) + " bytes)");
    };
    // Without a stamp the read is still tried and reports its own error.
    if (const std::optional<FileStamp> stamp = fileStamp(path);
        stamp && stamp->size > kMaxDocumentBytes) {
        refuse(stamp->size);
    }
    std::string bytes;
    try {
        // The limit stops reading a file that grew after the first check.
        bytes = readWholeFile(path, kMaxDocumentBytes);
    } catch (const FileError&) {
        // It grew while being read.
        if (const std::optional<FileStamp> stamp = fileStamp(path);
            stamp && stamp->size > kMaxDocumentBytes) {
            refuse(stamp->size);
        }
        // Any other read failure propagates unchanged.
        throw;
    }
    return type == FileType::plainText ? decodePlainText(bytes) : decodeDocument(bytes);
}

}  // namespace tarvo
