#pragma once
// The menu routines of the forecasting program and the routines they chain into. Each runs on the
// user-interface thread with the program-wide state of app(), one at a time.

#include <map>
#include <string>

namespace forecast::ui {

// The texts of a dialog's edit fields as the designer left them, by control id.
using FieldTexts = std::map<int, std::string>;

// Start-up: builds the menu bar (see menu_bar.h) and dresses the main window.
bool INITIALSETTINGS();
void MAIN_PROGRAM();

// "О &программе".
void SHOW_ABOUT();

// "&Ввод данных": settings, base values, range check, forecast, confirmation.
void ENTER_MODULE_SETTINGS();
void ENTER_BASE_VALUES();
// The range check of the values the last input dialog stored; a refusal shows that dialog again
// with `typed`, the texts as the designer typed them.
void CHECK_INPUT_RANGES(FieldTexts typed);
void CONFIRM_VALUES();

// "&Оценка взаимосвязи" and "&Другие зависимости".
void ENTER_VARIATIONS();
void CHOOSE_VARIED_INPUT();

// Series and graph windows.
void BUILD_SERIES();
void SHOW_DETAILED_VIEW();
void SHOW_GENERAL_VIEW();

// "Доб&авить решение".
void ADD_SOLUTIONS();

// "&Расчет".
void RUN_RANKING();

// "Ре&зультаты".
void SHOW_INITIAL_VALUES();
void VIEW_RANKED_SOLUTIONS();

}  // namespace forecast::ui
