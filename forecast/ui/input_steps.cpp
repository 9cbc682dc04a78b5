/*
 * Runs the input dialogs as a chain of modal steps: module settings lead to the base values, and
 * accepted values lead either to the base solution and its confirmation or to the choice of the
 * varied input and BUILD_SERIES. Callbacks write each choice or number into ForecastState as they
 * fire, so the state is already up to date when a dialog closes. The field texts a dialog returns
 * serve to show it again after a refusal. ValuesEntered, set to 1 or 8 by the edit dialog just
 * run, tells CHECK_INPUT_RANGES which dialog to repeat and which step follows.
 */
#include "forecast/ui/input_steps.h"

#include <array>
#include <string>
#include <vector>

#include "forecast/core/confirmation_texts.h"
#include "forecast/core/input_check.h"
#include "forecast/core/model.h"
#include "forecast/core/state.h"
#include "forecast/ui/app_context.h"
#include "forecast/ui/input_dialogs.h"
#include "forecast/ui/refusal.h"
#include "forecast/ui/routines.h"

namespace forecast::ui {

namespace {

using platform::CallbackKind;
using platform::Dialog;

ForecastState& state() {
    return app().state;
}

// The filter rule of an edit field, storing into value k of the input.
void store_field(Dialog& dialog, int id, int input, int k) {
    const std::string text = dialog.text(id, FIELD_TEXT_LENGTH);
    // k indexes the value array as it is, 1 for the base value and 2 to 8 for the further ones,
    // while the tables of edit ids start at 0 and need an offset.
    ParamValues& values = state().ParamValues;
    if (is_real_input(input)) {
        real_values(values, input)[k] = filtered_real_value(text);
    } else {
        int_values(values, input)[k] = filtered_int_value(text);
    }
}

// Field ids have gaps, so they come from the tables. Input 5, value 1 gives kBaseEditIds[4], which
// is 1006; input 3, value 5 gives kVariationEditIds[2][3], as column 0 belongs to value 2.
int refused_field_id(const ValueCell& refused) {
    const auto input = static_cast<std::size_t>(refused.input - 1);
    return refused.value == 1
               ? kBaseEditIds[input]
               : kVariationEditIds[input][static_cast<std::size_t>(refused.value - 2)];
}

// Runs a filled dialog of edit fields, after a refusal with the typed texts and the refused field
// focused; returns the texts it closed with.
FieldTexts run_edit_dialog(Dialog& dialog, const std::vector<int>& ids, const Refusal* again) {
    // The caller has already filled the fields from the stored numbers. The refusal has to come
    // after that, or the stored values would cover the texts as typed.
    if (again != nullptr) {
        show_refusal(dialog, *again);
    }
    dialog.run();
    return closed_texts(dialog, ids);
}

// Steps 1 to 4 of the base-value input, up to the range check.
FieldTexts run_base_values_dialog(const Refusal* again = nullptr) {
    ForecastState& s = state();
    // Going back to the base values drops the count to the base solution alone, so RUN_RANKING
    // turns away until further solutions are counted again.
    s.SolutionCount = 1;
    FieldTexts typed;
    {
        Dialog dialog(app().dialogs, kBaseValuesDialog);
        for (int input = 1; input <= INPUT_COUNT; ++input) {
            const int id = kBaseEditIds[static_cast<std::size_t>(input - 1)];
            dialog.set_text(id, input_value_text(s.ParamValues, input, 1));
            dialog.set_callback(id, FILTER_NUMERIC_FIELD);
        }
        typed = run_edit_dialog(dialog, {kBaseEditIds.begin(), kBaseEditIds.end()}, again);
    }
    // Both lines run on every pass, before the range check. After a refusal they are simply
    // repeated, so ModuleInputs ends up with the values that passed.
    s.ValuesEntered = 1;
    s.ModuleInputs = inputs_at(s.ParamValues, 1);
    return typed;
}

// Steps 2 to 5 of the further-value input, up to the range check.
FieldTexts run_variations_dialog(const Refusal* again = nullptr) {
    ForecastState& s = state();
    FieldTexts typed;
    {
        Dialog dialog(app().dialogs, kVariationsDialog);
        for (int input = 1; input <= INPUT_COUNT; ++input) {
            dialog.set_text(kVariationBaseLabelId + input - 1,
                            input_value_text(s.ParamValues, input, 1));
        }
        // Collects the 84 edit ids, seven for each of the twelve inputs, so that the closing texts
        // can be read for all of them. Value 1 is a label here and is left out.
        std::vector<int> ids;
        for (int input = 1; input <= INPUT_COUNT; ++input) {
            for (int k = 2; k <= VALUE_COUNT; ++k) {
                const int id = kVariationEditIds[static_cast<std::size_t>(input - 1)]
                                                [static_cast<std::size_t>(k - 2)];
                dialog.set_text(id, input_value_text(s.ParamValues, input, k));
                dialog.set_callback(id, FILTER_VARIATION_FIELD);
                ids.push_back(id);
            }
        }
        typed = run_edit_dialog(dialog, ids, again);
    }
    // Set before the check runs: it makes a refusal reopen this dialog and lets
    // CHOOSE_VARIED_INPUT get past its guard.
    s.ValuesEntered = 8;
    return typed;
}

// The base values passed: the base solution into slot 1 and value 1 of the series.
void accept_base_values() {
    ForecastState& s = state();
    set_slot_inputs(s.SolutionList, 1, inputs_at(s.ParamValues, 1));
    // The forecast has to run before the two copies of ModuleOutputs below it. CONFIRM_VALUES
    // comes last because it shows texts made from OutputSeries, and its OK routine reads
    // ModuleOutputs.
    COMPUTE_FORECAST(s);
    set_series_at(s.OutputSeries, 1, s.ModuleOutputs);
    set_slot_outputs(s.SolutionList, 1, s.ModuleOutputs);
    CONFIRM_VALUES();
}

}  // namespace

// Searches the id table backwards, from id to cell. An id that is not in the table gives nullopt,
// and FILTER_VARIATION_FIELD then stores nothing.
std::optional<VariationCell> variation_cell(int id) {
    for (int input = 1; input <= INPUT_COUNT; ++input) {
        for (int k = 2; k <= VALUE_COUNT; ++k) {
            if (kVariationEditIds[static_cast<std::size_t>(input - 1)]
                                 [static_cast<std::size_t>(k - 2)] == id) {
                return VariationCell{input, k};
            }
        }
    }
    return std::nullopt;
}

// Id 1006 gives input 5 and id 1004 gives nullopt. The answer holds for dialog 101 alone, since
// other dialogs use the same numbers for other controls: in 103, 1006 is the label of input 1.
std::optional<int> base_value_input(int id) {
    for (int input = 1; input <= INPUT_COUNT; ++input) {
        if (kBaseEditIds[static_cast<std::size_t>(input - 1)] == id) {
            return input;
        }
    }
    return std::nullopt;
}

void ENTER_MODULE_SETTINGS() {
    ForecastState& s = state();
    // The settings cannot be changed while the graph windows are open; the command then ends
    // without a message.
    if (s.GraphWindowsOpen == 1) {
        return;
    }
    {
        Dialog dialog(app().dialogs, kSettingsDialog);
        // Relies on the seven radio ids being consecutive and in caption order: i = 4 fills 1169,
        // the perimeter layout.
        for (int i = 0; i < static_cast<int>(kSettingsCaptions.size()); ++i) {
            dialog.set_text(kKindMicrocircuit + i, kSettingsCaptions[static_cast<std::size_t>(i)]);
        }
        const ModuleSettings& m = s.ModuleSettings;
        dialog.set_checked(m.ModuleKind == 1 ? kKindMicrocircuit : kKindBoard, true);
        // The last branch takes 3 and also every value other than 1 and 2, so one button of the
        // group is checked whatever the state holds.
        dialog.set_checked(m.PinLayout == 1   ? kPinsOneSide
                           : m.PinLayout == 2 ? kPinsTwoSides
                                              : kPinsPerimeter,
                           true);
        dialog.set_checked(m.PlacementCriterion == 1 ? kPlacementMinLength : kPlacementRandom,
                           true);
        for (int id : {kKindMicrocircuit, kKindBoard}) {
            dialog.set_callback(id, ON_MODULE_KIND);
        }
        for (int id : {kPinsOneSide, kPinsTwoSides, kPinsPerimeter}) {
            dialog.set_callback(id, ON_PIN_LAYOUT);
        }
        for (int id : {kPlacementMinLength, kPlacementRandom}) {
            dialog.set_callback(id, ON_PLACEMENT_CRITERION);
        }
        // Nothing is read back afterwards. A group the user does not click keeps its stored
        // setting.
        dialog.run();
    }
    ENTER_BASE_VALUES();
}

void ON_MODULE_KIND(Dialog& dialog, int id, CallbackKind) {
    if (id != kKindMicrocircuit && id != kKindBoard) {
        return;
    }
    dialog.set_checked(id, true);
    state().ModuleSettings.ModuleKind = id == kKindMicrocircuit ? 1 : 2;
}

void ON_PIN_LAYOUT(Dialog& dialog, int id, CallbackKind) {
    if (id < kPinsOneSide || id > kPinsPerimeter) {
        return;
    }
    dialog.set_checked(id, true);
    // The three ids are consecutive, so the id gives the number: 1168 - 1167 + 1 = 2 for pins on
    // two sides.
    state().ModuleSettings.PinLayout = id - kPinsOneSide + 1;
}

void ON_PLACEMENT_CRITERION(Dialog& dialog, int id, CallbackKind) {
    if (id != kPlacementMinLength && id != kPlacementRandom) {
        return;
    }
    dialog.set_checked(id, true);
    state().ModuleSettings.PlacementCriterion = id == kPlacementMinLength ? 1 : 2;
}

void ENTER_BASE_VALUES() {
    // The dialog runs while the argument is evaluated, so the check starts with the new values and
    // ValuesEntered already stored.
    CHECK_INPUT_RANGES(run_base_values_dialog());
}

void FILTER_NUMERIC_FIELD(Dialog& dialog, int id, CallbackKind) {
    if (const std::optional<int> input = base_value_input(id)) {
        store_field(dialog, id, *input, 1);
    }
}

void CHECK_INPUT_RANGES(FieldTexts typed) {
    ForecastState& s = state();
    // A refusal shows the same dialog again with the values as typed, as often as needed; a loop
    // rather than a call back into the entry routine, so refusals do not pile up on the stack.
    while (const std::optional<ValueCell> refused =
               first_refused_value(s.ParamValues, s.ValuesEntered)) {
        app().frame.message_box("Некоторые элементы могут быть за пределами \rдопустимых значений",
                                "Неверный ввод");
        // The texts are moved out and the variable is assigned again just below, so it is not read
        // in between. The refusal lives to the end of this pass, which covers the dialog that gets
        // its address.
        const Refusal again{refused_field_id(*refused), std::move(typed)};
        typed =
            s.ValuesEntered == 1 ? run_base_values_dialog(&again) : run_variations_dialog(&again);
    }
    if (s.ValuesEntered == 8) {
        CHOOSE_VARIED_INPUT();
    } else if (s.ValuesEntered == 1) {
        accept_base_values();
    }
}

void CONFIRM_VALUES() {
    const ForecastState& s = state();
    Dialog dialog(app().dialogs, kConfirmDialog);
    for (int input = 1; input <= INPUT_COUNT; ++input) {
        dialog.set_text(kConfirmFirstInputId + input - 1,
                        input_value_text(s.ParamValues, input, 1));
    }
    // The twelve input labels end at 1006 + 11 = 1017 and the nine outputs follow from 1018, so
    // both loops can count upwards from their first id.
    const std::array<std::string, 9> outputs = confirmation_output_texts(s.OutputSeries);
    for (int i = 0; i < 9; ++i) {
        dialog.set_text(kConfirmFirstOutputId + i, outputs[static_cast<std::size_t>(i)]);
    }
    dialog.set_callback(kOkButton, ON_CONFIRM_OK);
    dialog.run();
}

void ON_CONFIRM_OK(Dialog& dialog, int, CallbackKind) {
    // The message comes before the close call, while the dialog with the values still exists.
    app().frame.message_box(probability_message(state().ModuleOutputs.RoutingProbability),
                            "Ввод данных закончен");
    dialog.close(kOkButton);
}

void ENTER_VARIATIONS() {
    // Further values build on the base values, which this dialog shows as labels, so it stays shut
    // until those have been entered.
    if (state().ValuesEntered == 0) {
        return;
    }
    CHECK_INPUT_RANGES(run_variations_dialog());
}

void FILTER_VARIATION_FIELD(Dialog& dialog, int id, CallbackKind) {
    if (const std::optional<VariationCell> cell = variation_cell(id)) {
        store_field(dialog, id, cell->input, cell->value);
    }
}

void CHOOSE_VARIED_INPUT() {
    ForecastState& s = state();
    if (s.ValuesEntered != 8) {
        return;
    }
    s.SeriesReady = 1;
    {
        Dialog dialog(app().dialogs, kVariedInputDialog);
        // VariedInput is counted from 1: input 3 checks radio button 1001 + 3 - 1 = 1003. Without
        // a click the earlier choice stays in force.
        dialog.set_checked(kVariedFirstRadioId + s.VariedInput - 1, true);
        dialog.set_text(kVariedHeadingId, kVariedHeading);
        for (int k = 0; k < INPUT_COUNT; ++k) {
            dialog.set_text(kVariedFirstRadioId + k, kVariedCaptions[static_cast<std::size_t>(k)]);
            dialog.set_callback(kVariedFirstRadioId + k, ON_VARIED_INPUT);
        }
        dialog.run();
    }
    BUILD_SERIES();
}

void ON_VARIED_INPUT(Dialog& dialog, int id, CallbackKind) {
    // Maps 1001..1012 to 1..12. Id 1013 would give 13 and is turned away, so VariedInput stays in
    // range for the radio id computed from it.
    const int k = id - (kVariedFirstRadioId - 1);
    if (k < 1 || k > INPUT_COUNT) {
        return;
    }
    dialog.set_checked(id, true);
    state().VariedInput = k;
}

}  // namespace forecast::ui
