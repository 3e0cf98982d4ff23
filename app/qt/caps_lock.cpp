#include "app/qt/caps_lock.h"

#include <QGuiApplication>

#if defined(_WIN32)
#include <windows.h>
#elif defined(TARVO_HAVE_X11)
#include <QtGui/qguiapplication_platform.h>
// Xlib's macros (None, Bool, KeyPress) clash with Qt's names, so it comes last and alone.
#include <X11/XKBlib.h>
#endif

namespace tarvo {

std::optional<bool> capsLockOn() {
#if defined(_WIN32)
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
#elif defined(TARVO_HAVE_X11)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return std::nullopt;
    }
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) {
        return std::nullopt;
    }
    return (state.locked_mods & LockMask) != 0;
#else
    return std::nullopt;
#endif
}

}  // namespace tarvo
