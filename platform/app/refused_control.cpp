/*
 * Moves the keyboard focus to the given control, if there is one, and selects a line edit's text.
 */
#include "platform/app/refused_control.h"

#include <QLineEdit>
#include <QWidget>

namespace platform {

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
