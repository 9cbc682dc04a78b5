/*
 * Adds statistics to the margins of a cost matrix and lets four rules each pick one cell with
 * their help. FillStatistics has to run before ApplyRules, because the rules choose their row from
 * the margins and the regrets are taken against row nX+1. The rules are chained by a slot number:
 * each fills its entry and hands the next free one on.
 */
#include "uncertainty/core/criteria.h"

#include "uncertainty/core/real80.h"

namespace uncertainty {

namespace {

// The first row of 1..nX with the smallest value in column c.
int FirstRowWithSmallest(const PayoffMatrix& m, int c, int nX) {
    int best = 1;
    for (int i = 2; i <= nX; ++i) {
        if (m(i, c) < m(best, c)) {
            best = i;
        }
    }
    return best;
}

// Row nX+1 must already hold the column minima. Costs 5 and 3 in one column give regrets 2 and 0.
Real Regret(const PayoffMatrix& m, int i, int j, int nX) {
    return Real(m(i, j)) - Real(m(nX + 1, j));
}

// The slot must be a valid index of the table. X and Y are narrowed to bytes, so both must fit in
// one.
std::uint8_t Record(OpinionTable& slots, std::uint8_t slot, int X, int Y) {
    slots[slot].X = static_cast<std::uint8_t>(X);
    slots[slot].Y = static_cast<std::uint8_t>(Y);
    return static_cast<std::uint8_t>(slot + 1);
}

}  // namespace

long double RowMax(const PayoffMatrix& m, int i, int nY) {
    long double best = m(i, 1);
    for (int j = 2; j <= nY; ++j) {
        if (m(i, j) > best) {
            best = m(i, j);
        }
    }
    return best;
}

long double RowMin(const PayoffMatrix& m, int i, int nY) {
    long double best = m(i, 1);
    for (int j = 2; j <= nY; ++j) {
        if (m(i, j) < best) {
            best = m(i, j);
        }
    }
    return best;
}

// The sum stays in Real until after the division, so the mean is converted once. nY must be at
// least 1.
long double RowMean(const PayoffMatrix& m, int i, int nY) {
    Real sum = 0;
    for (int j = 1; j <= nY; ++j) {
        sum = sum + m(i, j);
    }
    return (sum / nY).value();
}

long double ColMin(const PayoffMatrix& m, int j, int nX) {
    long double best = m(1, j);
    for (int i = 2; i <= nX; ++i) {
        if (m(i, j) < best) {
            best = m(i, j);
        }
    }
    return best;
}

long double MaxRegret(const PayoffMatrix& m, int i, int nY, int nX) {
    Real best = Regret(m, i, 1, nX);
    for (int j = 2; j <= nY; ++j) {
        const Real regret = Regret(m, i, j, nX);
        if (regret > best) {
            best = regret;
        }
    }
    return best.value();
}

// The column minima come first because MaxRegret reads them. For rows (4, 6) and (5, 3) they are 4
// and 3; row 1 then gets 6, 4, 5 and 3, row 2 gets 5, 3, 4 and 1.
void FillStatistics(PayoffMatrix& m, int nX, int nY) {
    for (int j = 1; j <= nY; ++j) {
        m(nX + 1, j) = ColMin(m, j, nX);
    }
    for (int i = 1; i <= nX; ++i) {
        m(i, nY + 1) = RowMax(m, i, nY);
        m(i, nY + 2) = RowMin(m, i, nY);
        m(i, nY + 3) = RowMean(m, i, nY);
        m(i, nY + 4) = MaxRegret(m, i, nY, nX);
    }
}

// In the matrix of rows (4, 6) and (5, 3) the largest costs are 6 and 5, so X is 2, Y is 1 and the
// value is 5. The exact comparison finds a match because RowMax copies a cell unchanged.
std::uint8_t ChooseWald(const PayoffMatrix& m, int c, int nX, int nY, std::uint8_t slot,
                        OpinionTable& slots, long double& WaldValue) {
    const int X = FirstRowWithSmallest(m, c, nX);
    // The combination in which X meets its worst cost; the highest-numbered one on a tie.
    int Y = 1;
    for (int j = 1; j <= nY; ++j) {
        if (m(X, j) == m(X, c)) {
            Y = j;
        }
    }
    WaldValue = m(X, Y);
    return Record(slots, slot, X, Y);
}

// The mean picks the row, but the value stored is a real cost: the one closest to that mean. Row
// (5, 3) with mean 4 has two distances of 1, and the strict comparison keeps Y at 1, value 5.
std::uint8_t ChooseLaplace(const PayoffMatrix& m, int c, int nX, int nY, std::uint8_t slot,
                           OpinionTable& slots, long double& LaplaceValue) {
    const int X = FirstRowWithSmallest(m, c, nX);
    int Y = 1;
    Real closest = Abs(Real(m(X, 1)) - Real(m(X, c)));
    for (int j = 2; j <= nY; ++j) {
        const Real distance = Abs(Real(m(X, j)) - Real(m(X, c)));
        if (distance < closest) {
            closest = distance;
            Y = j;
        }
    }
    LaplaceValue = m(X, Y);
    return Record(slots, slot, X, Y);
}

std::uint8_t ChooseSavage(const PayoffMatrix& m, int c, int nX, int nY, std::uint8_t slot,
                          OpinionTable& slots, long double& SavageValue) {
    const int X = FirstRowWithSmallest(m, c, nX);
    // The last column whose regret is the row's largest; formed as MaxRegret forms it, so the
    // column that gave Rmax always matches.
    int Y = 1;
    for (int j = 1; j <= nY; ++j) {
        if (Regret(m, X, j, nX).value() == m(X, nY + 4)) {
            Y = j;
        }
    }
    SavageValue = m(X, Y);
    return Record(slots, slot, X, Y);
}

// Here nY comes before nX, unlike in the other three rules. With a coefficient of about 0.6, rows
// (4, 6) and (5, 3) weigh about 5.2 and 4.2, so X is 2.
std::uint8_t ChooseHurwicz(const PayoffMatrix& m, int nY, int nX, std::uint8_t slot,
                           long double coefficient, OpinionTable& slots,
                           long double& HurwiczValue) {
    const Real alpha = coefficient;
    const Real beta = Real(1) - alpha;
    auto weighted = [&](int i) { return alpha * m(i, nY + 1) + beta * m(i, nY + 2); };
    int X = 1;
    Real best = weighted(1);
    for (int i = 2; i <= nX; ++i) {
        const Real h = weighted(i);
        if (h < best) {
            best = h;
            X = i;
        }
    }
    // The Hurwicz opinion always names the first combination.
    HurwiczValue = m(X, 1);
    return Record(slots, slot, X, 1);
}

// SlotCount is the next free entry: starting from 6, the rules fill 6 to 9 and leave 10. Their
// order matters later, since the vote settles a tie in favour of the earlier entry.
void ApplyRules(const PayoffMatrix& m, int nX, int nY, UncertaintyState& state) {
    std::uint8_t slot = state.SlotCount;
    slot = ChooseWald(m, nY + 1, nX, nY, slot, state.OpinionSlots, state.WaldValue);
    slot = ChooseLaplace(m, nY + 3, nX, nY, slot, state.OpinionSlots, state.LaplaceValue);
    slot = ChooseSavage(m, nY + 4, nX, nY, slot, state.OpinionSlots, state.SavageValue);
    slot =
        ChooseHurwicz(m, nY, nX, slot, HurwiczCoefficient, state.OpinionSlots, state.HurwiczValue);
    state.SlotCount = slot;
}

}  // namespace uncertainty
