/*
 * Evaluates every pair of design solution and combination, builds a cost matrix for each ticked
 * output and lets a vote pick the winning pair. The experts' opinions already fill the first
 * entries of OpinionSlots; each matrix appends four rule opinions behind them, and all entries are
 * then counted together. RunDecision drives this on a copy of the state, writes the report from
 * that copy, stores it and finally has ResultFormTexts read the winner's values. The steps depend
 * on this order, since the texts index the tables with the chosen pair.
 */
#include "uncertainty/core/decision.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "uncertainty/core/criteria.h"
#include "uncertainty/core/failure.h"
#include "uncertainty/core/model.h"
#include "uncertainty/core/number_text.h"
#include "uncertainty/core/report.h"

namespace uncertainty {

// Runs just the formulas that output k depends on, returning as soon as its value is known. V
// needs no base length, so it is answered before BaseLen is called; Q needs nearly the whole chain
// and comes last.
long double MatrixCell(int k, const ModelInputs& in, std::uint8_t PlacementCriterion) {
    if (k == OUT_V) {
        return CalcV(in.C, in.Nx, in.Ny);
    }
    const long double l = BaseLen(PlacementCriterion, in.B, in.Nx, in.Ny);
    switch (k) {
        case OUT_Lsrx:
            return CalcLsrx(l, in.Nx, in.Ny, in.Tx);
        case OUT_Lsry:
            return CalcLsry(l, in.Nx, in.Ny, in.Ty);
        case OUT_Ssum:
            return CalcSsum(l, in.Tx, in.Ty, in.Nx, in.Ny, in.C, CalcV(in.C, in.Nx, in.Ny), in.n);
        case OUT_Ox:
            return CalcOx(in.tr, l, in.Hx, in.Bz, in.Bp, in.Nx, in.Ny, in.C,
                          CalcV(in.C, in.Nx, in.Ny), in.n);
        case OUT_Oy:
            return CalcOy(in.tr, l, in.Hy, in.Bz, in.Bp, in.Nx, in.Ny, in.C,
                          CalcV(in.C, in.Nx, in.Ny), in.n);
        default:
            break;
    }
    const long double Lsrx = CalcLsrx(l, in.Nx, in.Ny, in.Tx);
    const long double Lsry = CalcLsry(l, in.Nx, in.Ny, in.Ty);
    const long double V = CalcV(in.C, in.Nx, in.Ny);
    // Psum is built from the mean lengths and V, so it returns before Lsum is computed.
    if (k == OUT_Psum) {
        return CalcPsum(Lsrx, Lsry, in.Nx, in.Ny, in.C, V, in.n);
    }
    const long double Lsum = CalcLsum(Lsrx, Lsry, in.Nx, in.Ny, in.C, V);
    if (k == OUT_Lsum) {
        return Lsum;
    }
    // Of the outputs 1..9 only Q can still reach this point, so any other number, such as 0 or 10,
    // is a caller's error and throws.
    if (k != OUT_Q) {
        throw std::out_of_range("output " + std::to_string(k) + " outside 1..9");
    }
    const long double Ox = CalcOx(in.tr, l, in.Hx, in.Bz, in.Bp, in.Nx, in.Ny, in.C, V, in.n);
    const long double Oy = CalcOy(in.tr, l, in.Hy, in.Bz, in.Bp, in.Nx, in.Ny, in.C, V, in.n);
    return CalcQ(Lsrx, Lsry, in.Nx, in.Ny, in.C, V, Ox, Oy, in.tr, Lsum);
}

namespace {

// Q is a count of vias: with Ox·Oy/tr at or below Lsum/2 its formula gives no count (a negative Q
// would win every rule as the cheapest), so the cost is not defined for that pair.
bool ViaCountDefined(const ModelInputs& in, std::uint8_t PlacementCriterion) {
    // These are the same intermediates that MatrixCell computes for Q, with V uncut, so the sign
    // is tested on the values the cost would come from. If Ox·Oy/tr is 50 and Lsum is 100, the
    // denominator is 50 - 50 = 0 and the pair is refused.
    const long double l = BaseLen(PlacementCriterion, in.B, in.Nx, in.Ny);
    const long double Lsrx = CalcLsrx(l, in.Nx, in.Ny, in.Tx);
    const long double Lsry = CalcLsry(l, in.Nx, in.Ny, in.Ty);
    const long double V = CalcV(in.C, in.Nx, in.Ny);
    const long double Lsum = CalcLsum(Lsrx, Lsry, in.Nx, in.Ny, in.C, V);
    const long double Ox = CalcOx(in.tr, l, in.Hx, in.Bz, in.Bp, in.Nx, in.Ny, in.C, V, in.n);
    const long double Oy = CalcOy(in.tr, l, in.Hy, in.Bz, in.Bp, in.Nx, in.Ny, in.C, V, in.n);
    return CalcQDenominator(Ox, Oy, in.tr, Lsum) > 0;
}

}  // namespace

std::string ViaCountFailureText(int s, int c) {
    return "Количество межслойных переходов Q для проектного решения X" + std::to_string(s) +
           " при сочетании неопределенных факторов Y" + std::to_string(c) +
           " не определено: Ox·Oy/tr не превышает Lsum/2";
}

void ComputeDecision(UncertaintyState& state) {
    const int nX = state.XSet.nX;
    const int nY = state.YSet.nY;
    // SlotCount is the next free entry, not the number of opinions, so 2 is the smallest value
    // that means one opinion is present.
    if (nX < 1 || nY < 1 || state.SlotCount < 2) {
        throw std::invalid_argument("a decision needs design solutions, combinations and opinions");
    }
    const std::uint8_t criterion = state.ModuleSettings.PlacementCriterion;

    // All nine outputs are stored for each pair, ticked or not, because the result form shows them
    // for whichever pair wins.
    for (int i = 1; i <= nX; ++i) {
        for (int j = 1; j <= nY; ++j) {
            const ModelOutputs out =
                EvaluateModel(PairInputs(state.XSet, state.YSet, i, j), criterion, true);
            for (int k = 1; k <= kOutputCount; ++k) {
                state.PairOutputs[k][i][j] = OutputValue(out, k);
            }
        }
    }

    for (int k = 1; k <= kOutputCount; ++k) {
        if (state.CriterionFlags[k] != 1) {
            continue;
        }
        PayoffMatrix& m = state.PayoffMatrices[k];
        for (int i = 1; i <= nX; ++i) {
            for (int j = 1; j <= nY; ++j) {
                const ModelInputs in = PairInputs(state.XSet, state.YSet, i, j);
                // The test stands before the cost is stored, so a pair without a via count ends
                // the run before the rules can compare it.
                if (k == OUT_Q && !ViaCountDefined(in, criterion)) {
                    throw Failure(FailureKind::UndefinedCost, ViaCountFailureText(i, j));
                }
                m(i, j) = MatrixCell(k, in, criterion);
            }
        }
        FillStatistics(m, nX, nY);
        // The rules append at SlotCount: after three experts it is 4, so two ticked outputs fill
        // entries 4..7 and 8..11 and leave it at 12.
        ApplyRules(m, nX, nY, state);
        // The next ticked output overwrites the four rule values in the state, so they are copied
        // under k before the loop goes on.
        state.ChosenValues[k][RULE_Wald] = state.WaldValue;
        state.ChosenValues[k][RULE_Laplace] = state.LaplaceValue;
        state.ChosenValues[k][RULE_Savage] = state.SavageValue;
        state.ChosenValues[k][RULE_Hurwicz] = state.HurwiczValue;
    }

    // Every opinion counts itself and each other opinion naming the same pair.
    const int m = state.SlotCount - 1;
    // Votes is added to, not set, so the counts are right only on a table started afresh, as
    // ExpertFormCreated leaves it. Three opinions naming one pair end with 3 votes each.
    for (int p = 1; p <= m; ++p) {
        OpinionSlot& entry = state.OpinionSlots[p];
        for (int q = 1; q <= m; ++q) {
            const OpinionSlot& other = state.OpinionSlots[q];
            if (other.X == entry.X && other.Y == entry.Y) {
                ++entry.Votes;
            }
        }
    }

    // Most votes wins; on a tie the pair whose first opinion stands earliest.
    int best = 0;
    for (int p = 1; p <= m; ++p) {
        const OpinionSlot& entry = state.OpinionSlots[p];
        // An opinion matches at least itself, so with counts started from zero the first entry
        // already beats 0 and a winner is set. For pairs A, B, B, A all four entries hold 2 votes,
        // and the strict comparison keeps A.
        if (entry.Votes > best) {
            best = entry.Votes;
            state.ChosenX = entry.X;
            state.ChosenY = entry.Y;
            state.ResultReady = 1;
        }
    }
}

// Reads the tables at ChosenX and ChosenY, so it needs a state whose decision has been completed.
ResultTexts ResultFormTexts(const UncertaintyState& state, std::string_view separator) {
    ResultTexts texts;
    const ModuleSettings& settings = state.ModuleSettings;
    texts.ModuleKindText = ModuleKindText(settings.ModuleKind);
    texts.PinLayoutText = PinLayoutText(settings.PinLayout);
    texts.PlacementCriterionText = PlacementCriterionText(settings.PlacementCriterion);

    const int s = state.ChosenX;
    const int c = state.ChosenY;
    const XSet& x = state.XSet;
    const YSet& y = state.YSet;
    const float inputs[13] = {
        x.value(X_Nx, s), x.value(X_Ny, s), x.value(X_Tx, s), x.value(X_Ty, s), y.value(Y_B, c),
        y.value(Y_C, c),  y.value(Y_Hx, c), y.value(Y_Hy, c), y.value(Y_Bz, c), y.value(Y_Bp, c),
        y.value(Y_tr, c), y.value(Y_n, c),  y.value(Y_r, c)};
    for (int f = 0; f < 13; ++f) {
        texts.inputs[f] =
            f < 10 ? TypedNum5(inputs[f], separator) : TypedNum4(inputs[f], separator);
    }
    // Output numbers start at 1 and the text array at 0, hence k - 1. Q is handled apart because
    // it may have no value to print.
    for (int k = OUT_Lsrx; k <= OUT_Oy; ++k) {
        texts.outputs[k - 1] = Num5(state.PairOutputs[k][s][c], separator);
    }
    texts.Q = ViaCountText(state.PairOutputs[OUT_Q][s][c], separator);
    texts.QRowShown = settings.ModuleKind != 0;
    return texts;
}

DecisionOutcome RunDecision(UncertaintyState& state, const std::filesystem::path& report_path,
                            std::string_view separator) {
    DecisionOutcome outcome;
    // The run works on a copy of the records, stored only once the report is written: a run that
    // fails leaves the earlier result, its report and the output commands as they were.
    const auto run = std::make_unique<UncertaintyState>(state);
    // Only a Failure becomes an outcome text; the std::invalid_argument that ComputeDecision
    // throws on unmet preconditions passes through to the caller.
    try {
        ComputeDecision(*run);
    } catch (const Failure& failure) {
        outcome.failure = failure.what();
        return outcome;
    }
    std::string written = WriteReport(report_path, *run, separator);
    // WriteReport answers with an empty text on success and with the error text otherwise.
    if (!written.empty()) {
        outcome.failure = std::move(written);
        return outcome;
    }
    state = *run;
    outcome.computed = true;
    outcome.texts = ResultFormTexts(state, separator);
    outcome.menu_enabled = state.ResultReady == 1;
    return outcome;
}

}  // namespace uncertainty
