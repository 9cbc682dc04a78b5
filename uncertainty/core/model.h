#pragma once
// The module model of the uncertainty decision program: eleven functions without state from the
// inputs of one design solution under one combination of uncertain factors to the nine module
// outputs, in 80-bit extended arithmetic. A division by zero, an invalid operation or an overflow
// is a Failure at the first operation that meets it.

#include <cmath>
#include <cstdint>
#include <limits>

namespace uncertainty {

// Mean connection length factor, in element pitches.
long double BaseLenOpt(long double B, long double Nx, long double Ny);   // minimal total length
long double BaseLenRand(long double B, long double Nx, long double Ny);  // random placement

long double CalcLsrx(long double l, long double Nx, long double Ny, long double Tx);
long double CalcLsry(long double l, long double Nx, long double Ny, long double Ty);
long double CalcV(long double C, long double Nx, long double Ny);
long double CalcLsum(long double Lsrx, long double Lsry, long double Nx, long double Ny,
                     long double C, long double V);
long double CalcPsum(long double Lsrx, long double Lsry, long double Nx, long double Ny,
                     long double C, long double V, long double n);
long double CalcSsum(long double l, long double Tx, long double Ty, long double Nx, long double Ny,
                     long double C, long double V, long double n);
long double CalcOx(long double tr, long double l, long double Hx, long double Bz, long double Bp,
                   long double Nx, long double Ny, long double C, long double V, long double n);
long double CalcOy(long double tr, long double l, long double Hy, long double Bz, long double Bp,
                   long double Nx, long double Ny, long double C, long double V, long double n);
long double CalcQ(long double Lsrx, long double Lsry, long double Nx, long double Ny, long double C,
                  long double V, long double Ox, long double Oy, long double tr, long double Lsum);
// The divisor of Q, Ox·Oy/tr - Lsum·0.5, as CalcQ evaluates it.
long double CalcQDenominator(long double Ox, long double Oy, long double tr, long double Lsum);
// Q where its divisor is positive. Where it is not, the formula gives no number of vias (a
// negative count, or none at all), and the result is kUndefinedViaCount.
long double CalcQOrUndefined(long double Lsrx, long double Lsry, long double Nx, long double Ny,
                             long double C, long double V, long double Ox, long double Oy,
                             long double tr, long double Lsum);
inline constexpr long double kUndefinedViaCount = std::numeric_limits<long double>::quiet_NaN();
inline bool ViaCountUndefined(long double Q) {
    return std::isnan(Q);
}

// The count K of eighths in the powers of Ox and Oy, from the mean net size n. Outside (2.2; 3.1),
// where no band holds, the nearer end band is taken: 19 below, 24 above.
std::uint8_t NEighths(long double n);

// The twelve inputs of one model evaluation.
struct ModelInputs {
    long double B = 0, Tx = 0, Ty = 0, Nx = 0, Ny = 0, C = 0, Hx = 0, Hy = 0, Bz = 0, Bp = 0,
                tr = 0, n = 0;
};

// The nine outputs, in the program's output order.
struct ModelOutputs {
    long double Lsrx = 0, Lsry = 0, V = 0, Lsum = 0, Psum = 0, Ssum = 0, Ox = 0, Oy = 0, Q = 0;
};

// l by the placement criterion: BaseLenOpt for 1, BaseLenRand otherwise.
long double BaseLen(std::uint8_t PlacementCriterion, long double B, long double Nx, long double Ny);

// All nine outputs in their order, each later formula taking the earlier results. With
// truncate_counts, V and Q are cut toward zero as they are computed and the cut V is what the
// later formulas receive. Q is kUndefinedViaCount where its divisor is not positive.
ModelOutputs EvaluateModel(const ModelInputs& in, std::uint8_t PlacementCriterion,
                           bool truncate_counts);

}  // namespace uncertainty
