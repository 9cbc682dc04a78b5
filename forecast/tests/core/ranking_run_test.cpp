#include "forecast/core/ranking_run.h"

#include <gtest/gtest.h>

#include "forecast/core/model.h"

namespace forecast {
namespace {

// A printed board with the initial values in slot 1 and a 10 x 10 variant in slot 2, whose
// outputs are still stale.
ForecastState board_with_variant() {
    ForecastState state;
    state.ModuleSettings.ModuleKind = 2;
    state.ModuleInputs = initial_inputs();
    COMPUTE_FORECAST(state);
    set_slot_inputs(state.SolutionList, 1, state.ModuleInputs);
    set_slot_outputs(state.SolutionList, 1, state.ModuleOutputs);
    ModuleInputs variant = initial_inputs();
    variant.nx = 10;
    variant.ny = 10;
    set_slot_inputs(state.SolutionList, 2, variant);
    state.SolutionCount = 2;
    return state;
}

TEST(RankingRun, RecomputesTheVariantsAndSpansTheirIntervals) {
    ForecastState state = board_with_variant();
    const CriterionBounds bounds = RECOMPUTE_LISTED_SOLUTIONS(state);
    EXPECT_EQ(state.SolutionList.V[2], 176);
    EXPECT_EQ(state.SolutionList.Q[2], 12);
    EXPECT_FLOAT_EQ(state.SolutionList.Qx[2], 1471.4838f);
    EXPECT_EQ(state.SolutionList.RoutingProbability[2], 1.0f);
    // The model's records are left with the last slot's.
    EXPECT_EQ(state.ModuleInputs.nx, 10);
    EXPECT_EQ(state.ModuleOutputs.V, 176);

    EXPECT_EQ(bounds[2].lower.integer, 7);
    EXPECT_EQ(bounds[2].upper.integer, 176);
    EXPECT_EQ(bounds[8].lower.integer, 2);
    EXPECT_EQ(bounds[8].upper.integer, 12);
    EXPECT_EQ(bounds[6].lower.real, 67.5f);
    EXPECT_EQ(bounds[6].upper.real, state.SolutionList.Qx[2] + 0.01f);
    EXPECT_EQ(bounds[9].lower.real, 1.0f);
    EXPECT_EQ(bounds[9].upper.real, 1.0f);

    // Untouched, the intervals admit the whole list.
    RankingState ranking;
    ranking.bounds = bounds;
    SELECT_AND_ORDER(listed_solutions(state), ranking);
    EXPECT_EQ(ranking.RankedCount, 2);
    // With B = 2 both mean lengths are the same for 1 x 1 and 10 x 10; the fewer pins come first.
    EXPECT_EQ(ranking.ranked[0].nx, 1);
}

TEST(RankingRun, BaseSolutionTakesTheEnteredValuesAndTheirForecast) {
    ForecastState state = board_with_variant();
    set_inputs_at(state.ParamValues, 1, initial_inputs());
    set_series_at(state.OutputSeries, 1, slot_outputs(state.SolutionList, 1));
    const RankedSolution base = base_solution(state);
    EXPECT_EQ(base.B, 2);
    EXPECT_EQ(base.n, 2.3f);
    EXPECT_EQ(base.V, 7);
    EXPECT_EQ(base.Q, 2);
    EXPECT_EQ(base.RoutingProbability, 1.0f);
    EXPECT_EQ(base, slot_solution(state.SolutionList, 1));
}

}  // namespace
}  // namespace forecast
