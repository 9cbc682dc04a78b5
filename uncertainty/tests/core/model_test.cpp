/*
 * Checks the numeric model against small worked cases. Two builders supply input sets, the Calc
 * functions or EvaluateModel run on them, and the results are compared exactly or to six digits.
 * EvaluateModel's second argument picks the base length, 1 for BaseLenOpt and 2 for BaseLenRand,
 * and its third cuts V and Q to whole numbers. V feeds later formulas, so the truncating test
 * recomputes them from the cut value. The last tests expect arithmetic faults to arrive as Failure
 * exceptions of a given kind, not as infinities or NaN.
 */
#include "uncertainty/core/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "uncertainty/core/failure.h"
#include "uncertainty/core/number_text.h"

namespace uncertainty {
namespace {

// Equal to `expected` when rounded to six significant digits.
void ExpectSixDigits(long double actual, long double expected, const char* what) {
    // The unit is the place of the sixth significant digit: for 16.7778 the floor of the logarithm
    // is 1, so the unit is 10^-4 and the allowed error 0.00005. An expected zero would make the
    // unit zero and demand an exact match.
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(expected))) - 5);
    // The small factor leaves room for a difference of exactly half a unit that rounding pushes
    // slightly above it.
    EXPECT_LE(std::fabs(actual - expected), unit / 2 * 1.0001L)
        << what << ": " << static_cast<double>(actual);
}

ModelInputs WorkedExample() {
    ModelInputs in;
    in.B = 10, in.Tx = 20, in.Ty = 30, in.Nx = 4, in.Ny = 6, in.C = 10, in.Hx = 2, in.Hy = 1;
    in.Bz = 3, in.Bp = 4, in.tr = 1.5L, in.n = 2.5L;
    return in;
}

// A single element: V equals C, and both dimensions are (48 * 1 + 3 + 3) * 1.25 = 67.5, which is
// exact in binary and can be compared without a tolerance.
ModelInputs StudyDefaults() {
    ModelInputs in;
    in.B = 2, in.Tx = 18, in.Ty = 25, in.Nx = 1, in.Ny = 1, in.C = 7, in.Hx = 1, in.Hy = 1;
    in.Bz = 3, in.Bp = 3, in.tr = 1.25L, in.n = 2.3L;
    return in;
}

TEST(Model, WorkedExample) {
    const ModelInputs in = WorkedExample();
    ExpectSixDigits(BaseLenOpt(in.B, in.Nx, in.Ny), 16.7778L, "l");
    EXPECT_EQ(BaseLenRand(in.B, in.Nx, in.Ny), 17.5L);
    const ModelOutputs out = EvaluateModel(in, 1, false);
    ExpectSixDigits(out.Lsrx, 22.2962L, "Lsrx");
    ExpectSixDigits(out.Lsry, 50.1664L, "Lsry");
    ExpectSixDigits(out.V, 72.8840L, "V");
    ExpectSixDigits(out.Lsum, 22599.9L, "Lsum");
    ExpectSixDigits(out.Psum, 27206.8L, "Psum");
    ExpectSixDigits(out.Ssum, 1.25988e6L, "Ssum");
    ExpectSixDigits(out.Ox, 644.257L, "Ox");
    ExpectSixDigits(out.Oy, 506.310L, "Oy");
    ExpectSixDigits(out.Q, 34.1893L, "Q");
}

TEST(Model, StudyDefaultsOfTheFirstColumn) {
    const ModelOutputs out = EvaluateModel(StudyDefaults(), 1, false);
    EXPECT_EQ(out.V, 7.0L);
    EXPECT_EQ(out.Ox, 67.5L);
    EXPECT_EQ(out.Oy, 67.5L);
    ExpectSixDigits(out.Lsrx, 10.3923L, "Lsrx");
    ExpectSixDigits(out.Lsry, 14.4338L, "Lsry");
    ExpectSixDigits(out.Lsum, 322.739L, "Lsum");
    ExpectSixDigits(out.Psum, 453.345L, "Psum");
    ExpectSixDigits(out.Ssum, 8217.39L, "Ssum");
    ExpectSixDigits(out.Q, 1.20438L, "Q");
}

TEST(Model, TruncatedCountsFeedTheLaterFormulas) {
    const ModelInputs in = WorkedExample();
    const ModelOutputs out = EvaluateModel(in, 1, true);
    // V is cut from 72.8840 to 72. Recomputing Lsum, Ox and Q from 72 shows that the cut comes
    // before those formulas and not on the finished outputs; Q is then cut itself.
    EXPECT_EQ(out.V, 72.0L);
    const long double l = BaseLenOpt(in.B, in.Nx, in.Ny);
    EXPECT_EQ(out.Lsum, CalcLsum(out.Lsrx, out.Lsry, in.Nx, in.Ny, in.C, 72.0L));
    EXPECT_EQ(out.Ox, CalcOx(in.tr, l, in.Hx, in.Bz, in.Bp, in.Nx, in.Ny, in.C, 72.0L, in.n));
    EXPECT_EQ(out.Q, std::trunc(CalcQ(out.Lsrx, out.Lsry, in.Nx, in.Ny, in.C, 72.0L, out.Ox, out.Oy,
                                      in.tr, out.Lsum)));
    // Choice 2 has to start from BaseLenRand, which gives 17.5 for these inputs where BaseLenOpt
    // gives 16.7778.
    EXPECT_EQ(EvaluateModel(in, 2, false).Lsrx, CalcLsrx(17.5L, in.Nx, in.Ny, in.Tx));
}

