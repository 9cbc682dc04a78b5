/*
 * Checks what a fresh ForecastState holds and that the helpers which address inputs by number
 * reach the right named fields. Inputs are numbered from 1, and the arrays of values, solutions
 * and series count from 1 as well. The tests write through one route, by number or by whole
 * record, and read through another, by field name, so a swapped field shows up.
 */
#include "forecast/core/state.h"

#include <gtest/gtest.h>

namespace forecast {
namespace {

TEST(State, StartValues) {
    const ForecastState s;
    EXPECT_EQ(s.ValuesEntered, 0);
    EXPECT_EQ(s.SolutionCount, 0);
    EXPECT_EQ(s.VariedInput, 1);
    EXPECT_EQ(s.ViewMode, 1);
    EXPECT_EQ(s.SeriesReady, 0);
    EXPECT_EQ(s.GraphWindowsOpen, 0);
    EXPECT_EQ(s.ModuleSettings.ModuleKind, 1);
    EXPECT_EQ(s.ModuleSettings.PinLayout, 1);
    EXPECT_EQ(s.ModuleSettings.PlacementCriterion, 1);
    EXPECT_EQ(s.ModuleInputs, ModuleInputs{});
    EXPECT_EQ(s.ModuleOutputs, ModuleOutputs{});
    for (int k = 2; k <= 8; ++k) {
        EXPECT_FALSE(s.AddSelection[k]);
    }
    // All 96 values at the lower ends of the ranges.
    const int lower[] = {2, 18, 25, 1, 1, 7, 1, 1, 3, 3};
    for (int k = 1; k <= 8; ++k) {
        // Inputs 1 to 10 are the integers, so the table is read at i - 1. The two real inputs, t
        // and n, follow them in the numbering and are compared separately.
        for (int i = IN_B; i <= IN_BP; ++i) {
            EXPECT_EQ(int_values(s.ParamValues, i)[k], lower[i - 1]);
        }
        EXPECT_EQ(s.ParamValues.t[k], 1.25f);
        EXPECT_EQ(s.ParamValues.n[k], 2.3f);
    }
}

TEST(State, AccessByInputIndexFollowsTheInputOrder) {
    ForecastState s;
    ModuleInputs in;
    for (int i = IN_B; i <= IN_BP; ++i) {
        // The number 100 + i marks a field by its place in the input order: B gets 101, Hy 108 and
        // Bp 110.
        int_input(in, i) = 100 + i;
    }
    in.t = 1.5f;
    in.n = 2.5f;
    EXPECT_EQ(in.B, 101);
    EXPECT_EQ(in.ny, 105);
    EXPECT_EQ(in.Bp, 110);
    EXPECT_EQ(real_input(in, IN_N), 2.5f);

    set_inputs_at(s.ParamValues, 3, in);
    EXPECT_EQ(s.ParamValues.Hy[3], 108);
    EXPECT_EQ(inputs_at(s.ParamValues, 3), in);
    // The neighbouring position must keep its start values after the write at 3.
    EXPECT_EQ(inputs_at(s.ParamValues, 2), initial_inputs());

    set_slot_inputs(s.SolutionList, MAX_SOLUTIONS, in);
    EXPECT_EQ(s.SolutionList.C[MAX_SOLUTIONS], 106);
    EXPECT_EQ(slot_inputs(s.SolutionList, MAX_SOLUTIONS), in);

    // The accessors are split by type: asking for a real input as an integer, or the reverse,
    // throws instead of converting.
    EXPECT_THROW(int_input(in, IN_T), std::out_of_range);
    EXPECT_THROW(real_values(s.ParamValues, IN_B), std::out_of_range);
    EXPECT_THROW(s.SolutionList.B[MAX_SOLUTIONS + 1], std::out_of_range);
    EXPECT_THROW(s.SolutionList.B[0], std::out_of_range);
    // Position 1 belongs to the base values, so the selection of further values begins at 2.
    EXPECT_THROW(s.AddSelection[1], std::out_of_range);
}

TEST(State, SlotOutputsAndSeriesHoldEveryField) {
    ForecastState s;
    ModuleOutputs out;
    // All ten numbers differ, so two outputs exchanged on the way in or out would break the
    // equality.
    out.Lsrx = 1;
    out.Lsry = 2;
    out.V = 3;
    out.Lsum = 4;
    out.Psum = 5;
    out.Ssum = 6;
    out.Qx = 7;
    out.Qy = 8;
    out.Q = -9;
    out.RoutingProbability = 0.5f;
    set_slot_outputs(s.SolutionList, 1, out);
    EXPECT_EQ(slot_outputs(s.SolutionList, 1), out);
    set_series_at(s.OutputSeries, 8, out);
    EXPECT_EQ(s.OutputSeries.Q[8], -9);
    EXPECT_EQ(s.OutputSeries.Qy[8], 8.0f);
    // Position 7 is checked because it lies next to the one written and must still be zero.
    EXPECT_EQ(s.OutputSeries.Lsrx[7], 0.0f);
}

}  // namespace
}  // namespace forecast
