#pragma once
// Taking a module's parameters from the result file of the forecasting program ("OPTZNACH.txt") or
// of the uncertainty decision program ("znach2.txt"): each value is found by the label at the start
// of its line and lands in a parameter field, some of them formed from two values.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "algselect/core/field_table.h"

namespace algselect {

// Relative to the program's own folder: the run folders of the suite lie side by side.
inline constexpr std::string_view kForecastResultPath = "../../TARVO1_CAD/RUN/OPTZNACH.txt";
inline constexpr std::string_view kUncertaintyResultPath = "../../TARVO2_CAD/Run/znach2.txt";

// Targets below zero are values kept for the end of the file, where each pair forms one field.
inline constexpr int kStepX = -1;
inline constexpr int kStepY = -2;
inline constexpr int kMeanLengthX = -3;
inline constexpr int kMeanLengthY = -4;
inline constexpr int kCountX = -5;
inline constexpr int kCountY = -6;

struct ImportLabel {
    std::string_view label;  // UTF-8; matched in code page 1251
    int target;              // parameter field index, or one of the kept values above
    double added;            // added to the value read: the via count becomes a layer count
};

// Tried in this order on every line.
extern const std::array<ImportLabel, 11> ImportFieldMap;

struct ImportResult {
    // The value each field receives; fields left unset keep their text.
    std::array<std::optional<double>, kFieldCount> fields{};
    // A number after a label did not read: the fields set before it stay, nothing is formed.
    bool read_error = false;
};

// The whole file as stored (code page 1251, CR LF or LF line ends). Of a forecasting-program file
// only the first solution, the best-ranked one, is taken.
ImportResult ImportResultFile(std::string_view bytes);

// Writes the imported values into the field texts with the user's decimal separator. Each value
// also goes to the other fields of its equal-field group, so that it reaches the shown tabs when
// its own tab is hidden.
void ApplyImport(const ImportResult& result, char dec_sep, FieldTexts& texts);

// The message of a read error, two lines.
inline constexpr std::string_view kImportErrorText =
    "Ошибка при чтении файла!\nЧтение не выполнено!";

// The choice of the source in the file dialog. Items of the radio group as shown, given which of
// the two files could be read; the preset item is always the last one ("none").
enum class ImportSource { None, Forecast, Uncertainty };

struct SourceChoice {
    std::vector<std::string_view> items;  // UTF-8 item texts in order
    int preset = 0;
};

SourceChoice SourceDialogItems(bool forecast_present, bool uncertainty_present);

// The file the chosen item stands for.
ImportSource ChosenSource(bool forecast_present, bool uncertainty_present, int chosen_item);

}  // namespace algselect
