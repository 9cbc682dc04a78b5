#pragma once
// What every program sets up once, right after its application object: Qt's own texts (file
// dialogs, the buttons of standard message boxes, the context menu of a text field) in Russian
// whatever the system locale, the programs' own icon on every window, and F10 for the menu bar.

#include <QIcon>

namespace platform {

// Installs Qt's Russian translations; false when they are not installed on this machine, and the
// texts stay Qt's English ones.
bool UseRussianQtTexts();

// The plain icon of the suite, drawn at run time: a module board with one chip on it.
QIcon ProgramIcon();

// All of the above, the icon drawn when first asked for and the standard icons made so too
// (icon_on_demand.h), Qt's formats in Russian (user_locale.h) and F10 for the menu bar
// (menu_keys.h), for a program's main.
void SetUpProgram();

}  // namespace platform
