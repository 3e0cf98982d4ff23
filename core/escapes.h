#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// How a text from a file or the user is shown on one line of the program's own output, so that
// no byte of it can break the line, clear the terminal or pass for the output's own punctuation.
// Each output keeps the form its readers (and scripts) already know.
enum class EscapeStyle {
    // Each control byte as \xHH and a backslash doubled: a record's find and replacement in
    // `--explain`, where the compiled dictionaries' marks are control characters.
    bytes,
    // Line breaks and tabs by name (\n, \r, \t), other control bytes as \xHH: file names and
    // messages.
    named,
    // Whole UTF-8 characters: the C0 and C1 controls, double quotes and backslashes as \xHH, so
    // a text shown between double quotes stays unambiguous: the linter's findings.
    quoted,
};

std::string escapeForDisplay(std::string_view text, EscapeStyle style);

}  // namespace tarvo
