#pragma once
// The keys of a group of radio buttons, alike in every window: the group is one Tab stop, entered
// on its checked item (on its first while none is checked), and the arrow keys move the check
// with the focus, each move a choice of the designer as a click is.

class QAbstractButton;
class QButtonGroup;

namespace platform {

// Gives the buttons of `group` these keys; call it once all its buttons are in it.
void UseRadioKeys(QButtonGroup* group);

// A button of a group of radio buttons: a place in the Tab order even while it is no Tab stop.
bool IsRadioItem(const QAbstractButton* button);

}  // namespace platform
