#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace tarvo {

// The status bar along the bottom of the main window: four panels of fixed width, left to right,
// cut off at the window's edge rather than widening the window.
class StatusPanels : public QWidget {
public:
    explicit StatusPanels(QWidget* parent = nullptr);

    // Panels counted from 1, as the window addresses them.
    QLabel* panel(int index) const { return panels_.at(std::size_t(index - 1)); }

    // Panel 4 shows "CAPS" in normal ink while caps lock is on, dimmed while it is off.
    void showCapsLock(bool on);
    bool capsLockShownOn() const { return capsOn_; }

private:
    std::array<QLabel*, 4> panels_{};
    bool capsOn_ = false;
};

}  // namespace tarvo
