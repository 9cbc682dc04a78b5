#pragma once
// The dialog resources of the ranking and the result viewers: the ranking dialog (116), the
// setting choice (117), the list viewer (118), the initial values (111) and the acceptable
// solutions (112). The last three share the controls of one solution page.

#include "platform/dialogs/dialog_module.h"

namespace forecast::ui {

inline constexpr int kInitialValuesDialog = 111;
inline constexpr int kRankedViewerDialog = 112;
inline constexpr int kRankingDialog = 116;
inline constexpr int kSettingChoiceDialog = 117;
inline constexpr int kListViewerDialog = 118;

inline constexpr int kSaveBox = 1164;  // also "Загрузить настройку пользователя" in 117
inline constexpr int kViewListBox = 1120;  // dialog 117
inline constexpr int kSettingChoiceText = 1112;
inline constexpr int kViewerHeader = 1162;
inline constexpr int kPreviousPage = 1160;
inline constexpr int kNextPage = 1161;

// Registers dialogs 111, 112, 116, 117 and 118.
void register_ranking_dialogs(platform::DialogModule& module);

}  // namespace forecast::ui
