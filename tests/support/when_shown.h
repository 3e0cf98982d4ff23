#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <functional>

namespace tarvo::testing {

// Runs `act` on the widget `find` returns as soon as there is one (a menu or a modal window
// that some event loop is about to show).
inline void whenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act,
                      int triesLeft = 500) {
    QTimer::singleShot(10, [find, act, triesLeft] {
        if (QWidget* widget = find(); widget && widget->isVisible()) {
            act(widget);
        } else if (triesLeft > 0) {
            whenShown(find, act, triesLeft - 1);
        } else {
            ADD_FAILURE() << "nothing was shown";
        }
    });
}

}  // namespace tarvo::testing
