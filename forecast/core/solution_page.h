#pragma once
// The texts of one solution as the viewers show it and the result files carry it: the three module
// texts and the trimmed value texts of its twelve inputs and ten outputs.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "forecast/core/ranking.h"
#include "forecast/core/state.h"

namespace forecast {

std::string module_kind_text(int module_kind);
std::string pin_layout_text(int pin_layout);
std::string placement_text(int placement_criterion);

// The 22 values in the order of the result files: B, tx, ty, nx, ny, C, Hx, Hy, Bz, Bp, t, n,
// Lsrx, Lsry, V, Lsum, Psum, Ssum, Qx, Qy, Q, RoutingProbability.
std::array<std::string, 22> solution_value_texts(const RankedSolution& solution);

// Control id and text of every variable control of the page that dialogs 111, 112 and 118 share.
using PageTexts = std::vector<std::pair<int, std::string>>;
PageTexts solution_page_texts(const RankedSolution& solution, const ModuleSettings& module);

// Headers of the paging viewers: the listed solutions and the ranked ones.
std::string list_viewer_header(int page, int count);
std::string ranked_viewer_header(int page, int count);

}  // namespace forecast
