#pragma once

#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <memory>
#include <string>

class QWidget;

namespace tarvo {

// Small helpers every window of the program shares.

// A rectangle designed in twips, in logical pixels.
QRect twipsRect(float left, float top, float width, float height);

QFont designedFont(const QString& family, double points, bool bold = false);

// Texts inside the program are UTF-8 with CR LF line ends; Qt shows a line end as "\n". A text
// that begins with U+FEFF keeps it.
QString displayText(const std::string& utf8);

// A modal message box with an information icon and an OK button, or Yes and No. The text is
// shown as plain text: it often holds what a user typed or a file held (a word, a file's name),
// which must never be taken for markup that could load pictures or files.
void informUser(QWidget* parent, const std::string& text, const std::string& title);
bool askUser(QWidget* parent, const std::string& text, const std::string& title);
// The box both show, not yet shown.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const std::string& text,
                                        const std::string& title,
                                        QMessageBox::StandardButtons buttons);

// A tool tip that shows `text` as it is, markup and all, with its line breaks, wrapped where a
// line is too long for the tip.
QString plainToolTip(const QString& text);

// Centres the window on its screen. A window larger than the screen's free area (the designed
// size at a high display scale on a small screen) is first made smaller, down to its minimum
// size; one that still does not fit keeps its top left corner, and with it its title bar and
// window buttons, on the screen.
void centreOnScreen(QWidget* window);

// Centres a small window over the window it belongs to, kept whole on that window's screen
// where it fits: it opens where the user is looking, whatever the window manager would choose.
void centreOnOwner(QWidget* window, const QWidget* owner);

// The name and description a screen reader gives the widget (UTF-8, Indonesian).
void describe(QWidget* widget, const char* name, const char* description);

// The program's icons: 1 the 48 x 48 program icon, 3 the donation window's 16 x 16 icon.
QIcon windowIcon(int number);
QPixmap programPicture();
QPixmap aboutPicture();

}  // namespace tarvo
