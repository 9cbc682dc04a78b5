#pragma once
// The room a window has on its screen: the screen's available area less the frame that the window
// manager draws around the window. A window that widens for its texts grows no further than this.

#include <QSize>

class QWidget;

namespace platform {

// The largest size of `window` (its inside, without the frame) that stands wholly inside the
// available area of its screen.
QSize ScreenRoom(const QWidget* window);

}  // namespace platform
