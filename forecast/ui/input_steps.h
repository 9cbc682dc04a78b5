#pragma once
// The callbacks of the input dialogs and the map of the further-value fields.

#include <optional>

#include "platform/dialogs/dialog.h"

namespace forecast::ui {

// Dialog 102.
void ON_MODULE_KIND(platform::Dialog& dialog, int id, platform::CallbackKind kind);
void ON_PIN_LAYOUT(platform::Dialog& dialog, int id, platform::CallbackKind kind);
void ON_PLACEMENT_CRITERION(platform::Dialog& dialog, int id, platform::CallbackKind kind);
// Dialog 101.
void FILTER_NUMERIC_FIELD(platform::Dialog& dialog, int id, platform::CallbackKind kind);
// Dialog 103.
void ON_CONFIRM_OK(platform::Dialog& dialog, int id, platform::CallbackKind kind);
// Dialog 104.
void FILTER_VARIATION_FIELD(platform::Dialog& dialog, int id, platform::CallbackKind kind);
// Dialog 105.
void ON_VARIED_INPUT(platform::Dialog& dialog, int id, platform::CallbackKind kind);

// The input (1..12) and value (2..8) an edit field of dialog 104 stands for.
struct VariationCell {
    int input;
    int value;
};
std::optional<VariationCell> variation_cell(int id);

// The input (1..12) an edit field of dialog 101 stands for.
std::optional<int> base_value_input(int id);

}  // namespace forecast::ui
