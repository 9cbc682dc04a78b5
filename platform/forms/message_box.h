#pragma once
// The message box of the form programs: a text, a caption and one OK button, modal over its owner.

#include <QString>

class QWidget;

namespace platform {

// `owner` may be nullptr (the box then belongs to the application). Line breaks are "\n". The box
// stands centred over its owner's window, or over the nearest shown window of that window's owners
// while it is not shown, or over the screen.
void ShowMessage(QWidget* owner, const QString& text, const QString& caption);

// The same box with the error icon, for a failure that ended an action.
void ShowErrorMessage(QWidget* owner, const QString& text, const QString& caption);

}  // namespace platform
