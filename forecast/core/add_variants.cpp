/*
 * Serves a dialog that adds variants differing in one input. add_dialog_texts words the choices,
 * and add_selected_variants turns the ticked ones into new slots of the solution list. Value 1 of
 * each input is the base; values 2 to VALUE_COUNT of the varied input are the ones offered.
 */
#include "forecast/core/add_variants.h"

#include "forecast/core/number_text.h"

namespace forecast {

namespace {

// Caption names by input index; Bp's has no "=".
constexpr std::array<const char*, INPUT_COUNT + 1> CAPTION_NAMES = {
    "", "B =", "tx =", "ty =", "nx =", "ny =", "C =", "Hx =", "Hy =", "Bz =", "Bp", "t =", "n ="};

std::string value_text(const ParamValues& values, int input, int k) {
    if (is_real_input(input)) {
        return f_field(real_values(values, input)[k], 4, 2);
    }
    return i_field(int_values(values, input)[k], 2);
}

// "name = value" pairs of the inputs first..last other than the varied one, "; " between them.
std::string fixed_line(const ParamValues& values, int varied_input, int first, int last) {
    std::string line;
    for (int input = first; input <= last; ++input) {
        if (input == varied_input) {
            continue;
        }
        if (!line.empty()) {
            line += "; ";
        }
        line += std::string(INPUT_NAMES[static_cast<std::size_t>(input)]) + " = " +
                value_text(values, input, 1);
    }
    return trim_blanks(line);
}

// Compares the varied input alone, and reals exactly, against the slots in use, which count from
// 1.
bool listed(const ForecastState& state, int input, int k) {
    for (int slot = 1; slot <= state.SolutionCount; ++slot) {
        const ModuleInputs in = slot_inputs(state.SolutionList, slot);
        const bool same = is_real_input(input)
                              ? real_input(in, input) == real_values(state.ParamValues, input)[k]
                              : int_input(in, input) == int_values(state.ParamValues, input)[k];
        if (same) {
            return true;
        }
    }
    return false;
}

}  // namespace

AddDialogTexts add_dialog_texts(const ParamValues& values, int varied_input) {
    AddDialogTexts texts;
    for (int k = 2; k <= VALUE_COUNT; ++k) {
        // Captions count from 0 while offered values start at 2, so value 2 goes to box 0.
        texts.box_captions[static_cast<std::size_t>(k - 2)] =
            CAPTION_NAMES.at(static_cast<std::size_t>(varied_input)) +
            value_text(values, varied_input, k);
    }
    texts.fixed_line1 = fixed_line(values, varied_input, IN_B, IN_HY);
    texts.fixed_line2 = fixed_line(values, varied_input, IN_BZ, IN_N);
    return texts;
}

void clear_add_selection(ForecastState& state) {
    state.AddSelection.fill(false);
}

AddOutcome add_selected_variants(ForecastState& state) {
    AddOutcome outcome;
    const int input = state.VariedInput;
    for (int k = 2; k <= VALUE_COUNT; ++k) {
        // Tested before the room check, so a full list is not reported for a value already there.
        // Slots filled earlier in this loop are searched too: if values 2 and 3 are equal and both
        // ticked, one is added.
        if (!state.AddSelection[k] || listed(state, input, k)) {
            continue;
        }
        if (state.SolutionCount >= MAX_SOLUTIONS) {
            outcome.list_full = true;
            return outcome;
        }
        // Starts from the base values, then overwrites the varied input.
        ModuleInputs variant = inputs_at(state.ParamValues, 1);
        if (is_real_input(input)) {
            real_input(variant, input) = real_values(state.ParamValues, input)[k];
        } else {
            int_input(variant, input) = int_values(state.ParamValues, input)[k];
        }
        // Raised first, because the new count is also the number of the slot to fill.
        ++state.SolutionCount;
        set_slot_inputs(state.SolutionList, state.SolutionCount, variant);
        ++outcome.added;
        // Taking the last slot reports a full list as well: with one slot free and one value
        // ticked, added is 1 and list_full is true.
        if (state.SolutionCount == MAX_SOLUTIONS) {
            outcome.list_full = true;
            return outcome;
        }
    }
    return outcome;
}

}  // namespace forecast
