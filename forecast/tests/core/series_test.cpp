/*
 * Checks the legend lines for a varied input and the run that forecasts a module for its values.
 * with_values lays eight values of one input over the initial ones, numbered 1 to 8. Value 1 is
 * the base module, whose outputs compute_series does not recompute, so results are expected from
 * point 2 on. The fixture plants odd numbers in places the run must leave alone, and a stray write
 * would show there.
 */
#include "forecast/core/series.h"

#include <gtest/gtest.h>

#include "forecast/core/model.h"
#include "forecast/core/number_text.h"

namespace forecast {
namespace {

ParamValues with_values(int input, std::initializer_list<double> eight) {
    ParamValues values = initial_param_values();
    // Counting starts at 1, as the series do, and index 0 is not written. An input lives either in
    // a real or in an integer array, so its type has to be asked before the store.
    int k = 1;
    for (const double v : eight) {
        if (is_real_input(input)) {
            real_values(values, input)[k++] = static_cast<float>(v);
        } else {
            int_values(values, input)[k++] = static_cast<std::int32_t>(v);
        }
    }
    return values;
}

TEST(Legends, ExamplesOfTheValueAndFixedLines) {
    struct Case {
        int input;
        ParamValues values;
        const char* values_line;
        const char* fixed_line;
    } cases[] = {
        {IN_B, with_values(IN_B, {3, 5, 10, 20, 30, 40, 50, 96}),
         "B1= 3; B2= 5; B3=10; B4=20; B5=30; B6=40; B7=50; B8=96",
         "tx=18; ty=25; nx= 1; ny= 1; C= 7; Hx= 1; Hy= 1; Bz= 3; Bp= 3; t=1.25; n=2.30"},
        {IN_T, with_values(IN_T, {1.25, 1.5, 1.75, 2.0, 2.1, 2.2, 2.3, 2.5}),
         "t1=1.25 t2=1.50 t3=1.75 t4=2.00 t5=2.10 t6=2.20 t7=2.30 t8=2.50",
         "B= 2; tx=18; ty=25; nx= 1; ny= 1; C= 7; Hx= 1; Hy= 1; Bz= 3; Bp= 3; n=2.30"},
        {IN_N, initial_param_values(),
         "n1=2.30 n2=2.30 n3=2.30 n4=2.30 n5=2.30 n6=2.30 n7=2.30 n8=2.30",
         "B= 2; tx=18; ty=25; nx= 1; ny= 1; C= 7; Hx= 1; Hy= 1; Bz= 3; Bp= 3; t=1.25"},
        // On screen a value of 100 or more is written whole rather than as "**".
        {IN_NX, with_values(IN_NX, {1, 2, 5, 10, 50, 99, 100, 120}),
         "nx1= 1; nx2= 2; nx3= 5; nx4=10; nx5=50; nx6=99; nx7=100; nx8=120",
         "B= 2; tx=18; ty=25; ny= 1; C= 7; Hx= 1; Hy= 1; Bz= 3; Bp= 3; t=1.25; n=2.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(INPUT_NAMES[c.input]);
        const std::string values = values_legend(c.values, c.input);
        const std::string fixed = fixed_legend(c.values, c.input);
        // The legends are padded with blanks to 256 characters whatever they contain, hence the
        // trim before comparing.
        EXPECT_EQ(values.size(), 256u);
        EXPECT_EQ(fixed.size(), 256u);
        EXPECT_EQ(trim_blanks(values), c.values_line);
        EXPECT_EQ(trim_blanks(fixed), c.fixed_line);
    }
    EXPECT_EQ(varied_name(IN_B), "B ");
    EXPECT_EQ(varied_name(IN_TX), "tx");
    EXPECT_EQ(varied_name(IN_N), "n ");
}

class Series : public ::testing::Test {
  protected:
    void SetUp() override {
        state.ModuleSettings.ModuleKind = 2;
        state.ModuleSettings.PlacementCriterion = 2;
        state.ModuleInputs = initial_inputs();
        state.ModuleOutputs.V = 99;
        state.OutputSeries.V[1] = 98;
        state.SolutionCount = 1;
        state.SolutionList.B[1] = 2;
    }
    ForecastState state;
};

TEST_F(Series, EachValueOfTheVariedInputWithTheOthersAtTheirBase) {
    state.VariedInput = IN_NY;
    // Value 2 repeats the base, while 3 and 4 give boards of 1 x 200 and 1 x 600 elements.
    state.ParamValues = with_values(IN_NY, {1, 1, 200, 600, 1, 1, 1, 1});
    state.ParamValues.B[2] = 50;  // a further value of another input plays no part
    compute_series(state);

    EXPECT_EQ(state.SeriesInputs.ny[4], 600);
    // The other inputs are taken from their value 1, so the 50 stored at B[2] does not appear and
    // B stays 2.
    EXPECT_EQ(state.SeriesInputs.B[2], 2);
    EXPECT_EQ(state.VariedName, "ny");
    // Value 2 is the base module: the worked values of a random placement on a board.
    EXPECT_EQ(state.OutputSeries.Lsrx[2], 8.485281f);
    EXPECT_EQ(state.OutputSeries.Lsum[2], 263.51514f);
    EXPECT_EQ(state.OutputSeries.Q[2], 1);
    // The long narrow board gives a negative via count.
    EXPECT_LT(state.OutputSeries.Q[3], -9000);
    EXPECT_GT(state.OutputSeries.Q[3], -11000);
    // A direct forecast of the same inputs serves as the reference for point 4.
    ModuleInputs narrow = initial_inputs();
    narrow.ny = 600;
    const ModuleOutputs expected = forecast_outputs(narrow, state.ModuleSettings);
    EXPECT_EQ(state.OutputSeries.Qy[4], expected.Qy);
    EXPECT_EQ(state.OutputSeries.V[4], expected.V);

    // What the series step leaves alone.
    EXPECT_EQ(state.OutputSeries.V[1], 98);
    EXPECT_EQ(state.ModuleOutputs.V, 99);
    EXPECT_EQ(state.ModuleInputs, initial_inputs());
    EXPECT_EQ(state.SolutionCount, 1);
}

TEST_F(Series, EqualValuesGiveEqualPointsAndACircuitHasNoVias) {
    state.ModuleSettings.ModuleKind = 1;
    state.VariedInput = IN_C;
    compute_series(state);
    // The eight values of C are equal, so points 3 to 8 must repeat point 2; point 1 is left out
    // because the run does not compute it.
    for (int k = 3; k <= 8; ++k) {
        EXPECT_EQ(state.OutputSeries.Ssum[k], state.OutputSeries.Ssum[2]);
        EXPECT_EQ(state.OutputSeries.Q[k], 0);
    }
    // The module kind makes no difference here: the board with random placement has the same Ssum.
    EXPECT_EQ(state.OutputSeries.Ssum[2], 5478.2607f);
}

}  // namespace
}  // namespace forecast
