#include "uncertainty/core/criteria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace uncertainty {
namespace {

struct Pick {
    int X, Y;
    long double value;
};

// A matrix with the given costs (rows of equal length) and its statistics filled.
PayoffMatrix Filled(const std::vector<std::vector<long double>>& costs) {
    PayoffMatrix m;
    const int nX = static_cast<int>(costs.size());
    const int nY = static_cast<int>(costs[0].size());
    for (int i = 1; i <= nX; ++i) {
        for (int j = 1; j <= nY; ++j) {
            m(i, j) = costs[i - 1][j - 1];
        }
    }
    FillStatistics(m, nX, nY);
    return m;
}

// The four rules on a filled matrix, as the decision run calls them.
std::vector<Pick> Rules(const PayoffMatrix& m, int nX, int nY) {
    UncertaintyState state;
    state.SlotCount = 3;
    ApplyRules(m, nX, nY, state);
    EXPECT_EQ(state.SlotCount, 7);
    const long double values[] = {state.WaldValue, state.LaplaceValue, state.SavageValue,
                                  state.HurwiczValue};
    std::vector<Pick> picks;
    for (int r = 0; r < 4; ++r) {
        const OpinionSlot& slot = state.OpinionSlots[3 + r];
        EXPECT_EQ(slot.Votes, 0);
        picks.push_back({slot.X, slot.Y, values[r]});
    }
    EXPECT_EQ(state.OpinionSlots[2], OpinionSlot{});
    EXPECT_EQ(state.OpinionSlots[7], OpinionSlot{});
    return picks;
}

void ExpectPicks(const std::vector<Pick>& actual, const std::vector<Pick>& expected) {
    const char* names[] = {"Wald", "Laplace", "Savage", "Hurwicz"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(actual[r].X, expected[r].X) << names[r];
        EXPECT_EQ(actual[r].Y, expected[r].Y) << names[r];
        EXPECT_EQ(actual[r].value, expected[r].value) << names[r];
    }
}

TEST(PayoffMatrix, StatisticsFillTheirRowAndColumns) {
    const PayoffMatrix m = Filled({{5, 9, 2, 9}, {7, 3, 8, 4}, {6, 8, 4, 8}});
    const long double Rsmin[] = {5, 3, 2, 4};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(m(4, j), Rsmin[j - 1]);
    }
    const long double stats[3][4] = {{9, 2, 6.25L, 6}, {8, 3, 5.5L, 6}, {8, 4, 6.5L, 5}};
    for (int i = 1; i <= 3; ++i) {
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(m(i, 5 + s), stats[i - 1][s]) << i << " " << s;
        }
    }
    // Cells outside the statistics stay as they were.
    EXPECT_EQ(m(4, 5), 0.0L);
    EXPECT_EQ(m(5, 1), 0.0L);
}

TEST(ChoiceRules, TiesGoToTheFirstRowAndTheStatedColumn) {
    // Wald: rows 2 and 3 share Kmax 8, row 2 wins; its 8 stands in column 3.
    // Laplace: row 2 has the least mean 5.5; columns 1 and 4 are equally close, column 1 wins.
    // Savage: row 3 has the least Rmax 5, in column 2.
    // Hurwicz: h = 6.2, 6.0, 6.4, row 2, always combination 1.
    ExpectPicks(Rules(Filled({{5, 9, 2, 9}, {7, 3, 8, 4}, {6, 8, 4, 8}}), 3, 4),
                {{2, 3, 8}, {2, 1, 7}, {3, 2, 8}, {2, 1, 7}});
    // Equal Kmax, Ksred, Rmax and h: row 1 each time.
    ExpectPicks(Rules(Filled({{1, 3}, {3, 1}}), 2, 2),
                {{1, 2, 3}, {1, 1, 1}, {1, 2, 3}, {1, 1, 1}});
}

TEST(ChoiceRules, OneDesignSolution) {
    // Largest cost in columns 2 and 5: Wald names 5. Mean 5.2: column 4 is closest. All regrets
    // are 0, so Savage names the last column.
    const PayoffMatrix m = Filled({{1, 9, 3, 4, 9}});
    for (int j = 1; j <= 5; ++j) {
        EXPECT_EQ(m(2, j), m(1, j));
    }
    EXPECT_EQ(m(1, 9), 0.0L);
    ExpectPicks(Rules(m, 1, 5), {{1, 5, 9}, {1, 4, 4}, {1, 5, 9}, {1, 1, 1}});
}

TEST(ChoiceRules, OneCombination) {
    const PayoffMatrix m = Filled({{5}, {3}});
    EXPECT_EQ(m(2, 2), 3.0L);
    EXPECT_EQ(m(2, 3), 3.0L);
    EXPECT_EQ(m(2, 4), 3.0L);
    ExpectPicks(Rules(m, 2, 1), {{2, 1, 3}, {2, 1, 3}, {2, 1, 3}, {2, 1, 3}});
}

TEST(ChoiceRules, SavageTakesTheLastOfEqualRegrets) {
    // Regrets of row 2 are 2, 0, 2 (row 1 has 4): columns 1 and 3 tie, column 3 wins.
    const auto picks = Rules(Filled({{1, 5, 1}, {3, 1, 3}}), 2, 3);
    EXPECT_EQ(picks[2].X, 2);
    EXPECT_EQ(picks[2].Y, 3);
    EXPECT_EQ(picks[2].value, 3.0L);
}

TEST(ChoiceRules, HurwiczWeighsWithTheStoredCoefficient) {
    EXPECT_EQ(HurwiczCoefficient, std::ldexp(659706976666.0L, -40));
    // With 0.6 exactly, row 1 would give h = 6 and win; the stored weight makes it a little more.
    const long double close = 6.000000000002L;
    const auto picks = Rules(Filled({{10, 0}, {close, close}}), 2, 2);
    EXPECT_EQ(picks[3].X, 2);
    EXPECT_EQ(picks[3].Y, 1);
    EXPECT_EQ(picks[3].value, close);
}

}  // namespace
}  // namespace uncertainty
