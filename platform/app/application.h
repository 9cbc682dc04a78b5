#pragma once
// What every program sets up once, right after its application object: Qt's own texts (file
// dialogs, the buttons of standard message boxes, the context menu of a text field) in Russian
// whatever the system locale, the programs' own icon on every window, F10 for the menu bar, and a
// save at the file-size limit that fails with its reason rather than ending the program.

#include <QIcon>

namespace platform {

// Installs Qt's Russian translations; false when they are not installed on this machine, and the
// texts stay Qt's English ones.
bool UseRussianQtTexts();

// The plain icon of the suite, drawn at run time: a module board with one chip on it.
QIcon ProgramIcon();

// All of the above, the icon drawn when first asked for and the standard icons made so too
// (icon_on_demand.h), Qt's formats in Russian (user_locale.h), F10 for the menu bar
// (menu_keys.h), a save at the file-size limit reported, not fatal (file_size_signal.h), and the
// focus shown from the first paint (focus_marks.h), for a program's main.
void SetUpProgram();

}  // namespace platform
