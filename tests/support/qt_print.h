#pragma once

#include <QString>
#include <ostream>

// GoogleTest shows a QString as its text. It must sit in QString's own (global) namespace.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
