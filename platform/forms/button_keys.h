#pragma once
// Enter presses the push button that has the focus, as Space does, in every window of the form
// programs. Where a window has a default button, Enter in a field still presses that one.

class QKeyEvent;
class QPushButton;
class QWidget;

namespace platform {

// Presses the focused, enabled push button of `window` for an Enter key; false (and nothing
// pressed) for any other key or focus.
bool PressFocusedButton(QWidget* window, const QKeyEvent& event);

// The same rule for a window that is no Form: a main window or a dialog.
void EnterPressesFocusedButton(QWidget* window);

// Escape presses `button` in its window, as in a read-only window whose only button is "OK".
void EscapePresses(QPushButton* button);

}  // namespace platform
