/*
 * Turns Enter and Escape key presses on a window into clicks on push buttons. The handlers return
 * true only when they have clicked.
 */
#include "platform/forms/button_keys.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include "platform/window/event_hook.h"

namespace platform {

bool PressFocusedButton(QWidget* window, const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // The number pad's Enter carries the keypad modifier, which is therefore ignored.
    if (!enter || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    // click() does nothing on a disabled button, so without this test the key would be reported as
    // used with nothing pressed.
    if (button == nullptr || !button->isEnabled() || !button->isVisible() ||
        button->window() != window) {
        return false;
    }
    button->click();
    return true;
}

void EnterPressesFocusedButton(QWidget* window) {
    OnEvent(*window, QEvent::KeyPress, [window](QEvent& event) {
        return PressFocusedButton(window, static_cast<QKeyEvent&>(event));
    });
}

void EscapePresses(QPushButton* button) {
    // The window is read once, so the button must already be in it; the handler ignores the key
    // once the button is deleted or moved to another window.
    QWidget* window = button->window();
    OnEvent(
        *window, QEvent::KeyPress, [window, button = QPointer<QPushButton>(button)](QEvent& event) {
            const auto& key = static_cast<QKeyEvent&>(event);
            if (button == nullptr || button->window() != window || key.key() != Qt::Key_Escape ||
                key.modifiers() != Qt::NoModifier || !button->isEnabled()) {
                return false;
            }
            button->click();
            return true;
        });
}

}  // namespace platform
