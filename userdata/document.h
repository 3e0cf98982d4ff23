#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/file_io.h"

namespace tarvo {

// A document ("Tarvo Media File", .tm_) holds one source text: a double quote, the text, a
// double quote, CR LF.
//
// Writing: a text without a double quote is written in Windows-1252 whenever it fits, byte for
// byte the format every reader knows. Any other text (a double quote, a character Windows-1252
// cannot hold, or Windows-1252 bytes that would read back as different UTF-8) is written as
// UTF-8 behind a byte order mark, with each double quote inside the text doubled. Readers that
// know no doubling open such a file cut at the first quote inside the text, never with an error.
//
// Reading (one set of rules for every file the user opens):
//  1. Characters: a byte order mark means UTF-8; ill-formed bytes behind it become U+FFFD and are
//     counted. Without a mark, a file that is well-formed UTF-8 holding a character beyond ASCII
//     is UTF-8; anything else is Windows-1252, where every byte is a character.
//  2. Shape: a double quote as the first character, the text, a closing double quote and at most
//     one line end is a document; behind a byte order mark two double quotes inside the text are
//     one. Any other file is plain text and opens whole. Line ends come back as CR LF, as the
//     window's text areas hold them.
enum class FileType {
    document,
    plainText,  // UTF-8 without a byte order mark, LF line ends; opened by step 1 alone
};

struct OpenedText {
    std::string text;  // UTF-8 with CR LF line ends
    bool plainText = false;
    std::size_t replacedBytes = 0;  // ill-formed UTF-8 bytes shown as U+FFFD
};

std::string encodeDocument(std::string_view utf8Text);
// Plain text: UTF-8, line ends as LF.
std::string encodePlainText(std::string_view utf8Text);

// Total: any bytes give a text by the rules above.
OpenedText decodeDocument(std::string_view fileBytes);
// Step 1 alone: the whole file as text, line ends as CR LF.
OpenedText decodePlainText(std::string_view fileBytes);

// Throws FileError when the file cannot be written; an existing file is replaced atomically.
void saveDocument(const std::filesystem::path& path, std::string_view utf8Text,
                  FileType type = FileType::document);

// The largest document opened: far more than anyone types, and small enough that the window,
// which translates what it opens at once, answers again well within a second.
inline constexpr std::uintmax_t kMaxDocumentBytes = std::uintmax_t{1} << 20;

// A file larger than kMaxDocumentBytes.
class DocumentTooLarge : public FileError {
public:
    using FileError::FileError;
};

// Throws DocumentTooLarge for a file over kMaxDocumentBytes, FileError when the file cannot be
// read.
OpenedText openDocument(const std::filesystem::path& path, FileType type = FileType::document);

}  // namespace tarvo
