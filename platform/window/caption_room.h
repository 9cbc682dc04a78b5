#pragma once
// The width a window needs for its whole caption as a window manager draws it, and windows made
// that wide: a window is otherwise only as wide as its controls, and a short content under a long
// caption leaves the caption cut ("Выбери… ритмы:") by the title bar. A window grows no further
// than its screen's available area, so that it still stands wholly on the screen.

#include <QString>

class QMessageBox;
class QWidget;

namespace platform {

// The caption in the title font, bold and at least 10 points as window managers draw titles, and
// the title bar's four buttons (window menu, minimise, maximise, close), each a square as high as
// the bar, with the frame and a margin on either side.
int CaptionRoom(const QString& caption, const QWidget* window);

// The width `window` takes for its own caption: the room its caption needs, or the whole width
// of its screen's available area beside the window's frame when the caption needs more.
int CaptionWidth(const QWidget& window);

// Widens the box's layout so that the box is as wide as its caption needs.
void FitCaption(QMessageBox& box);

// Widens any other window, now, to the width its caption needs; a fixed-size window keeps its
// height and stays fixed. A maximised or full-screen window is left as it is.
void WidenForCaption(QWidget& window);

// The same each time `window` is shown, once its size for showing is settled and before it is
// placed: for a window whose caption or size is set after it is made.
void KeepCaptionWhole(QWidget& window);

}  // namespace platform
