#include "app/qt/text_model.h"

#include "widgets/window_kit.h"

namespace tarvo {
namespace {

bool isLineBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n' || c == u'\r';
}

}  // namespace

std::string modelText(const QString& text) {
    // The stretches between line breaks are taken whole: a long document is converted at every
    // translation, and a character at a time was a tenth of opening one.
    QString out;
    out.reserve(text.size() + 8);
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isLineBreak(c)) {
            continue;
        }
        out += QStringView(text).sliced(from, i - from);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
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
        const QChar c = text[i];
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            length += 2;
        } else if (!c.isLowSurrogate()) {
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
        if (isLineBreak(c)) {
            cost = 2;
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                units = 2;
            }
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