TEST(Model, SingleElementRowsAndSquareGrids) {
    // One element along X makes the power term vanish.
    EXPECT_EQ(CalcOx(1.5L, 3, 2, 3, 4, 1, 5, 10, CalcV(10, 1, 5), 2.5L), (48 * 2 + 3 + 4) * 1.5L);
    EXPECT_EQ(CalcOy(1.5L, 3, 2, 3, 4, 5, 1, 10, CalcV(10, 5, 1), 2.5L), (48 * 2 + 3 + 4) * 1.5L);
    ModelInputs square = WorkedExample();
    // Tx and Ty still differ (20 and 30), but CalcOx takes neither, so equal counts and equal H
    // values must lead to equal dimensions.
    square.Nx = square.Ny = 5;
    square.Hx = square.Hy = 2;
    const ModelOutputs out = EvaluateModel(square, 1, false);
    EXPECT_EQ(out.Ox, out.Oy);
    EXPECT_EQ(CalcV(9, 1, 1), 9.0L);
    EXPECT_EQ(BaseLenOpt(2, 1, 1), 3.0L);
    EXPECT_EQ(BaseLenRand(2, 1, 1), 2.0L);
}

TEST(NEighths, TwoDecimalValuesReadAsExtendedAndAsFloat) {
    auto expected_from_text = [](int hundredths) {
        return hundredths <= 238   ? 19
               : hundredths <= 254 ? 20
               : hundredths <= 264 ? 21
               : hundredths <= 279 ? 22
               : hundredths <= 289 ? 23
                                   : 24;
    };
    // The two digits after the comma are written separately to keep a zero between them: 301
    // becomes 3,01 and not 3,1.
    for (int h = 229; h <= 301; ++h) {
        const std::string text =
            std::to_string(h / 100) + "," + std::to_string(h % 100 / 10) + std::to_string(h % 10);
        EXPECT_EQ(NEighths(ReadReal(text, ",")), expected_from_text(h)) << text;
        // A float lies just above 2.64 and 2.89 and so falls into the next band there.
        const int from_float = h == 264 ? 22 : h == 289 ? 24 : expected_from_text(h);
        EXPECT_EQ(NEighths(ReadFloat32(text, ",")), from_float) << text;
    }
    // Outside the tested range the result stays at its end values, 19 down to zero and 24 upwards.
    EXPECT_EQ(NEighths(2.2L), 19);
    EXPECT_EQ(NEighths(0.0L), 19);
    EXPECT_EQ(NEighths(3.1L), 24);
    EXPECT_EQ(NEighths(9.0L), 24);
}

// One faulty call and the failure it must raise. The lambdas capture nothing and so convert to
// plain function pointers; a null message means that just the kind is compared.
struct FaultCase {
    const char* name;
    long double (*compute)();
    FailureKind kind;
    const char* message;
};

TEST(Model, ArithmeticFaultsAreFailures) {
    const FaultCase cases[] = {
        {"B = 1", [] { return BaseLenOpt(1, 1, 1); }, FailureKind::DivisionByZero,
         "Floating point division by zero"},
        {"B = 1, NxNy = 2", [] { return BaseLenOpt(1, 1, 2); }, FailureKind::InvalidOperation,
         "Invalid floating point operation"},
        {"Ny = 0", [] { return CalcLsrx(3, 1, 0, 18); }, FailureKind::DivisionByZero, nullptr},
        {"Nx = 0", [] { return CalcLsry(3, 0, 1, 25); }, FailureKind::DivisionByZero, nullptr},
        {"n = 0", [] { return CalcPsum(1, 1, 1, 1, 7, 7, 0); }, FailureKind::DivisionByZero,
         nullptr},
        {"n = 0, no pins", [] { return CalcPsum(1, 1, 1, 1, 0, 0, 0); },
         FailureKind::InvalidOperation, nullptr},
        {"negative root", [] { return CalcLsrx(-3, 1, 1, 18); }, FailureKind::InvalidOperation,
         nullptr},
        {"huge B", [] { return BaseLenRand(1e4932L, 1e4932L, 1e4932L); }, FailureKind::Overflow,
         "Floating point overflow"},
    };
    for (const auto& c : cases) {
        try {
            c.compute();
            // Reached when the call returns normally, which means the fault was not reported.
            ADD_FAILURE() << c.name;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), c.kind) << c.name;
            if (c.message != nullptr) {
                EXPECT_STREQ(failure.what(), c.message) << c.name;
            }
        }
    }
}

TEST(Model, FullEvaluationStopsAtTheFirstZeroDivisor) {
    // Takes the inputs by value and returns the failure's kind as int, with -1 for an evaluation
    // that finished. The cast gives both returns the same type, as the deduced return type of a
    // lambda requires.
    auto kind_of = [](ModelInputs in) {
        try {
            EvaluateModel(in, 1, true);
        } catch (const Failure& failure) {
            return static_cast<int>(failure.kind());
        }
        return -1;
    };
    ModelInputs in = WorkedExample();
    in.Nx = 0;
    EXPECT_EQ(kind_of(in), static_cast<int>(FailureKind::DivisionByZero));
    in = WorkedExample();
    in.n = 0;
    EXPECT_EQ(kind_of(in), static_cast<int>(FailureKind::DivisionByZero));
    // A zero grid pitch makes both dimensions zero, so Q meets zero over zero.
    in = WorkedExample();
    in.tr = 0;
    EXPECT_EQ(kind_of(in), static_cast<int>(FailureKind::InvalidOperation));
}

}  // namespace
}  // namespace uncertainty
