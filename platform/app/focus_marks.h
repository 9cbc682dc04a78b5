#pragma once
// The control that has the focus shows it, from the first paint of its window and whatever brought
// the focus there. Styles hide focus frames until the first Tab in a window, and some draw a
// focused push button just as they draw the default one, so the window would not tell which
// control Space or the typed keys reach.

namespace platform {

// Makes the application's style show the focus so, over the style it has now: call it after
// UseF10ForMenuBar (menu_keys.h), which builds on the style's name. A second call does nothing.
void ShowFocusAlways();

}  // namespace platform
