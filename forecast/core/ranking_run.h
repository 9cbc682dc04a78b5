#pragma once
// The ranking's view of the program-wide records: the listed solutions as ranking records, their
// recomputation through the model, and the base solution the initial values show.

#include <vector>

#include "forecast/core/ranking.h"
#include "forecast/core/state.h"

namespace forecast {

RankedSolution slot_solution(const SolutionList& list, int slot);

// Slots 1..SolutionCount in order.
std::vector<RankedSolution> listed_solutions(const ForecastState& state);

// Forecasts slots 2..SolutionCount anew (each slot's inputs through ModuleInputs, so these hold
// the last slot's afterwards) and gives the intervals the list spans.
CriterionBounds RECOMPUTE_LISTED_SOLUTIONS(ForecastState& state);

// The base values, their forecast and the routing probability of slot 1.
RankedSolution base_solution(const ForecastState& state);

}  // namespace forecast
