#include "dialogs/product_texts.h"

#include <map>

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/utf8.h"

namespace tarvo {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string orNotAvailable(const std::string& detail) {
    return detail.empty() ? std::string(kNotAvailable) : detail;
}

}  // namespace

ProductTexts parseProductTexts(std::string_view fileBytes) {
    std::string text =
        firstInvalidUtf8(fileBytes) ? decodeCp1252(fileBytes) : std::string(fileBytes);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    std::map<std::string, std::string, std::less<>> values;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';' || line.front() == '[') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        values[std::string(trimmed(line.substr(0, equals)))] =
            std::string(trimmed(line.substr(equals + 1)));
    }
    auto value = [&](std::string_view key) {
        auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    };
    return ProductTexts{
        .notice = value("notice"),
        .rights = value("rights"),
        .creditProgram = value("credit_program"),
        .creditIdea = value("credit_idea"),
        .creditTeam = value("credit_team"),
        .email = value("email"),
        .telephone = value("telephone"),
        .bank = value("bank"),
        .account = value("account"),
        .holder = value("holder"),
    };
}

ProductTexts loadProductTexts(const std::filesystem::path& path) {
    return parseProductTexts(readWholeFile(path, 1 << 20));
}

std::string aboutText(const ProductTexts& texts) {
    return std::string(kProductTitle) +
           "\r\n"
           "\r\n"
           "Enginee version: Dravelin_v1 (04-2013)\r\n" +
           texts.rights + "\r\n\r\n" + texts.creditProgram + "\r\n" + texts.creditIdea + "\r\n" +
           texts.creditTeam;
}

std::string contactText(const ProductTexts& texts) {
    return "E-mail : " + orNotAvailable(texts.email) +
           "\r\nTelpon : " + orNotAvailable(texts.telephone);
}

std::string donationMessage(const ProductTexts& texts) {
    std::string message = "[Bantu Kami mengembangkan produk ini]\r\n\r\n";
    if (texts.bank.empty() && texts.account.empty() && texts.holder.empty()) {
        return message + "Rekening donasi " + std::string(kNotAvailable) + ".";
    }
    return message + "Transfer Bank " + orNotAvailable(texts.bank) +
           "\r\nNo. Rekening : " + orNotAvailable(texts.account) + "\r\na.n " +
           orNotAvailable(texts.holder);
}

}  // namespace tarvo
