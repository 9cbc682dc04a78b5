#include "platform/forms/button_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/window/window_event.h"

namespace platform {

bool PressFocusedButton(QWidget* window, const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!enter || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (button == nullptr || !button->isEnabled() || !button->isVisible() ||
        button->window() != window) {
        return false;
    }
    button->click();
    return true;
}

void EnterPressesFocusedButton(QWidget* window) {
    OnWindowEvent(*window, QEvent::KeyPress, [window](QEvent& event) {
        return PressFocusedButton(window, static_cast<const QKeyEvent&>(event));
    });
}

void FocusRefusedControl(QWidget* control) {
    if (control == nullptr) {
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->selectAll();
    }
}

}  // namespace platform
