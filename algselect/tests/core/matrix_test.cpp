/*
 * Checks the matrix type, its text form and the 9x9 arithmetic built on it. Values are stored row
 * by row, so element (r, c) of a nine-column matrix is at 9 * r + c. Small integer matrices with
 * known determinants let most results be compared exactly. The failure cases fix what callers may
 * rely on: refused text and singular matrices throw a Failure, and a failed inversion leaves its
 * target as it was.
 */
#include "algselect/core/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace algselect {
namespace {

// A default matrix is 9x9 and zero, so setting the indices 0, 10, ..., 80 completes the identity.
Matrix Identity9() {
    Matrix m;
    for (int i = 0; i < 9; ++i) {
        m.data[static_cast<std::size_t>(10 * i)] = 1;
    }
    return m;
}

Matrix IdentityPlusOnes9() {
    Matrix m = Identity9();
    for (double& v : m.data) {
        v += 1;
    }
    return m;
}

TEST(MatrixText, VectorIsSizesThenValuesEachFollowedByOneBlank) {
    Matrix v(1, 9);
    for (int i = 0; i < 9; ++i) {
        v.data[static_cast<std::size_t>(i)] = i + 1;
    }
    std::string text;
    AppendMatrixText(text, v);
    EXPECT_EQ(text, "1 9 1 2 3 4 5 6 7 8 9 ");
}

TEST(MatrixText, ValuesHaveSixSignificantDigitsAndAPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // Leading zeros do not count as digits, so 1/28 keeps 0.0357143. The exponent form starts when
    // the integer part needs more than six digits: 123456 stays plain, 1234567 does not.
    const Case cases[] = {{150, "150"},
                          {1.25, "1.25"},
                          {0.4, "0.4"},
                          {1.0 / 28, "0.0357143"},
                          {1234567, "1.23457e+06"},
                          {-2.5e-7, "-2.5e-07"},
                          {0, "0"},
                          {123456, "123456"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SixDigitText(c.value), c.text) << c.value;
    }
}

TEST(MatrixText, RoundTripKeepsSixDigits) {
    Matrix m(2, 3);
    m.data = {1.0 / 3, -150, 2.5e-12, 1234567, 0.55, 7};
    std::string text;
    AppendMatrixText(text, m);
    EXPECT_EQ(text, "2 3 0.333333 -150 2.5e-12 1.23457e+06 0.55 7 ");
    NumberCursor cursor(text);
    Matrix back = ReadMatrix(cursor, 2, 3);
    EXPECT_EQ(back.rows, 2);
    EXPECT_EQ(back.cols, 3);
    // The values come back as rounded by the text, not as stored: 1/3 returns as 0.333333.
    const std::vector<double> expected = {0.333333, -150, 2.5e-12, 1.23457e+06, 0.55, 7};
    EXPECT_EQ(back.data, expected);
    // The blank after the last value does not count as unread input.
    EXPECT_TRUE(cursor.AtEnd());
}

TEST(MatrixText, ReaderRefusesShortTextsOtherShapesAndNonNumbers) {
    const char* bad[] = {
        "2 2 1 2 3",                // ends after three values
        "1 8 1 2 3 4 5 6 7 8 ",     // the wrong shape
        "2000000000 2000000000 1",  // a shape that would take unbounded storage
        "2 2 1 2 x 4 ",
        "2 2 1 2 inf 4 ",
        "2 2 1 2 nan 4 ",
        "2 2 1 2 1e999 4 ",
        "",
        "2",
    };
    for (const char* text : bad) {
        NumberCursor cursor(text);
        try {
            // The caller states the shape it expects, and the sizes in the text must agree with it
            // before storage is taken for them.
            ReadMatrix(cursor, 2, 2);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Failure& f) {
            EXPECT_EQ(f.code(), kStreamFailed) << text;
        }
    }
}

TEST(MatrixText, ReaderSkipsAnyWhiteSpaceAndTakesAPlusSign) {
    // Covers mixed white space, a leading plus, an exponent and a fraction without a leading
    // digit.
    NumberCursor cursor("\r\n 2\t2  +1 -2.5\n3e2 .5");
    Matrix m = ReadMatrix(cursor, 2, 2);
    const std::vector<double> expected = {1, -2.5, 300, 0.5};
    EXPECT_EQ(m.data, expected);
}

TEST(MatrixCopy, AssigningA9x9To1x9TakesSizesAndOwnValues) {
    Matrix target(1, 9);
    Matrix source = IdentityPlusOnes9();
    target = source;
    // Changing the source after the assignment shows that the target holds its own copy: it still
    // has 2, not 42.
    source.data[0] = 42;
    EXPECT_EQ(target.rows, 9);
    EXPECT_EQ(target.cols, 9);
    ASSERT_EQ(target.data.size(), 81u);
    EXPECT_EQ(target.data[0], 2);
}

TEST(Determinant, TwoByTwoAndTheZeroThreshold) {
    const double a[] = {1, 2, 3, 4};
    EXPECT_EQ(Determinant(a, 2), -2);
    const double tiny[] = {1e-30, 0, 0, 1e-30};  // product difference 1e-60
    // 1e-60 is well within the double range, so the zero comes from a threshold and not from
    // underflow.
    EXPECT_EQ(Determinant(tiny, 2), 0.0);
}

TEST(Determinant, ZeroInTheFirstRowSkipsItsMinor) {
    // Were the minors of columns 0 and 1 expanded, the infinity in column 2 would make the sum NaN.
    const double inf = std::numeric_limits<double>::infinity();
    const double a[] = {0, 0, 5, 1, 2, inf, 3, 4, inf};
    // The expansion runs along the first row; column 2 has a plus sign, giving 5 * (4 - 6) = -10.
    EXPECT_EQ(Determinant(a, 3), 5 * (1 * 4 - 2 * 3));
}

TEST(Determinant, KnownNineByNineValues) {
    EXPECT_EQ(Determinant(Identity9().data.data(), 9), 1);
    EXPECT_EQ(Determinant(IdentityPlusOnes9().data.data(), 9), 10);
    Matrix m = IdentityPlusOnes9();
    // Uneven values in the first row give the minors different weights, so the zero must not
    // depend on a regular pattern.
    m.data[0] = 7;
    m.data[4] = -3;
    for (int c = 0; c < 9; ++c) {
        m.data[static_cast<std::size_t>(72 + c)] = m.data[static_cast<std::size_t>(63 + c)];
    }
    EXPECT_EQ(Determinant(m.data.data(), 9), 0.0);  // last two rows equal, integers: exactly 0
}

TEST(Inverse9, IdentityAfter81Steps) {
    Matrix inverse;
    int steps = 0;
    Inverse9(inverse.data.data(), Identity9().data.data(), [&] { ++steps; });
    // One step per cofactor, 9 * 9. Callers that show progress depend on this count.
    EXPECT_EQ(steps, 81);
    EXPECT_EQ(inverse.data, Identity9().data);
}

TEST(Inverse9, IdentityPlusOnesGivesPointNineAndMinusPointOne) {
    Matrix inverse;
    Inverse9(inverse.data.data(), IdentityPlusOnes9().data.data());
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Exact comparison works because the cofactors are the integers 9 and -1, each divided
            // once by 10.
            EXPECT_EQ(inverse.data[static_cast<std::size_t>(9 * r + c)], r == c ? 0.9 : -0.1);
        }
    }
}

