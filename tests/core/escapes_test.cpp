#include "core/escapes.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Each output's readers already know its form, so each style is pinned byte for byte.
TEST(Escapes, EachStyleShowsItsOwnCharactersAsEscapes) {
    struct Row {
        std::string_view text;
        EscapeStyle style;
        std::string_view shown;
    };
    const Row rows[] = {
        // The linter's findings: whole characters, quotes and backslashes too.
        {"caf\u00E9 \"q\" \\ \x01", EscapeStyle::quoted, "caf\u00E9 \\x22q\\x22 \\x5C \\x01"},
        {"a\u0085b\x7F\n", EscapeStyle::quoted, "a\\x85b\\x7F\\x0A"},
        // --explain's finds and replacements: bytes, a backslash doubled, quotes kept.
        {"\x01nyak\\ \"x\"\x7F", EscapeStyle::bytes, "\\x01nyak\\\\ \"x\"\\x7F"},
        {"\xC3\xA9\n", EscapeStyle::bytes, "\xC3\xA9\\x0A"},
        // File names and messages: line breaks and tabs by name, a backslash as it is.
        {"a\nb\rc\td\x1B\\", EscapeStyle::named, "a\\nb\\rc\\td\\x1B\\"},
        {"", EscapeStyle::named, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.shown));
        EXPECT_EQ(escapeForDisplay(row.text, row.style), row.shown);
    }
}

}  // namespace
}  // namespace tarvo
