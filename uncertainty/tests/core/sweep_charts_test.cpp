#include <gtest/gtest.h>

#include "uncertainty/core/charts.h"
#include "uncertainty/core/failure.h"
#include "uncertainty/core/sweep.h"

namespace uncertainty {
namespace {

TEST(Sweep, InitialTextsAreAdmittedAndShareTheFirstColumn) {
    UncertaintyState state;
    const SweepOutcome outcome = SweepPress(state, InitialSweepTexts(), ",");
    EXPECT_TRUE(outcome.admitted);
    EXPECT_TRUE(outcome.failure.empty());
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(state.SweepValues[SweepIndex(SW_C, p)], 6.0L + p);
    }
    EXPECT_EQ(state.SweepValues[36], 7.0L);
    EXPECT_EQ(state.SweepValues[42], 13.0L);
    EXPECT_EQ(state.SweepValues[SweepIndex(SW_tr, 7)], 1.31L);
    EXPECT_EQ(state.SweepValues[SweepIndex(SW_Hx, 7)], 3.0L);
    // A row varies one input and holds the others at their first values, so column 1 is the same
    // run in each of the twelve rows.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(state.SweepOutputs[OUT_V][SweepIndex(k, 1)], 7.0L);
        EXPECT_EQ(state.SweepOutputs[OUT_Ox][SweepIndex(k, 1)], 67.5L);
        EXPECT_EQ(state.SweepOutputs[OUT_Oy][SweepIndex(k, 1)], 67.5L);
        EXPECT_EQ(state.SweepOutputs[OUT_Q][SweepIndex(k, 1)],
                  state.SweepOutputs[OUT_Q][SweepIndex(1, 1)]);
    }
    // Value 3 of C with every other input at its first value.
    EXPECT_EQ(state.SweepOutputs[OUT_V][SweepIndex(SW_C, 3)], 9.0L);
}

TEST(Sweep, RangeCheckComesAfterTheRuns) {
    struct Case {
        int k, p;
        const char* text;
        bool admitted;
    };
    const Case cases[] = {
        {SW_B, 4, "97", false},  {SW_tr, 1, "1,24", true}, {SW_tr, 2, "2,51", false},
        {SW_n, 1, "2,29", true}, {SW_n, 5, "3,01", true},  {SW_n, 5, "3,02", false},
        {SW_Nx, 3, "999", true}, {SW_Ty, 7, "34", false},  {SW_Hy, 2, "0", false},
    };
    for (const auto& c : cases) {
        UncertaintyState state;
        SweepTexts texts = InitialSweepTexts();
        texts[c.k - 1][c.p - 1] = c.text;
        const SweepOutcome outcome = SweepPress(state, texts, ",");
        EXPECT_EQ(outcome.admitted, c.admitted) << c.k << " " << c.text;
        EXPECT_EQ(outcome.message.has_value(), !c.admitted);
        // The refused field is the one to correct.
        EXPECT_EQ(outcome.refused,
                  c.admitted ? std::nullopt : std::optional<SweepCell>(SweepCell{c.k, c.p}));
        // Both tables are rewritten whether or not the values are admitted.
        EXPECT_EQ(state.SweepOutputs[OUT_V][SweepIndex(1, 1)], 7.0L);
    }
    // Of two values out of range, the first in reading order: row 1 before row 2 whatever the
    // columns.
    UncertaintyState state;
    SweepTexts texts = InitialSweepTexts();
    texts[SW_Tx - 1][0] = "30";
    texts[SW_B - 1][5] = "97";
    EXPECT_EQ(SweepPress(state, texts, ",").refused, (SweepCell{SW_B, 6}));
}

