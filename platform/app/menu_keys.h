#pragma once
// F10 selects a window's menu bar as a lone Alt does: the first menu is highlighted, Left and
// Right move between the menus, Down or Enter opens one, Escape steps back and then leaves the bar.
// The menus' own access keys keep working beside it. The menu the keys have selected is drawn
// highlighted whatever the style.

namespace platform {

// Makes F10 work so in every window of the program that has a menu bar, and the application's
// style draw the selected menu; a second call does nothing.
void UseF10ForMenuBar();

}  // namespace platform
