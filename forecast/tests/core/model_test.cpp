#include "forecast/core/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace forecast {
namespace {

constexpr std::int32_t INT_MAX32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t INT_MIN32 = std::numeric_limits<std::int32_t>::min();

ModuleSettings settings(int kind, int criterion) {
    ModuleSettings s;
    s.ModuleKind = kind;
    s.PlacementCriterion = criterion;
    return s;
}

ModuleInputs with_field(std::int32_t nx, std::int32_t ny) {
    ModuleInputs in = initial_inputs();
    in.nx = nx;
    in.ny = ny;
    return in;
}

// The worked values of the model, every real compared as the same 32-bit value.
struct Worked {
    const char* name;
    ModuleInputs inputs;
    int kind, criterion;
    float Lsrx, Lsry;
    std::int32_t V;
    float Lsum, Psum, Ssum, Qx, Qy;
    std::int32_t Q;
    float P;
};

TEST(Model, WorkedValuesBitForBit) {
    const ModuleInputs start = initial_inputs();
    const Worked cases[] = {
        {"circuit, minimal length", start, 1, 1, 10.392304f, 14.433757f, 7, 322.7388f, 453.34549f,
         8217.3916f, 67.5f, 67.5f, 0, 1.0f},
        {"board, minimal length", start, 2, 1, 10.392304f, 14.433757f, 7, 322.7388f, 453.34549f,
         8217.3916f, 67.5f, 67.5f, 2, 1.0f},
        {"board, random", start, 2, 2, 8.485281f, 11.785113f, 7, 263.51514f, 370.15503f, 5478.2607f,
         67.5f, 67.5f, 1, 1.0f},
        {"circuit, random", start, 1, 2, 8.485281f, 11.785113f, 7, 263.51514f, 370.15503f,
         5478.2607f, 67.5f, 67.5f, 0, 1.0f},
    };
    for (const Worked& c : cases) {
        SCOPED_TRACE(c.name);
        const ModuleOutputs out = forecast_outputs(c.inputs, settings(c.kind, c.criterion));
        EXPECT_EQ(out.Lsrx, c.Lsrx);
        EXPECT_EQ(out.Lsry, c.Lsry);
        EXPECT_EQ(out.V, c.V);
        EXPECT_EQ(out.Lsum, c.Lsum);
        EXPECT_EQ(out.Psum, c.Psum);
        EXPECT_EQ(out.Ssum, c.Ssum);
        EXPECT_EQ(out.Qx, c.Qx);
        EXPECT_EQ(out.Qy, c.Qy);
        EXPECT_EQ(out.Q, c.Q);
        EXPECT_EQ(out.RoutingProbability, c.P);
    }
}

TEST(Model, TenByTenBoard) {
    const ModuleOutputs out = forecast_outputs(with_field(10, 10), settings(2, 1));
    EXPECT_EQ(out.V, 176);
    EXPECT_EQ(out.Qx, 1471.4838f);
    EXPECT_EQ(out.Qy, 1471.4838f);
    EXPECT_EQ(out.Q, 12);
    EXPECT_EQ(out.RoutingProbability, 1.0f);
}

TEST(Model, MeanLengthOfBothPlacements) {
    EXPECT_EQ(BASE_LEN_OPT(2, 1, 1), 3.0f);
    EXPECT_EQ(BASE_LEN_RAND(2, 1, 1), 2.0f);
    // With B = 2 the numerator is 2(N + 1) + 4 - 2N = 6 whatever the field.
    EXPECT_EQ(BASE_LEN_OPT(2, 37, 512), 3.0f);
    // (B(B + N + 1) - 2N) / (2B - 2) = (10 * 31 - 40) / 18 = 15.
    EXPECT_EQ(BASE_LEN_OPT(10, 4, 5), 15.0f);
    // (N + B + 1) / 2 = (20 + 10 + 1) / 2.
    EXPECT_EQ(BASE_LEN_RAND(10, 4, 5), 15.5f);
}

TEST(Model, SingleRowGivesTheBareFieldWidth) {
    // nx = 1 makes a = 0, so Qx = (48 Hx + Bp + Bz) t.
    ModuleInputs in = with_field(1, 37);
    in.Hx = 2;
    in.Bp = 4;
    in.Bz = 5;
    in.t = 2.0f;
    EXPECT_EQ(forecast_outputs(in, settings(1, 1)).Qx, (96.0f + 4 + 5) * 2.0f);
    // nx = ny = 1: V = C and D = 0, so the probability is 1.
    in = with_field(1, 1);
    in.C = 11;
    const ModuleOutputs out = forecast_outputs(in, settings(2, 2));
    EXPECT_EQ(out.V, 11);
    EXPECT_EQ(out.RoutingProbability, 1.0f);
}

TEST(Model, LongNarrowBoards) {
    // A negative denominator of q gives a negative via count, as the model states.
    const ModuleOutputs narrow = forecast_outputs(with_field(1, 200), settings(2, 2));
    EXPECT_LT(narrow.Q, -9000);
    EXPECT_GT(narrow.Q, -11000);
    EXPECT_EQ(narrow.RoutingProbability, 1.0f);

    const ModuleOutputs longer = forecast_outputs(with_field(1, 600), settings(2, 2));
    EXPECT_NEAR(longer.RoutingProbability, 0.84f, 0.005f);
    EXPECT_LT(longer.RoutingProbability, 1.0f);
}

TEST(Model, CircuitHasNoVias) {
    for (const auto& in : {with_field(1, 1), with_field(10, 10), with_field(1, 200)}) {
        for (int criterion : {1, 2}) {
            EXPECT_EQ(forecast_outputs(in, settings(1, criterion)).Q, 0);
        }
    }
}

TEST(Model, ComputeForecastWritesOnlyTheOutputs) {
    ForecastState state;
    state.ModuleInputs = initial_inputs();
    state.ModuleSettings = settings(2, 1);
    const ParamValues values = state.ParamValues;
    COMPUTE_FORECAST(state);
    EXPECT_EQ(state.ModuleOutputs.Q, 2);
    EXPECT_EQ(state.ModuleOutputs.Lsum, 322.7388f);
    EXPECT_EQ(state.ModuleInputs, initial_inputs());
    EXPECT_EQ(state.ParamValues, values);
    EXPECT_EQ(state.SolutionCount, 0);
}

TEST(Model, RoundingUpRule) {
    struct Case {
        double x;
        std::int32_t expected;
    } cases[] = {
        {7.0, 7},
        {7.000001, 8},
        {7.0000001, 7},  // its 32-bit rounding is 7
        {6.9999999, 7},  // likewise, from below
        {0.5, 1},
        {-10000.3, -9999},  // cut toward zero, then one up
        {2147483646.5, INT_MAX32},
        {3.0e9, INT_MAX32},
        {-3.0e9, INT_MIN32},
        {std::numeric_limits<double>::infinity(), INT_MAX32},
        {-std::numeric_limits<double>::infinity(), INT_MIN32},
        {std::numeric_limits<double>::quiet_NaN(), INT_MAX32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(round_up_count(c.x), c.expected) << c.x;
    }
}

TEST(Model, ZeroDenominatorOfQGivesTheLargestCount) {
    EXPECT_EQ(via_count(5.0e6, 0.0), INT_MAX32);
    EXPECT_EQ(via_count(5.0e6, -0.0), INT_MAX32);
    EXPECT_EQ(via_count(24.0, 2.0), 12);
}

TEST(Model, FieldsBeyondThirtyTwoBitsStaySound) {
    // 1000 x 1000: (CN - V) nx nx is about 6.9e12, far beyond 32 bits. By hand: V = 110943,
    // a = 1 - 1000^-2.3 - 0.999^2.3 = 0.0022984, Qx = (a b / (sqrt 3 * 2.3 * 4) + 48006) * 1.25.
    const ModuleOutputs mid = forecast_outputs(with_field(1000, 1000), settings(2, 1));
    EXPECT_EQ(mid.V, 110943);
    EXPECT_NEAR(mid.Qx, 1.2421e9f, 0.01 * 1.2421e9);
    EXPECT_EQ(mid.Qx, mid.Qy);

    // 100000 x 100000: V = 7 * (1e10)^0.7 rounded up = 69999981, beyond 64 bits further on.
    const ModuleOutputs big = forecast_outputs(with_field(100000, 100000), settings(2, 1));
    EXPECT_EQ(big.V, 69999981);
    EXPECT_TRUE(std::isfinite(big.Qx));
    EXPECT_GT(big.Qx, 0.0f);

    // The largest field the edit fields admit: V and Q saturate instead of wrapping.
    ModuleInputs huge = with_field(INT_MAX32, INT_MAX32);
    huge.C = 14;
    const ModuleOutputs out = forecast_outputs(huge, settings(2, 2));
    EXPECT_EQ(out.V, INT_MAX32);
    EXPECT_EQ(out.Q, INT_MAX32);
}

}  // namespace
}  // namespace forecast
