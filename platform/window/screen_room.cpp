#include "platform/window/screen_room.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

QMargins FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

// The frame the window manager draws around `window`: its own once it is shown with one, else that
// of another window of the program already shown, else none.
QMargins WindowFrameMargins(const QWidget* window) {
    if (window->isVisible() && !FrameOf(window).isNull()) {
        return FrameOf(window);
    }
    // Before it is first shown a window knows no frame yet; the window manager gives every
    // window of the program the same one.
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown != window && shown->isVisible() && !FrameOf(shown).isNull()) {
            return FrameOf(shown);
        }
    }
    return {};
}

}  // namespace

QSize ScreenRoom(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    return screen->availableGeometry().size().shrunkBy(WindowFrameMargins(window));
}

}  // namespace platform
