#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/version.h"

namespace tarvo {

// The product's own words in the About and donation windows: who makes it, how to reach them and
// where a donation goes. They are kept in a configuration file delivered beside the program, so
// they can be filled in without building the program again.
struct ProductTexts {
    std::string notice;         // the line with the year and the maker
    std::string rights;         // the rights notice
    std::string creditProgram;  // "label (name)" credits
    std::string creditIdea;
    std::string creditTeam;
    std::string email;
    std::string telephone;
    std::string bank;
    std::string account;
    std::string holder;
};

inline constexpr std::string_view kProductTextsFile = "product.ini";

// "key=value" lines, blanks around both trimmed; lines starting with '#' or ';', blank lines and
// section headers are ignored; the last value of a key wins. UTF-8, or Windows-1252 when the
// bytes are not UTF-8.
ProductTexts parseProductTexts(std::string_view fileBytes);

// Reads the file; throws FileError when it cannot be read.
ProductTexts loadProductTexts(const std::filesystem::path& path);

// The About window's text: eight lines joined by CR LF.
std::string aboutText(const ProductTexts& texts);
// The donation window's contact lines. A detail the file leaves empty reads "belum tersedia":
// the windows never show a made-up address, number or account.
inline constexpr std::string_view kNotAvailable = "belum tersedia";
std::string contactText(const ProductTexts& texts);
// The donation message: five lines joined by CR LF; with no bank detail configured at all, one
// line saying the details are not available yet in place of the three.
std::string donationMessage(const ProductTexts& texts);

inline constexpr std::string_view kProductTitle = "Tarvo Translator [Lite] v" TARVO_VERSION;
inline constexpr std::string_view kProductDescription =
    "Software penerjemah [Bahasa Lampung - Bahasa Indonesia] dibuat untuk mempermudah dalam "
    "mempelajari Bahasa Lampung.";

}  // namespace tarvo
