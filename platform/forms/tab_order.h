#pragma once
// The Tab order of a form in the order the designer reads it: left to right along a line of
// controls, the lines from top to bottom.

class QWidget;

namespace platform {

// Orders every tab stop of `window` (the controls that Tab reaches) by its place: controls whose
// heights overlap the first of a line stand on that line, each line from left to right.
void OrderTabStopsByPlace(QWidget* window);

}  // namespace platform
