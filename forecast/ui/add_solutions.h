#pragma once
// "Доб&авить решение": dialog 113 with one check box per further value of the varied input.

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_module.h"

namespace forecast::ui {

// Dialog 113 as a resource: the prompt, seven check boxes with their text on the left, the two
// lines of the fixed inputs and OK.
platform::DialogResource add_solutions_dialog();

// Click routine of the check boxes: all seven states into AddSelection.
void ON_ADD_SELECTION(platform::Dialog& dialog, int id, platform::CallbackKind kind);

}  // namespace forecast::ui