TEST(Sweep, FailuresStopWhereTheyOccur) {
    {
        // Nx = 0 in column 2: the values are all read, the runs stop at the first Lsry with it.
        UncertaintyState state;
        state.SweepOutputs[OUT_Lsry][SweepIndex(SW_Nx, 2)] = -1;
        state.SweepOutputs[OUT_Lsrx][SweepIndex(SW_Ny, 2)] = -1;
        SweepTexts texts = InitialSweepTexts();
        texts[SW_Nx - 1][1] = "000";
        const SweepOutcome outcome = SweepPress(state, texts, ",");
        EXPECT_EQ(outcome.failure, "Floating point division by zero");
        EXPECT_FALSE(outcome.message);
        EXPECT_FALSE(outcome.refused);  // every text converted
        EXPECT_EQ(state.SweepValues[84], 2.36L);
        EXPECT_EQ(state.SweepOutputs[OUT_Lsrx][SweepIndex(SW_Nx, 2)], 0.0L);
        EXPECT_EQ(state.SweepOutputs[OUT_Lsry][SweepIndex(SW_Nx, 2)], -1.0L);
        EXPECT_EQ(state.SweepOutputs[OUT_Lsrx][SweepIndex(SW_Ny, 2)], -1.0L);
    }
    {
        // The masks' comma reads under a point separator too, with the same tables.
        UncertaintyState comma;
        UncertaintyState point;
        EXPECT_TRUE(SweepPress(comma, InitialSweepTexts(), ",").admitted);
        EXPECT_TRUE(SweepPress(point, InitialSweepTexts(), ".").admitted);
        for (int e = 1; e <= kSweepEntries; ++e) {
            EXPECT_EQ(point.SweepValues[e], comma.SweepValues[e]) << e;
            EXPECT_EQ(point.SweepOutputs[OUT_Q][e], comma.SweepOutputs[OUT_Q][e]) << e;
        }
        EXPECT_EQ(BuildCharts(point, ".")[0].labels[0], "2");
        SweepParamChosen(point, 10);
        EXPECT_EQ(BuildCharts(point, ".")[6].labels[0], "1.25");
    }
    {
        // A tr field with an empty place fails: entries 1..70 are new.
        UncertaintyState state;
        state.SweepValues[71] = -1;
        SweepTexts texts = InitialSweepTexts();
        texts[SW_tr - 1][0] = "1, 5";
        const SweepOutcome outcome = SweepPress(state, texts, ".");
        EXPECT_EQ(outcome.failure, "'1, 5' is not a valid floating point value");
        EXPECT_EQ(outcome.refused, (SweepCell{SW_tr, 1}));
        EXPECT_EQ(state.SweepValues[70], 5.0L);  // Bp, value 7
        EXPECT_EQ(state.SweepValues[71], -1.0L);
        EXPECT_EQ(state.SweepOutputs[OUT_V][1], 0.0L);
    }
    {
        UncertaintyState state;
        SweepTexts texts = InitialSweepTexts();
        texts[0][0] = "  ";
        const SweepOutcome outcome = SweepPress(state, texts, ",");
        EXPECT_FALSE(outcome.failure.empty());
        EXPECT_EQ(outcome.refused, (SweepCell{SW_B, 1}));
        EXPECT_EQ(state.SweepValues[1], 0.0L);
    }
}

TEST(Charts, InitialStudyPointsAndTitles) {
    UncertaintyState state;
    SweepPress(state, InitialSweepTexts(), ",");
    SelectionFormCreated(state);
    SweepParamChosen(state, 6);  // Hx
    const ChartPlan plan = BuildCharts(state, ",");
    EXPECT_EQ(plan[0].title, "Lsrx(Hx)");
    EXPECT_EQ(plan[2].title, "V(Hx)");
    EXPECT_EQ(plan[0].axis_title, "Lsr.x");
    EXPECT_EQ(plan[8].title, "Q(Hx)");
    const std::array<std::string, 7> labels = {"1", "2", "3", "3", "3", "3", "3"};
    EXPECT_EQ(plan[4].labels, labels);
    // These texts are cut to seven characters, not rounded: Lsry is 14.4338 to six digits but
    // reads 14,4337 here, and Q reads 1,20437 instead of 1,20438.
    const char* first_points[] = {"10,3923", "14,4337", "7",    "322,738", "453,345",
                                  "8217,39", "67,5",    "67,5", "1,20437"};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(plan[c].values[0], first_points[c]) << c;
    }
    EXPECT_FALSE(plan[8].visible);
    // The Q chart is shown for module kind 1 and hidden for the initial kind.
    state.ModuleSettings.ModuleKind = 1;
    EXPECT_TRUE(BuildCharts(state, ",")[8].visible);

    SweepParamChosen(state, 11);  // n, entries 78..84
    const ChartPlan by_n = BuildCharts(state, ",");
    EXPECT_EQ(by_n[7].title, "Oy(n)");
    EXPECT_EQ(by_n[0].labels[0], "2,3");
    EXPECT_EQ(by_n[0].labels[6], "2,36");
    SweepParamChosen(state, 0);
    EXPECT_EQ(BuildCharts(state, ",")[0].labels[0], "2");
}

