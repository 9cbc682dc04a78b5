#include "platform/forms/button_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

namespace {

class EnterFilter : public QObject {
  public:
    explicit EnterFilter(QWidget* window) : QObject(window), window_(window) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == window_ && event->type() == QEvent::KeyPress) {
            return PressFocusedButton(window_, *static_cast<QKeyEvent*>(event));
        }
        return false;
    }

  private:
    QWidget* window_;
};

}  // namespace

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
    window->installEventFilter(new EnterFilter(window));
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
