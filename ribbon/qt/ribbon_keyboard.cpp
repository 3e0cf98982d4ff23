#include "ribbon/qt/ribbon_keyboard.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <optional>

#include "ribbon/qt/ribbon_accessible.h"

namespace tarvo::ribbon {
namespace {

std::optional<RibbonKey> keyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event.key() == Qt::Key_Backtab ||
        (event.key() == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
        return RibbonKey::BackTab;
    }
    if (mods != Qt::NoModifier) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Left:
            return RibbonKey::Left;
        case Qt::Key_Right:
            return RibbonKey::Right;
        case Qt::Key_Up:
            return RibbonKey::Up;
        case Qt::Key_Down:
            return RibbonKey::Down;
        case Qt::Key_Tab:
            return RibbonKey::Tab;
        case Qt::Key_Home:
            return RibbonKey::Home;
        case Qt::Key_End:
            return RibbonKey::End;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return RibbonKey::Enter;
        case Qt::Key_Space:
            return RibbonKey::Space;
        case Qt::Key_Escape:
            return RibbonKey::Escape;
        default:
            return std::nullopt;
    }
}

}  // namespace

RibbonKeyboard::RibbonKeyboard(QWidget* ribbon, RibbonBar& bar)
    : QObject(ribbon), ribbon_(ribbon), bar_(&bar) {
    // Clicks leave the keyboard where it is; only the keys below bring it here.
    ribbon_->setFocusPolicy(Qt::NoFocus);
    bar_->setKeyboardFocusListener([this] {
        ribbon_->update();
        tellScreenReader();
    });
    qApp->installEventFilter(this);
}

RibbonKeyboard::~RibbonKeyboard() {
    qApp->removeEventFilter(this);
    bar_->setKeyboardFocusListener(nullptr);
}

bool RibbonKeyboard::inRibbonWindow(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && widget->window() == ribbon_->window();
}

bool RibbonKeyboard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Keys the ribbon answers are not the window's shortcuts while it has the focus.
            if (watched == ribbon_ && active() && keyOf(*static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (inRibbonWindow(watched)) {
                return ribbonKey(watched, event);
            }
            break;
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && altAlone_ &&
                inRibbonWindow(watched)) {
                altAlone_ = false;
                active() ? leave() : enter();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate:
        case QEvent::ApplicationStateChange:
            altAlone_ = false;
            break;
        case QEvent::FocusOut:
            // Another widget took the keyboard (a click, a window opened by a key): the ribbon
            // lets go without moving the focus back.
            if (watched == ribbon_ && !moving_ && active()) {
                moving_ = true;
                bar_->dropKeyboardFocus();
                moving_ = false;
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool RibbonKeyboard::ribbonKey(QObject* watched, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Alt) {
        // Some platforms report Alt among the modifiers of its own press, some do not.
        altAlone_ = !key->isAutoRepeat() &&
                    (key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == Qt::NoModifier;
        return false;
    }
    altAlone_ = false;
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
        active() ? leave() : enter();
        return true;
    }
    if (!active() || watched != ribbon_) {
        return false;
    }
    const std::optional<RibbonKey> ribbonKey = keyOf(*key);
    if (!ribbonKey) {
        return false;
    }
    waiting_.push_back(*ribbonKey);
    if (answering_) {
        return true;
    }
    answering_ = true;
    while (!waiting_.empty()) {
        const RibbonKey next = waiting_.front();
        waiting_.pop_front();
        answer(next);
    }
    answering_ = false;
    return true;
}

void RibbonKeyboard::answer(RibbonKey key) {
    if (!active()) {
        return;  // an earlier key gave the keyboard back; the rest are not the ribbon's
    }
    const KeyOutcome outcome = bar_->keyDown(key);
    switch (outcome.action) {
        case KeyOutcome::Action::Ignored:
        case KeyOutcome::Action::Moved:
            break;
        case KeyOutcome::Action::Leave:
            leave();
            break;
        case KeyOutcome::Action::Press:
            leave();
            bar_->press(outcome.item);
            break;
    }
}

void RibbonKeyboard::enter() {
    QWidget* focus = QApplication::focusWidget();
    cameFrom_ = focus != nullptr && focus != ribbon_ && focus->window() == ribbon_->window()
                    ? focus
                    : nullptr;
    moving_ = true;
    ribbon_->setFocus(Qt::ShortcutFocusReason);
    moving_ = false;
    bar_->focusTabs();
}

void RibbonKeyboard::leave() {
    moving_ = true;
    bar_->dropKeyboardFocus();
    QWidget* back = cameFrom_ ? cameFrom_.data() : home_.data();
    if (back != nullptr) {
        back->setFocus(Qt::OtherFocusReason);
    } else {
        ribbon_->clearFocus();
    }
    moving_ = false;
}

void RibbonKeyboard::tellScreenReader() {
    const int item = focusedItem(*bar_);
    if (item < 0) {
        return;
    }
    QAccessibleEvent event(ribbon_, QAccessible::Focus);
    event.setChild(item);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tarvo::ribbon
