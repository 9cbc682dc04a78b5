#pragma once
// The callbacks of the ranking dialogs and the result viewers.

#include "platform/dialogs/dialog.h"

namespace forecast::ui {

// Dialog 117.
void ON_SETTING_CHOICE(platform::Dialog& dialog, int id, platform::CallbackKind kind);
// Dialog 118 and the paging through the listed solutions.
void VIEW_SOLUTION_LIST();
void ON_LIST_VIEWER_BUTTON(platform::Dialog& dialog, int id, platform::CallbackKind kind);
// Dialog 116.
void ON_RANKING_FIELD(platform::Dialog& dialog, int id, platform::CallbackKind kind);

// Dialog 111.
void ON_INITIAL_VALUES_SAVE(platform::Dialog& dialog, int id, platform::CallbackKind kind);
void WRITE_INITIAL_VALUES_FILE();
// Dialog 112.
void ON_RANKED_VIEWER_BUTTON(platform::Dialog& dialog, int id, platform::CallbackKind kind);
void WRITE_OPTIMAL_VALUES_FILE();

}  // namespace forecast::ui
