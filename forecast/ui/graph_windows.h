#pragma once
// The graph windows: the plans of the core replayed on the frame's windows, and the routines of
// the "&Графики" menu that lead to them.

#include "forecast/core/graph_plan.h"
#include "platform/frame/frame.h"

namespace forecast::ui {

// Closes, configures and draws every window of `plan`; the hint message is not part of it.
void replay_graph_plan(const GraphPlan& plan, platform::Frame& frame);

void DRAW_DETAILED_GRAPHS();
void DRAW_GENERAL_GRAPHS();

}  // namespace forecast::ui
