#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;

namespace tarvo {

// The status bar along the bottom of the main window: four panels, left to right. Their designed
// widths add up to more than the window, so the caps-lock panel never passes the right edge and
// the counter panel gives up the width, then the direction and dialect panels, each down to
// what its text needs; only in a bar narrower than the window's minimum do they give up more,
// so every window size shows the caps-lock panel.
class StatusPanels : public QWidget {
public:
    explicit StatusPanels(QWidget* parent = nullptr);

    // Panels counted from 1, as the window addresses them.
    QLabel* panel(int index) const { return panels_.at(std::size_t(index - 1)); }

    // Panel 4 shows "CAPS" in normal ink while caps lock is on, dimmed while it is off.
    void showCapsLock(bool on);
    bool capsLockShownOn() const { return capsOn_; }

    // A hint written as a link in the room panel 1's own text leaves free, cut short with its
    // whole text in the tool tip when the room is small; an empty text takes it away. Clicking
    // it calls `onHintClicked`.
    void showHint(const QString& text, const QString& toolTip);
    QLabel* hint() const { return hint_; }
    // The hint's whole text; the label may show it cut short.
    const QString& hintText() const { return hintText_; }
    std::function<void()> onHintClicked;

    // The narrowest bar that shows every panel with its text whole, in pixels, from the panels'
    // font: the window's minimum width keeps to it.
    int narrowestWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    // What panel i (from 0) needs for the widest text it shows, in pixels.
    int neededWidth(int i) const;

    void placeHint();

    std::array<QLabel*, 4> panels_{};
    QLabel* hint_ = nullptr;
    QString hintText_;
    bool capsOn_ = false;
};

}  // namespace tarvo
