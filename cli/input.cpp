#include "cli/input.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "core/file_io.h"
#include "core/file_queries.h"
#include "core/utf8.h"
#include "core/utf8_path.h"

namespace tarvo::cli {
namespace {

std::string tooLarge(std::size_t maxBytes) {
    return "the input is larger than " + std::to_string(maxBytes >> 20) +
           " MiB, the most one run translates (files and standard input together)";
}

// Appends standard input to `bytes`, refusing to go past `maxBytes` in all.
void appendStandardInput(std::string& bytes, std::size_t maxBytes) {
    char chunk[65536];
    std::size_t got;
    errno = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
        if (got > maxBytes - bytes.size()) {
            throw std::runtime_error(tooLarge(maxBytes));
        }
        bytes.append(chunk, got);
    }
    if (std::ferror(stdin)) {
        const int error = errno;
        throw std::runtime_error("cannot read standard input" +
                                 (error != 0 ? ": " + systemErrorText(error) : std::string()));
    }
}

void requireUtf8(std::string_view bytes, const std::string& name) {
    if (auto offset = firstInvalidUtf8(bytes)) {
        throw std::runtime_error(name + " is not UTF-8 text (byte offset " +
                                 std::to_string(*offset) + ")");
    }
}

}  // namespace

std::string readInput(const std::vector<std::string>& files, std::size_t maxBytes) {
    std::string text;
    if (files.empty()) {
        appendStandardInput(text, maxBytes);
        requireUtf8(text, "standard input");
        return text;
    }
    for (const std::string& file : files) {
        const std::size_t start = text.size();
        if (file == "-") {
            appendStandardInput(text, maxBytes);
        } else {
            std::string bytes;
            try {
                bytes = readWholeFile(pathFromUtf8(file), maxBytes - text.size());
            } catch (const FileError& error) {
                const std::optional<FileStamp> stamp = fileStamp(pathFromUtf8(file));
                if (stamp && stamp->size > maxBytes - text.size()) {
                    throw std::runtime_error(tooLarge(maxBytes));
                }
                throw std::runtime_error("cannot read " + file + ": " + error.reason());
            }
            if (text.empty()) {
                text = std::move(bytes);
            } else {
                text += bytes;
            }
        }
        requireUtf8(std::string_view(text).substr(start), file == "-" ? "standard input" : file);
    }
    return text;
}

std::string textArgument(std::string text) {
    requireUtf8(text, "the text given with --text");
    return text;
}

}  // namespace tarvo::cli
