/*
 * Evaluates the module formulas in stateless functions: the Calc functions lift their long double
 * arguments into Real, compute there and hand back value(). EvaluateModel runs them in dependency
 * order: the length factor l first, then Lsrx, Lsry and V, which feed the sums and the Ox and Oy
 * formulas, and last Q, which needs Ox, Oy and Lsum.
 */
#include "uncertainty/core/model.h"

#include <cmath>

#include "uncertainty/core/real80.h"

namespace uncertainty {

namespace {

// The 80-bit value nearest to 1/3: the lengths are a product by it, not a division by 3.
constexpr long double kThird = 1.0L / 3.0L;

// N^(K/8) and (N - 1)^(K/8) from K products and three square roots, then
// 1 - (1 + (N - 1)^(K/8)) / N^(K/8) in the form (1 - 1/R1) - R2/R1.
Real PowerTerm(Real N, std::uint8_t K) {
    // The eighth root is three nested square roots, so the powers need only whole-number products.
    // For N = 2 and K = 24, P1 = 2^24 gives R1 = 8, P2 = 1 gives R2 = 1, and the result is 1 - 1/8
    // - 1/8 = 0.75. N below 1 with an odd K makes P2 negative, and its root is invalid.
    Real P1 = 1;
    Real P2 = 1;
    for (int i = 0; i < K; ++i) {
        P1 = P1 * N;
        P2 = P2 * (N - 1);
    }
    const Real R1 = Sqrt(Sqrt(Sqrt(P1)));
    const Real R2 = Sqrt(Sqrt(Sqrt(P2)));
    return (Real(1) - Real(1) / R1) - R2 / R1;
}

}  // namespace

std::uint8_t NEighths(long double n) {
    // Bands tested in order, each match overwriting the last: a later band wins on the overlaps.
    struct Band {
        long double low;
        bool low_included;
        long double high;
        std::uint8_t K;
    };
    static constexpr Band kBands[] = {
        {2.2L, false, 2.4L, 19},  {2.39L, true, 2.55L, 20}, {2.54L, false, 2.65L, 21},
        {2.64L, false, 2.8L, 22}, {2.79L, false, 2.9L, 23}, {2.89L, false, 3.1L, 24},
    };
    // Stands when no band matches: 2.2 itself fails the strict test of the first band and keeps
    // 19, while 3.1 and above keep 24.
    std::uint8_t K = n <= 2.2L ? 19 : 24;
    for (const Band& band : kBands) {
        const bool above_low = band.low_included ? n >= band.low : n > band.low;
        // For n = 2.395 the first band sets 19 and the second replaces it with 20, so the loop
        // must not stop at the first match.
        if (above_low && n < band.high) {
            K = band.K;
        }
    }
    return K;
}

// The divisor 2B - 2 is zero at B = 1, which is a Failure. For B = 3 and Nx = Ny = 2 the result is
// (9 + 15 - 8) / 4 = 4.
long double BaseLenOpt(long double B_, long double Nx_, long double Ny_) {
    const Real B = B_, Nx = Nx_, Ny = Ny_;
    return ((B * B + (Nx * Ny + 1) * B - 2 * Nx * Ny) / (2 * B - 2)).value();
}

long double BaseLenRand(long double B_, long double Nx_, long double Ny_) {
    const Real B = B_, Nx = Nx_, Ny = Ny_;
    return ((Nx * Ny + B + 1) * 0.5L).value();
}

long double CalcLsrx(long double l_, long double Nx_, long double Ny_, long double Tx_) {
    const Real l = l_, Nx = Nx_, Ny = Ny_, Tx = Tx_;
    return (Sqrt(l * Nx / Ny) * (Tx * kThird)).value();
}

long double CalcLsry(long double l_, long double Nx_, long double Ny_, long double Ty_) {
    const Real l = l_, Nx = Nx_, Ny = Ny_, Ty = Ty_;
    return (Sqrt(l * Ny / Nx) * (Ty * kThird)).value();
}

// Raises Nx·Ny to the power 5/8 as a square root times an eighth root: for 16 by 16 that is 16 *
// 2, so V = 32C.
long double CalcV(long double C_, long double Nx_, long double Ny_) {
    const Real C = C_, Nx = Nx_, Ny = Ny_;
    const Real t = Nx * Ny;
    return (Sqrt(t) * Sqrt(Sqrt(Sqrt(t))) * C).value();
}

long double CalcLsum(long double Lsrx_, long double Lsry_, long double Nx_, long double Ny_,
                     long double C_, long double V_) {
    const Real Lsrx = Lsrx_, Lsry = Lsry_, Nx = Nx_, Ny = Ny_, C = C_, V = V_;
    return ((Nx * Ny * C + V - 1) * (Lsrx + Lsry)).value();
}

long double CalcPsum(long double Lsrx_, long double Lsry_, long double Nx_, long double Ny_,
                     long double C_, long double V_, long double n_) {
    const Real Lsrx = Lsrx_, Lsry = Lsry_, Nx = Nx_, Ny = Ny_, C = C_, V = V_, n = n_;
    return ((3 * Lsrx + 3 * Lsry) * ((Nx * Ny * C + V) / n)).value();
}

long double CalcSsum(long double l_, long double Tx_, long double Ty_, long double Nx_,
                     long double Ny_, long double C_, long double V_, long double n_) {
    const Real l = l_, Tx = Tx_, Ty = Ty_, Nx = Nx_, Ny = Ny_, C = C_, V = V_, n = n_;
    return (l * Tx * Ty * (Nx * Ny * C + V) / n).value();
}

long double CalcOx(long double tr_, long double l_, long double Hx_, long double Bz_,
                   long double Bp_, long double Nx_, long double Ny_, long double C_,
                   long double V_, long double n_) {
    const Real tr = tr_, l = l_, Hx = Hx_, Bz = Bz_, Bp = Bp_, Nx = Nx_, Ny = Ny_, C = C_, V = V_,
               n = n_;
    // V is subtracted here but added in the sums. With V from CalcV and a positive C, U is
    // positive only while Nx·Ny is above 1.
    const Real U = Nx * Ny * C - V;
    const Real W = Nx * Nx * U / (4 * n) * PowerTerm(Nx, NEighths(n_));
    return ((W / Sqrt(l * Nx / Ny) + Nx * 48 * Hx + Bz + Bp) * tr).value();
}

long double CalcOy(long double tr_, long double l_, long double Hy_, long double Bz_,
                   long double Bp_, long double Nx_, long double Ny_, long double C_,
                   long double V_, long double n_) {
    const Real tr = tr_, l = l_, Hy = Hy_, Bz = Bz_, Bp = Bp_, Nx = Nx_, Ny = Ny_, C = C_, V = V_,
               n = n_;
    const Real U = Nx * Ny * C - V;
    const Real W = Ny * Ny * U / (4 * n) * PowerTerm(Ny, NEighths(n_));
    return ((W / Sqrt(l * Ny / Nx) + Ny * 48 * Hy + Bz + Bp) * tr).value();
}

// Does not test the divisor: zero is a Failure and a negative one gives a negative Q, so
// EvaluateModel goes through CalcQOrUndefined.
long double CalcQ(long double Lsrx_, long double Lsry_, long double Nx_, long double Ny_,
                  long double C_, long double V_, long double Ox_, long double Oy_, long double tr_,
                  long double Lsum_) {
    const Real Lsrx = Lsrx_, Lsry = Lsry_, Nx = Nx_, Ny = Ny_, C = C_, V = V_;
    const Real pins = Nx * Ny * C + V - 1;
    const Real numerator = pins * pins * (Lsrx + Lsry);
    return (numerator / CalcQDenominator(Ox_, Oy_, tr_, Lsum_)).value();
}

long double CalcQDenominator(long double Ox_, long double Oy_, long double tr_, long double Lsum_) {
    const Real Ox = Ox_, Oy = Oy_, tr = tr_, Lsum = Lsum_;
    return (Ox * Oy / tr - Lsum * 0.5L).value();
}

long double CalcQOrUndefined(long double Lsrx, long double Lsry, long double Nx, long double Ny,
                             long double C, long double V, long double Ox, long double Oy,
                             long double tr, long double Lsum) {
    // Tested before CalcQ so that a zero divisor yields the undefined mark instead of a Failure;
    // the negated comparison would catch a NaN too. A zero tr still fails, inside
    // CalcQDenominator.
    if (!(CalcQDenominator(Ox, Oy, tr, Lsum) > 0)) {
        return kUndefinedViaCount;
    }
    return CalcQ(Lsrx, Lsry, Nx, Ny, C, V, Ox, Oy, tr, Lsum);
}

long double BaseLen(std::uint8_t PlacementCriterion, long double B, long double Nx,
                    long double Ny) {
    return PlacementCriterion == 1 ? BaseLenOpt(B, Nx, Ny) : BaseLenRand(B, Nx, Ny);
}

ModelOutputs EvaluateModel(const ModelInputs& in, std::uint8_t PlacementCriterion,
                           bool truncate_counts) {
    ModelOutputs out;
    const long double l = BaseLen(PlacementCriterion, in.B, in.Nx, in.Ny);
    out.Lsrx = CalcLsrx(l, in.Nx, in.Ny, in.Tx);
    out.Lsry = CalcLsry(l, in.Nx, in.Ny, in.Ty);
    out.V = CalcV(in.C, in.Nx, in.Ny);
    // The cut must come before Lsum, since V enters all the formulas below: 32.7 goes on as 32.
    if (truncate_counts) {
        out.V = std::trunc(out.V);
    }
    out.Lsum = CalcLsum(out.Lsrx, out.Lsry, in.Nx, in.Ny, in.C, out.V);
    out.Psum = CalcPsum(out.Lsrx, out.Lsry, in.Nx, in.Ny, in.C, out.V, in.n);
    out.Ssum = CalcSsum(l, in.Tx, in.Ty, in.Nx, in.Ny, in.C, out.V, in.n);
    out.Ox = CalcOx(in.tr, l, in.Hx, in.Bz, in.Bp, in.Nx, in.Ny, in.C, out.V, in.n);
    out.Oy = CalcOy(in.tr, l, in.Hy, in.Bz, in.Bp, in.Nx, in.Ny, in.C, out.V, in.n);
    out.Q = CalcQOrUndefined(out.Lsrx, out.Lsry, in.Nx, in.Ny, in.C, out.V, out.Ox, out.Oy, in.tr,
                             out.Lsum);
    if (truncate_counts) {
        // Truncating NaN leaves NaN, so the undefined mark survives, while a defined Q below 1
        // becomes 0.
        out.Q = std::trunc(out.Q);
    }
    return out;
}

}  // namespace uncertainty
