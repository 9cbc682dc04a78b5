#pragma once
// The Tab order of a form in the order the designer reads it: left to right along a line of
// controls, the lines from top to bottom.

class QWidget;

namespace platform {

// Orders every tab stop of `window` (the controls that Tab reaches, and every item of a radio
// group, which takes Tab while it is the checked one) by its place: the topmost control not yet
// placed starts a line, the controls whose vertical centre lies within its height stand on that
// line, and each line runs from left to right.
void OrderTabStopsByPlace(QWidget* window);

}  // namespace platform