TEST(Inverse9, EqualLastRowsThrowSingularAfter81StepsAndLeaveTarget) {
    Matrix src = IdentityPlusOnes9();
    for (int c = 0; c < 9; ++c) {
        // Indices 72 and 63 start the last two rows; making them equal gives determinant zero.
        src.data[static_cast<std::size_t>(72 + c)] = c + 1;
        src.data[static_cast<std::size_t>(63 + c)] = c + 1;
    }
    Matrix dst = IdentityPlusOnes9();
    int steps = 0;
    try {
        Inverse9(dst.data.data(), src.data.data(), [&] { ++steps; });
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), kSingularMatrix);
    }
    EXPECT_EQ(steps, 81);
    // The target keeps its old values, so the result may be stored only after the singularity
    // check, which here comes after all 81 steps.
    EXPECT_EQ(dst.data, IdentityPlusOnes9().data);
}

TEST(Inverse9, AnInverseBeyondTheDoubleRangeCountsAsSingular) {
    Matrix src = Identity9();
    // 1 / 1e-320 would be 1e320, above the largest double of about 1.8e308.
    src.data[0] = 1e-320;  // det is that tiny value; the inverse's first element would be infinite
    Matrix dst;
    EXPECT_THROW(Inverse9(dst.data.data(), src.data.data()), Failure);
}

TEST(Products, OuterProductAndTranspose) {
    double a[9];
    double b[9];
    for (int i = 0; i < 9; ++i) {
        a[i] = i + 1;
        b[i] = 10 * (i + 1);
    }
    double out[81];
    OuterProduct9(out, a, b);
    // The row comes from the first vector and the column from the second: a[2] * b[4] = 3 * 50.
    EXPECT_EQ(out[9 * 2 + 4], 3 * 50);
    double t[81];
    TransposeCopy9(t, out);
    EXPECT_EQ(t[9 * 4 + 2], 3 * 50);
    EXPECT_EQ(t[9 * 2 + 4], 5 * 30);
}

}  // namespace
}  // namespace algselect
