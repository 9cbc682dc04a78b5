#pragma once
// The decision run of the result form: the model outputs of every pair of a design solution and a
// combination, a payoff matrix with its statistics and four rule opinions for every ticked output,
// the vote over all opinions and the winning pair, then the result form's texts and the report.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "uncertainty/core/state.h"

namespace uncertainty {

// The pair outputs, the matrices with their rule opinions and values, the votes and the winner.
// Needs nX, nY >= 1 and at least one opinion (std::invalid_argument otherwise). A Failure of the
// model ends it where it occurs, as does a Q matrix with a pair whose via count is not defined
// (ViaCountFailureText); whatever was stored before stays, and before the vote ChosenX,
// ChosenY and ResultReady keep their earlier values.
void ComputeDecision(UncertaintyState& state);

// The failure's text when Ox·Oy/tr - Lsum/2 is not positive for design solution s under
// combination c while Q gets a payoff matrix.
std::string ViaCountFailureText(int s, int c);

// The cost of design solution s under combination c for output k of a payoff matrix: only what
// that output needs is evaluated, and neither V nor Q is cut to a whole number.
long double MatrixCell(int k, const ModelInputs& in, std::uint8_t PlacementCriterion);

// What the result form shows after a decision.
struct ResultTexts {
    std::string ModuleKindText;          // Label50
    std::string PinLayoutText;           // Label51
    std::string PlacementCriterionText;  // Label52
    // Label21..Label33: Nx, Ny, Tx, Ty, B, C, Hx, Hy, Bz, Bp (Num5), tr, n, r (Num4). A text
    // may be longer than its width (see NumberTextIn); the labels grow with it.
    std::array<std::string, 13> inputs;
    // Label34..Label41: Lsrx, Lsry, V, Lsum, Psum, Ssum, Ox, Oy (Num5).
    std::array<std::string, 8> outputs;
    std::string Q;  // Label42, kUndefinedViaCountText where Q has no value
    bool QRowShown = false;
};

ResultTexts ResultFormTexts(const UncertaintyState& state, std::string_view separator);

struct DecisionOutcome {
    bool computed = false;      // the run succeeded, was stored and `texts` are filled
    ResultTexts texts;          // when computed
    bool menu_enabled = false;  // the output commands of the main menu become usable
    // The text for the program's error box when the run failed (see ErrorBoxText).
    std::string failure;
};

// The whole decision after the experts' last pick: ComputeDecision on a copy of the records, then
// the report written whole to `report_path`, then the copy stored. A failing computation or write
// is reported and changes nothing: the records, the old file and the menu stay as they were.
DecisionOutcome RunDecision(UncertaintyState& state, const std::filesystem::path& report_path,
                            std::string_view separator);

}  // namespace uncertainty
