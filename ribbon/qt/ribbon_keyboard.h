#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <deque>

#include "ribbon/ribbon_bar.h"

namespace tarvo::ribbon {

// Hands the keyboard to the ribbon painted in `ribbon` as desktop ribbons take it: Alt pressed
// and released alone, or F10, anywhere in the ribbon's window puts the focus on the current
// tab; the ribbon then answers the arrows, Tab, Enter, Space and Escape (RibbonBar::keyDown),
// and the keyboard goes back to the widget it came from when it leaves. Alt held with another
// key is left to that key's shortcut. Screen readers are told each move of the focus. Owned by
// the ribbon's widget; the bar must outlive it.
class RibbonKeyboard : public QObject {
public:
    RibbonKeyboard(QWidget* ribbon, RibbonBar& bar);
    ~RibbonKeyboard() override;

    bool active() const { return bar_->keyboardFocus().has_value(); }
    // The widget the keyboard goes back to when no other had it before (the source area).
    void setHome(QWidget* home) { home_ = home; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inRibbonWindow(QObject* object) const;
    bool ribbonKey(QObject* watched, QEvent* event);
    void answer(RibbonKey key);
    void enter();
    void leave();
    void tellScreenReader();

    QWidget* ribbon_;
    RibbonBar* bar_;
    QPointer<QWidget> cameFrom_;
    QPointer<QWidget> home_;
    // Alt is down and no other key or click came since it went down.
    bool altAlone_ = false;
    // The focus moves because the ribbon moves it; its focus events are no user's doing.
    bool moving_ = false;
    // Showing a tab lets waiting window events run (the ribbon's builds do); a key that comes
    // in meanwhile waits its turn instead of cutting into the one being answered.
    bool answering_ = false;
    std::deque<RibbonKey> waiting_;
};

}  // namespace tarvo::ribbon
