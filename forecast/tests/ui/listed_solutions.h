#pragma once
// The solution list the ranking and result viewer tests start from.

#include "forecast/core/model.h"
#include "forecast/core/state.h"

namespace forecast::ui::ranking_tests {

// The base entered and forecast at the initial values with the module kind as set, and the
// variants 10 x 10 and 2 x 3 added to the list.
inline void list_base_and_two_variants(ForecastState& s) {
    s.ModuleInputs = initial_inputs();
    COMPUTE_FORECAST(s);
    set_slot_inputs(s.SolutionList, 1, s.ModuleInputs);
    set_slot_outputs(s.SolutionList, 1, s.ModuleOutputs);
    set_series_at(s.OutputSeries, 1, s.ModuleOutputs);
    s.ValuesEntered = 1;
    ModuleInputs variant = initial_inputs();
    variant.nx = 10;
    variant.ny = 10;
    set_slot_inputs(s.SolutionList, 2, variant);
    variant.nx = 2;
    variant.ny = 3;
    set_slot_inputs(s.SolutionList, 3, variant);
    s.SolutionCount = 3;
}

}  // namespace forecast::ui::ranking_tests
