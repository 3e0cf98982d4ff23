#include "widgets/window_kit.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStringDecoder>
#include <QWidget>
#include <algorithm>

#include "resources/artwork/artwork.h"
#include "surface/twips.h"
#include "widgets/qt_text.h"

namespace tarvo {

QRect twipsRect(float left, float top, float width, float height) {
    using surface::twipsToPixels;
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

QFont designedFont(const QString& family, double points, bool bold) {
    // The layouts are designed around Tahoma (a narrow Verdana) and Verdana. Where they are not
    // installed, the closest free faces keep the designed lines from overflowing their labels.
    static const bool substitutesInstalled = [] {
        const QStringList narrow = {QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("Liberation Sans Narrow")};
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), narrow);
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), narrow);
        QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)substitutesInstalled;
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString displayText(const std::string& utf8) {
    // Qt's plain UTF-8 conversion drops a leading byte order mark, which here is a character of
    // the user's text.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const std::string& text,
                                        const std::string& title,
                                        QMessageBox::StandardButtons buttons) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, displayText(title),
                                             displayText(text), buttons, parent);
    box->setTextFormat(Qt::PlainText);
    if (buttons & QMessageBox::Yes) {
        box->setDefaultButton(QMessageBox::Yes);
    }
    return box;
}

void informUser(QWidget* parent, const std::string& text, const std::string& title) {
    messageBox(parent, text, title, QMessageBox::Ok)->exec();
}

bool askUser(QWidget* parent, const std::string& text, const std::string& title) {
    return messageBox(parent, text, title, QMessageBox::Yes | QMessageBox::No)->exec() ==
           QMessageBox::Yes;
}

QString plainToolTip(const QString& text) {
    // Tool tips have no plain-text setting: rich text with every character escaped is the way
    // to show markup as written.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void describe(QWidget* widget, const char* name, const char* description) {
    widget->setAccessibleName(qtFromUtf8(name));
    widget->setAccessibleDescription(qtFromUtf8(description));
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect free = screen->availableGeometry();
    const QSize decoration = window->frameGeometry().size() - window->size();
    const QSize room = free.size() - decoration;
    if (window->width() > room.width() || window->height() > room.height()) {
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(free.center());
    window->move(std::max(frame.left(), free.left()), std::max(frame.top(), free.top()));
}

void centreOnOwner(QWidget* window, const QWidget* owner) {
    if (owner == nullptr) {
        centreOnScreen(window);
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    if (QScreen* screen = owner->screen()) {
        const QRect free = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), free.right()));
        frame.moveBottom(std::min(frame.bottom(), free.bottom()));
        frame.moveLeft(std::max(frame.left(), free.left()));
        frame.moveTop(std::max(frame.top(), free.top()));
    }
    window->move(frame.topLeft());
}

namespace {

QPixmap fromBytes(std::span<const std::uint8_t> bytes) {
    QPixmap pixmap;
    pixmap.loadFromData(bytes.data(), uint(bytes.size()));
    return pixmap;
}

// A picture that fails to decode still leaves the windows a mark of their own.
QPixmap drawnMark(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2B, 0x57, 0x9A));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size * 2 / 3);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("T"));
    return pixmap;
}

}  // namespace

QIcon windowIcon(int number) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap = fromBytes(artwork::windowIcon(number, scale));
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    if (icon.isNull()) {
        icon.addPixmap(drawnMark(number == 1 ? 48 : 16));
    }
    return icon;
}

QPixmap programPicture() {
    QPixmap pixmap = fromBytes(artwork::windowIcon(1));
    if (!pixmap.isNull()) {
        return pixmap;
    }
    return drawnMark(48);
}

QPixmap aboutPicture() {
    QPixmap pixmap = fromBytes(artwork::aboutPicture());
    if (!pixmap.isNull()) {
        return pixmap;
    }
    return drawnMark(235);
}

}  // namespace tarvo
