/*
 * Checks the two steps a typed input goes through: the filter that turns text into a ten-character
 * field and a number, and the range check that admits or refuses the number. The steps depend on
 * each other, because text that cannot be read is stored as 0 and the ranges have to refuse that
 * 0. The last test covers entered_values_pass, which applies the ranges to one part of a whole
 * ParamValues.
 */
#include "forecast/core/input_check.h"

#include <gtest/gtest.h>

namespace forecast {
namespace {

// The filter replaces characters and drops none within the first ten. A character that does not
// fit becomes 0, blanks before or between others included, so "1 2" turns into 102. Trailing
// blanks stay, and a real field keeps the point and turns a comma into one.
TEST(EditFilter, TextRule) {
    struct Case {
        const char* typed;
        FieldKind kind;
        const char* stored;
    } cases[] = {
        {"-5", FieldKind::Integer, "05        "},
        {"1,5", FieldKind::Real, "1.5       "},
        {" 12", FieldKind::Integer, "012       "},
        {"1 2", FieldKind::Integer, "102       "},
        {"abc", FieldKind::Integer, "000       "},
        {"1.5", FieldKind::Integer, "105       "},  // a point is no digit in an integer field
        {"ёж7", FieldKind::Real, "007       "},     // a Cyrillic letter is one character
        {"12345678901", FieldKind::Integer, "1234567890"},
        {"", FieldKind::Real, "          "},
        {"   ", FieldKind::Integer, "          "},
        {"2.  ", FieldKind::Real, "2.        "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filter_field_text(c.typed, c.kind), c.stored) << '"' << c.typed << '"';
    }
}

TEST(EditFilter, StoredValues) {
    // The minus sign becomes a 0, so "-5" is stored as 05 and no negative number can be typed.
    EXPECT_EQ(filtered_int_value("-5"), 5);
    EXPECT_EQ(filtered_int_value(" 12"), 12);
    EXPECT_EQ(filtered_int_value("1 2"), 102);
    EXPECT_EQ(filtered_int_value("abc"), 0);
    EXPECT_EQ(filtered_int_value(""), 0);  // a field emptied while typing
    EXPECT_EQ(filtered_real_value("1,5"), 1.5f);
    EXPECT_EQ(filtered_real_value("1.5"), 1.5f);
    EXPECT_EQ(filtered_real_value("15"), 15.0f);
    EXPECT_EQ(filtered_real_value("1,3"), 1.3f);
    // Texts free-form reading cannot take store a value that no range admits.
    EXPECT_EQ(filtered_int_value("2147483648"), 0);
    EXPECT_EQ(filtered_real_value("1.2.3"), 0.0f);
    EXPECT_EQ(filtered_real_value("."), 0.0f);
    // The comma becomes a point first, which leaves two points and no readable number.
    EXPECT_EQ(filtered_real_value("1,2.3"), 0.0f);
    // Eleven nines are cut to ten, still above 2147483647, so the value is 0. The loop relies on
    // the integer inputs being numbered without a gap from IN_B to IN_BP.
    for (int input = IN_B; input <= IN_BP; ++input) {
        EXPECT_FALSE(int_value_admitted(input, filtered_int_value("99999999999")));
    }
    EXPECT_FALSE(real_value_admitted(IN_T, filtered_real_value("1.2.3")));
    EXPECT_FALSE(real_value_admitted(IN_N, filtered_real_value(".")));
}

TEST(RangeCheck, BoundsOfEveryInput) {
    // The four values sit on both sides of each limit, so a limit moved by one fails the test.
    struct Case {
        Input input;
        std::int32_t below, low, high, above;
    } cases[] = {
        {IN_B, 1, 2, 96, 97}, {IN_TX, 17, 18, 28, 29}, {IN_TY, 24, 25, 38, 39},
        {IN_C, 6, 7, 14, 15}, {IN_HX, 0, 1, 3, 4},     {IN_HY, 0, 1, 3, 4},
        {IN_BZ, 2, 3, 5, 6},  {IN_BP, 2, 3, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(INPUT_NAMES[c.input]);
        EXPECT_FALSE(int_value_admitted(c.input, c.below));
        EXPECT_TRUE(int_value_admitted(c.input, c.low));
        EXPECT_TRUE(int_value_admitted(c.input, c.high));
        EXPECT_FALSE(int_value_admitted(c.input, c.above));
    }
    // The numbers of rows and columns have a lower limit of 1 and no upper limit short of the
    // 32-bit maximum.
    for (Input input : {IN_NX, IN_NY}) {
        EXPECT_FALSE(int_value_admitted(input, 0));
        EXPECT_FALSE(int_value_admitted(input, -3));
        EXPECT_TRUE(int_value_admitted(input, 1));
        EXPECT_TRUE(int_value_admitted(input, 100000));
        EXPECT_TRUE(int_value_admitted(input, 2147483647));
    }
}

// The limits must be compared as 32-bit values. 2.3 read as a float is slightly below the double
// 2.3, so against a double limit the admitted "2.3" would be refused.
TEST(RangeCheck, RealBoundsAtTheir32BitValues) {
    struct Case {
        Input input;
        const char* typed;
        bool admitted;
    } cases[] = {
        {IN_T, "1,3", true},   {IN_T, "1.2", false}, {IN_T, "1.25", true},  {IN_T, "2.5", true},
        {IN_T, "2.51", false}, {IN_N, "2.3", true},  {IN_N, "2.29", false}, {IN_N, "3", true},
        {IN_N, "3.01", false}, {IN_N, "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(real_value_admitted(c.input, filtered_real_value(c.typed)), c.admitted)
            << INPUT_NAMES[c.input] << " " << c.typed;
    }
    // Comparisons with a NaN are false, so a check that looked for values outside the limits would
    // let it through.
    EXPECT_FALSE(real_value_admitted(IN_T, std::numeric_limits<float>::quiet_NaN()));
}

// With 1 the check looks at index 1, the base values; with 8 it looks at the further values and
// leaves index 1 out.
TEST(RangeCheck, ValuesEnteredChoosesTheSpan) {
    ParamValues values = initial_param_values();
    EXPECT_TRUE(entered_values_pass(values, 1));
    EXPECT_TRUE(entered_values_pass(values, 8));

    // A bad further value is not seen by the check of the base values, and the other way round.
    values.nx[5] = 0;
    EXPECT_TRUE(entered_values_pass(values, 1));
    EXPECT_FALSE(entered_values_pass(values, 8));
    values.nx[5] = 1;
    values.n[8] = 2.29f;
    EXPECT_FALSE(entered_values_pass(values, 8));
    values.n[8] = 2.3f;
    // 97 is one above the limit for B. It fails the base check, while the check of the further
    // values still passes.
    values.B[1] = 97;
    EXPECT_FALSE(entered_values_pass(values, 1));
    EXPECT_TRUE(entered_values_pass(values, 8));
}

}  // namespace
}  // namespace forecast
