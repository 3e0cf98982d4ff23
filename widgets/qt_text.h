#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/utf8_path.h"

namespace tarvo {

// Texts travel through the program as UTF-8; Qt holds them as UTF-16. Every Qt file crosses
// between the two here, and a file's name crosses on to std::filesystem only through
// core/utf8_path.h.

inline QString qtFromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline std::string utf8FromQt(const QString& text) {
    return text.toStdString();
}

inline std::filesystem::path pathFromQt(const QString& name) {
    return pathFromUtf8(utf8FromQt(name));
}

inline QString qtFromPath(const std::filesystem::path& path) {
    return qtFromUtf8(utf8FromPath(path));
}

// How many UTF-16 units the line break at `i` of `text` takes: 2 for CR LF, 1 for any other
// line end (CR, LF and the paragraph and line separators of Qt's text areas), 0 where there is
// none. Every line end is one line break, whichever system or widget wrote it.
inline qsizetype lineBreakAt(const QString& text, qsizetype i) {
    const QChar c = text[i];
    if (c == u'\r') {
        return i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
    }
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n' ? 1 : 0;
}

}  // namespace tarvo
