/*
 * Pins how numbers turn into edit field text and back: NumberToFieldText writes up to fifteen
 * significant digits with the given separator, and FieldTextToNumber reads such text again or
 * returns nullopt.
 */
#include <gtest/gtest.h>

#include "algselect/core/number_text.h"

namespace algselect {
namespace {

// Rounding happens at the fifteenth digit, so 2.0 / 3.0 ends in 7. Exponent form starts below
// 0.0001 and at 1e15, without a plus sign or padding zeros.
TEST(NumberToFieldText, FifteenDigitsWithTheUsersSeparator) {
    const struct {
        double value;
        char dec_sep;
        const char* text;
    } cases[] = {
        {300, ',', "300"},
        {0.4, ',', "0,4"},
        {1.25, '.', "1.25"},
        {2.5, ',', "2,5"},
        {0.33 + 0.5, ',', "0,83"},
        {20.0 * 30.0 * 0.5 * 0.01, ',', "3"},
        {0, ',', "0"},
        {-2.5, ',', "-2,5"},
        {1.0 / 3.0, ',', "0,333333333333333"},
        {2.0 / 3.0, '.', "0.666666666666667"},
        {0.0001, ',', "0,0001"},
        {0.00001, ',', "1E-5"},
        {0.000015, '.', "1.5E-5"},
        {123456789012345.0, '.', "123456789012345"},
        {1e15, '.', "1E15"},
        {1.5e20, ',', "1,5E20"},
        {1234567.0, '.', "1234567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToFieldText(c.value, c.dec_sep), c.text) << c.text;
    }
}

TEST(FieldTextToNumber, ReadsBackWhatItWrites) {
    for (double v : {300.0, 0.4, 1.25, 0.83, 1e-5, 1.5e20, -7.0}) {
        const auto text = NumberToFieldText(v, ',');
        ASSERT_TRUE(FieldTextToNumber(text, ',').has_value()) << text;
        EXPECT_DOUBLE_EQ(*FieldTextToNumber(text, ','), v) << text;
    }
    // Half-typed numbers still read: a dangling exponent is dropped, so 1.5E- gives 1.5, while a
    // stray letter or second sign refuses the whole text.
    EXPECT_EQ(FieldTextToNumber("1,", ','), 1.0);
    EXPECT_EQ(FieldTextToNumber(",5", ','), 0.5);
    EXPECT_EQ(FieldTextToNumber("1.5E-", '.'), 1.5);
    EXPECT_EQ(FieldTextToNumber("1.5x", '.'), std::nullopt);
    EXPECT_EQ(FieldTextToNumber("--1", '.'), std::nullopt);
    EXPECT_EQ(FieldTextToNumber("", '.'), std::nullopt);
    // The standard library parsers accept these words as doubles, so they need refusing
    // explicitly.
    EXPECT_EQ(FieldTextToNumber("inf", '.'), std::nullopt);
    EXPECT_EQ(FieldTextToNumber("nan", '.'), std::nullopt);
}

}  // namespace
}  // namespace algselect
