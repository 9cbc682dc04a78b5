#pragma once
// The statistics of a payoff matrix (costs: smaller is better) and the four choice rules of Wald,
// Laplace, Savage and Hurwicz. Every search takes its first candidate and lets a later one replace
// it only when strictly better, except the two column searches that take the last match; all
// comparisons are exact.

#include <cstdint>

#include "uncertainty/core/state.h"

namespace uncertainty {

// The weight of Kmax in the Hurwicz rule: 0.6 as the 6-byte real holds it (40 significant bits),
// exactly widened.
inline constexpr long double HurwiczCoefficient = 0.600000000000363797880709171295166015625L;

long double RowMax(const PayoffMatrix& m, int i, int nY);
long double RowMin(const PayoffMatrix& m, int i, int nY);
long double RowMean(const PayoffMatrix& m, int i, int nY);
long double ColMin(const PayoffMatrix& m, int j, int nX);
// Largest regret of row i: cost minus the column minimum of row nX+1.
long double MaxRegret(const PayoffMatrix& m, int i, int nY, int nX);

// Fills row nX+1 with the column minima, then columns nY+1..nY+4 of rows 1..nX with Kmax, Kmin,
// Ksred and Rmax; the cells [1..nX][1..nY] must hold the costs.
void FillStatistics(PayoffMatrix& m, int nX, int nY);

// Each rule writes the X and Y index of entry `slot` (its Votes stay), sets its value to the cost
// in the chosen cell and returns slot + 1.
std::uint8_t ChooseWald(const PayoffMatrix& m, int c, int nX, int nY, std::uint8_t slot,
                        OpinionTable& slots, long double& WaldValue);
std::uint8_t ChooseLaplace(const PayoffMatrix& m, int c, int nX, int nY, std::uint8_t slot,
                           OpinionTable& slots, long double& LaplaceValue);
std::uint8_t ChooseSavage(const PayoffMatrix& m, int c, int nX, int nY, std::uint8_t slot,
                          OpinionTable& slots, long double& SavageValue);
std::uint8_t ChooseHurwicz(const PayoffMatrix& m, int nY, int nX, std::uint8_t slot,
                           long double coefficient, OpinionTable& slots, long double& HurwiczValue);

// The four rules in their order on a matrix whose statistics are filled, from state.SlotCount on:
// four consecutive opinions, SlotCount grown by four, the four rule values set.
void ApplyRules(const PayoffMatrix& m, int nX, int nY, UncertaintyState& state);

}  // namespace uncertainty
