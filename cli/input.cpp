#include "cli/input.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "core/file_io.h"
#include "core/utf8.h"

namespace tarvo::cli {
namespace {

std::string readStandardInput() {
    std::string bytes;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
        bytes.append(chunk, got);
    }
    if (std::ferror(stdin)) {
        throw std::runtime_error("cannot read standard input");
    }
    return bytes;
}

void requireUtf8(const std::string& bytes, const std::string& name) {
    if (auto offset = firstInvalidUtf8(bytes)) {
        throw std::runtime_error(name + " is not UTF-8 text (byte offset " +
                                 std::to_string(*offset) + ")");
    }
}

}  // namespace

std::string readInput(const std::vector<std::string>& files) {
    if (files.empty()) {
        std::string text = readStandardInput();
        requireUtf8(text, "standard input");
        return text;
    }
    std::string text;
    for (const std::string& file : files) {
        std::string bytes;
        try {
            bytes = file == "-" ? readStandardInput() : readWholeFile(file);
        } catch (const FileError& error) {
            throw std::runtime_error("cannot read " + file + ": " + error.reason());
        }
        requireUtf8(bytes, file == "-" ? "standard input" : file);
        text += bytes;
    }
    return text;
}

}  // namespace tarvo::cli