// The first values of the study are the pair of B 96, Nx 1, Ny 17, C 14: by hand l = 57.4211,
// V = 82.2543, Lsum = 115197.2, Oy = 1053.51, so Ox·Oy/tr - Lsum/2 = -708.84 and the via count of
// every point with all inputs at their first value has no value. With Ny = 2 (l = 50, V = 21.59,
// Lsum = 7612.6, Oy = 127.71) the divisor is 3090.3 and Q a number.
TEST(Charts, AViaCountWithoutValueIsAPointTheChartLeavesOut) {
    UncertaintyState state;
    SweepTexts texts = InitialSweepTexts();
    const char* first[] = {"96", "28", "33", "001", "017",  "14",
                           "1",  "1",  "3",  "3",   "1,25", "2,30"};
    for (int k = 1; k <= kSweepInputCount; ++k) {
        texts[k - 1][0] = first[k - 1];
    }
    ASSERT_TRUE(SweepPress(state, texts, ",").admitted);
    EXPECT_TRUE(ViaCountUndefined(state.SweepOutputs[OUT_Q][SweepIndex(SW_Ny, 1)]));
    EXPECT_GT(state.SweepOutputs[OUT_Q][SweepIndex(SW_Ny, 2)], 0.0L);
    SweepParamChosen(state, SW_Ny - 1);
    const ChartPlan plan = BuildCharts(state, ",");
    EXPECT_EQ(plan[OUT_Q - 1].values[0], "не определено");
    EXPECT_NE(plan[OUT_Q - 1].values[1], "не определено");
    // The other outputs of the point are numbers, whole parts kept: Lsum 115197,196.
    EXPECT_EQ(plan[OUT_Lsum - 1].values[0], "115197,");
}

// A point text in scientific form keeps its exponent and three significant digits, even where
// that takes more than seven characters.
TEST(Charts, ScientificPointTextsKeepThreeDigits) {
    UncertaintyState state;
    SelectionFormCreated(state);
    state.SweepValues[SweepIndex(1, 1)] = 0.0000162L;
    state.SweepOutputs[OUT_Ssum][SweepIndex(1, 1)] = 2.786e15L;
    state.SweepOutputs[OUT_Ssum][SweepIndex(1, 2)] = 1.234e-100L;
    const ChartPlan plan = BuildCharts(state, ",");
    EXPECT_EQ(plan[OUT_Ssum - 1].labels[0], "1,62E-5");
    EXPECT_EQ(plan[OUT_Ssum - 1].values[0], "2,79E15");
    EXPECT_EQ(plan[OUT_Ssum - 1].values[1], "1,23E-100");
}

TEST(Charts, WritesGoTitlesFirstThenPointByPoint) {
    UncertaintyState state;
    const auto writes = ChartWriteOrder(BuildCharts(state, ","));
    // Nine titles come first, then 7 points * 9 charts * 3 writes (column, label, data) = 189. The
    // charts change fastest: write 12 already belongs to chart 2, still at the first point.
    ASSERT_EQ(writes.size(), 9u + 189u);
    EXPECT_EQ(writes[8].chart, 9);
    EXPECT_EQ(writes[8].property, ChartWrite::TitleText);
    EXPECT_EQ(writes[8].text, "Q(B)");
    EXPECT_EQ(writes[9].chart, 1);
    EXPECT_EQ(writes[9].property, ChartWrite::Column);
    EXPECT_EQ(writes[10].property, ChartWrite::ColumnLabel);
    EXPECT_EQ(writes[10].text, "0");
    EXPECT_EQ(writes[11].property, ChartWrite::Data);
    EXPECT_EQ(writes[12].chart, 2);
    EXPECT_EQ(writes.back().chart, 9);
    EXPECT_EQ(writes.back().column, 7);
}

}  // namespace
}  // namespace uncertainty
