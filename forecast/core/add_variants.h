#pragma once
// Adding chosen values of the varied input to the solution list as variants of the base solution,
// and the texts of the dialog that offers them.

#include <array>
#include <string>

#include "forecast/core/state.h"

namespace forecast {

constexpr int ADD_DIALOG = 113;
constexpr int ADD_PROMPT_ID = 1112;
constexpr int ADD_FIRST_BOX_ID = 1120;  // box 1120 + (k - 2) belongs to value k
constexpr int ADD_FIXED_LINE1_ID = 1127;
constexpr int ADD_FIXED_LINE2_ID = 1128;

constexpr const char* ADD_DIALOG_CAPTION = "Добавить решения";
constexpr const char* ADD_PROMPT =
    "Выделенное решение автоматически добавляется в общий список решений для последующего анализа. "
    "(Построение других зависимостей позволяет добавить иные решения.) Воспользоваться пунктом "
    "РАСЧЕТ следует только после добавления всех нужных решений.";
constexpr const char* LIST_FULL_MESSAGE = "Возможное количество различных решений достигнуто.";
constexpr const char* LIST_FULL_CAPTION = "Ввод закончен";

// The texts of the dialog for the current varied input: a caption per value 2..8 and the two lines
// of the other inputs at their base values. Integer values too wide for their I2 field are shown
// whole, so the designer can read which value a box stands for.
struct AddDialogTexts {
    std::array<std::string, VALUE_COUNT - 1> box_captions;  // values 2..8
    std::string fixed_line1;
    std::string fixed_line2;
};
AddDialogTexts add_dialog_texts(const ParamValues& values, int varied_input);

// Every showing of the dialog starts with nothing ticked.
void clear_add_selection(ForecastState& state);

struct AddOutcome {
    int added = 0;
    bool list_full = false;  // the designer is to be told LIST_FULL_MESSAGE
};

// For every ticked value 2..8 in order: skipped when a listed slot already holds it in the varied
// input, else appended as the base solution with that one input changed. A full list takes
// nothing more and keeps every solution it holds.
AddOutcome add_selected_variants(ForecastState& state);

}  // namespace forecast
