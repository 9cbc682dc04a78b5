/*
 * Gathers solutions from the program-wide records into flat ranking records. One field-by-field
 * copy joins inputs and outputs, both for a slot of the list and for the base solution, whose
 * outputs come mostly from the series. The recomputation first writes fresh outputs into the slots
 * and then reads the whole list back to span the intervals.
 */
#include "forecast/core/ranking_run.h"

#include "forecast/core/model.h"

namespace forecast {

namespace {

RankedSolution from_parts(const ModuleInputs& in, const ModuleOutputs& out) {
    RankedSolution s;
    s.B = in.B;
    s.tx = in.tx;
    s.ty = in.ty;
    s.nx = in.nx;
    s.ny = in.ny;
    s.C = in.C;
    s.Hx = in.Hx;
    s.Hy = in.Hy;
    s.Bz = in.Bz;
    s.Bp = in.Bp;
    s.V = out.V;
    s.Q = out.Q;
    s.t = in.t;
    s.n = in.n;
    s.Lsrx = out.Lsrx;
    s.Lsry = out.Lsry;
    s.Lsum = out.Lsum;
    s.Psum = out.Psum;
    s.Ssum = out.Ssum;
    s.Qx = out.Qx;
    s.Qy = out.Qy;
    s.RoutingProbability = out.RoutingProbability;
    return s;
}

}  // namespace

// The ranked list must have room for a full solution list, as all of its slots may be admitted.
static_assert(kRankedCapacity == MAX_SOLUTIONS);

RankedSolution slot_solution(const SolutionList& list, int slot) {
    return from_parts(slot_inputs(list, slot), slot_outputs(list, slot));
}

std::vector<RankedSolution> listed_solutions(const ForecastState& state) {
    std::vector<RankedSolution> listed;
    for (int slot = 1; slot <= state.SolutionCount; ++slot) {
        listed.push_back(slot_solution(state.SolutionList, slot));
    }
    return listed;
}

CriterionBounds RECOMPUTE_LISTED_SOLUTIONS(ForecastState& state) {
    // Slot 1 is not forecast again; its stored outputs still count in the intervals below.
    for (int slot = 2; slot <= state.SolutionCount; ++slot) {
        // The slots share one pair of module records, so each slot's outputs are copied out before
        // the next slot's inputs go in.
        state.ModuleInputs = slot_inputs(state.SolutionList, slot);
        COMPUTE_FORECAST(state);
        set_slot_outputs(state.SolutionList, slot, state.ModuleOutputs);
    }
    return default_intervals(listed_solutions(state));
}

RankedSolution base_solution(const ForecastState& state) {
    ModuleOutputs out;
    const OutputSeries& series = state.OutputSeries;
    out.Lsrx = series.Lsrx[1];
    out.Lsry = series.Lsry[1];
    out.V = series.V[1];
    out.Lsum = series.Lsum[1];
    out.Psum = series.Psum[1];
    out.Ssum = series.Ssum[1];
    out.Qx = series.Qx[1];
    out.Qy = series.Qy[1];
    out.Q = series.Q[1];
    // The probability is taken from the solution list, while the other nine outputs are element 1
    // of their series.
    out.RoutingProbability = state.SolutionList.RoutingProbability[1];
    return from_parts(inputs_at(state.ParamValues, 1), out);
}

}  // namespace forecast
