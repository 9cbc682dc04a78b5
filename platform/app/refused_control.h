#pragma once
// Where a window refuses what the designer entered, the refused control takes the focus.

class QWidget;

namespace platform {

// Puts the focus on a control that refused its entry, with a field's text selected whole, so
// the designer sees the fault and typing replaces it.
void FocusRefusedControl(QWidget* control);

}  // namespace platform
