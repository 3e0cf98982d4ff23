#include "app/qt/text_model.h"

#include "widgets/qt_text.h"
#include "widgets/window_kit.h"

namespace tarvo {

std::string modelText(const QString& text) {
    // The stretches between line breaks are taken whole: a long document is converted at every
    // translation, and a character at a time was a tenth of opening one.
    QString out;
    out.reserve(text.size() + 8);
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype lineBreak = lineBreakAt(text, i);
        if (lineBreak == 0) {
            continue;
        }
        out += QStringView(text).sliced(from, i - from);
        i += lineBreak - 1;
        out += QLatin1String("\r\n");
        from = i + 1;
    }
    out += QStringView(text).sliced(from);
    return out.toStdString();
}

QString qtText(const std::string& text) {
    return displayText(text);
}

qsizetype modelLength(const QString& text) {
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype lineBreak = lineBreakAt(text, i)) {
            i += lineBreak - 1;
            length += 2;
        } else if (!text[i].isLowSurrogate()) {
            ++length;
        }
    }
    return length;
}

QString fittingPrefix(const QString& text, qsizetype room) {
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        qsizetype units = 1;
        qsizetype cost = 1;
        if (const qsizetype lineBreak = lineBreakAt(text, i)) {
            cost = 2;
            units = lineBreak;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            units = 2;
        }
        if (used + cost > room) {
            break;
        }
        used += cost;
        i += units;
    }
    return text.left(i);
}

}  // namespace tarvo
