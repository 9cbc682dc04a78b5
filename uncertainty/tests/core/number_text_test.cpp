/*
 * Pins down how numbers become text for the report and the forms, and how typed text becomes
 * numbers again. GeneralNumberText gives the full form, and the width functions shorten such a
 * text without losing its size. The Typed functions start from the shortest decimal of a float
 * instead, so that an entered 2,3 comes back as 2,3. The readers take a text whole or throw a
 * Failure, whose message ErrorBoxText then finishes for display.
 */
#include "uncertainty/core/number_text.h"

#include <gtest/gtest.h>

#include "uncertainty/core/failure.h"

namespace uncertainty {
namespace {

// The value is a long double so that a case reaches the function without first being rounded to
// double.
struct TextCase {
    long double value;
    const char* text;
};

// At most fifteen significant digits are kept and trailing zeros dropped. The form is fixed from
// 0.0001 up to just below 10^15 and scientific outside that range, with neither a plus nor leading
// zeros in the exponent. Negative zero loses its sign.
TEST(GeneralNumberText, FixedAndScientificForms) {
    const TextCase cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {static_cast<float>(2.3), "2,29999995231628"},
        {static_cast<float>(10.5), "10,5"},
        {static_cast<float>(1.25), "1,25"},
        {437.0L, "437"},
        {100.0L, "100"},
        {-12.5L, "-12,5"},
        {25000000.0L, "25000000"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {0.001L, "0,001"},
        {0.00012L, "0,00012"},
        {0.0001L, "0,0001"},
        {0.000015L, "1,5E-5"},
        {0.00001L, "1E-5"},
        {-1.5e-10L, "-1,5E-10"},
        {123456789012345.0L, "123456789012345"},
        {1234567.25L, "1234567,25"},
        {1e15L, "1E15"},
        {2e15L, "2E15"},
        {1e100L, "1E100"},
        {1234567890123456789.0L, "1,23456789012346E18"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralNumberText(c.value, ","), c.text) << static_cast<double>(c.value);
    }
}

TEST(GeneralNumberText, UsesTheSeparatorPassedIn) {
    EXPECT_EQ(GeneralNumberText(2.5L, "."), "2.5");
    EXPECT_EQ(GeneralNumberText(0.000015L, "."), "1.5E-5");
    EXPECT_EQ(GeneralNumberText(2.5L, "٫"), "2٫5");
}

// The cut counts characters, sign and separator included: -0.123456 in seven gives -0,1234. Digits
// beyond the width fall away unrounded, so 12345.6 gives 12345, and a separator that lands on the
// last place stays, as in 1234,. A short text is not filled up; that is the work of PaddedTo.
TEST(ValueTexts, CutNeverRoundOrPadWhereTheWholePartAndExponentFit) {
    const float n = 2.3f;
    EXPECT_EQ(Num5(n, ","), "2,299");
    EXPECT_EQ(Num4(n, ","), "2,29");
    EXPECT_EQ(Num4(0.7f, ","), "0,69");
    EXPECT_EQ(Num4(100.0f, ","), "100");
    EXPECT_EQ(Num5(0.00015L, ","), "0,000");
    EXPECT_EQ(Num5(12345.6L, ","), "12345");
    EXPECT_EQ(Num5(1234.56L, ","), "1234,");
    EXPECT_EQ(Num5(-12.5L, ","), "-12,5");
    EXPECT_EQ(Num5(0.0L, ","), "0");
    EXPECT_EQ(Num5(437.0L, ","), "437");
    EXPECT_EQ(Num5(1.0L / 3.0L, ","), "0,333");
    // The chart texts, in seven characters.
    EXPECT_EQ(NumberTextIn(12.3456789L, 7, ","), "12,3456");
    EXPECT_EQ(NumberTextIn(123456.789L, 7, ","), "123456,");
    EXPECT_EQ(NumberTextIn(-0.123456L, 7, ","), "-0,1234");
    // A report cell: a separator of more than one byte still counts as one character.
    EXPECT_EQ(PaddedTo(Num5(2.5L, "٫"), 7), "2٫5    ");
}

// A cut never drops a digit of the whole part or the exponent: a whole part wider than the width
// stands alone, rounded to a whole number; a scientific text gives up mantissa digits instead,
// rounding, but keeps at least three.
TEST(ValueTexts, NoWholePartDigitOrExponentIsCutAway) {
    // 99999.7 has a whole part of five digits, fits and is cut; 999999.7 does not fit and is
    // rounded to 1000000. Halves go to the even neighbour: -115105.5 becomes -115106 and
    // 25123456.5 becomes 25123456. For 9.996e-5, rounding to three digits carries into the
    // exponent and the zeros are dropped, which leaves 1E-4.
    const struct {
        long double value;
        std::size_t width;
        const char* text;
    } cases[] = {
        {115105.436803646L, 5, "115105"},
        {150608.179940599L, 5, "150608"},
        {7381850.95395624L, 5, "7381851"},
        {115197.196455738L, 5, "115197"},
        {25000000.0L, 5, "25000000"},
        {-115105.5L, 5, "-115106"},
        {999999.7L, 5, "1000000"},
        {99999.7L, 5, "99999"},
        {-1234.5L, 4, "-1234"},
        {12345.0L, 4, "12345"},
        {0.000012345L, 5, "1,23E-5"},
        {0.000012345L, 7, "1,23E-5"},
        {-0.000012345L, 7, "-1,23E-5"},
        {0.0000162L, 4, "1,62E-5"},
        {-0.000012345L, 5, "-1,23E-5"},
        {9.96e-5L, 5, "9,96E-5"},
        {9.996e-5L, 5, "1E-4"},
        {2.7e-100L, 5, "2,7E-100"},
        {1.2345e20L, 5, "1,23E20"},
        {1.2345e20L, 7, "1,23E20"},
        {1.234567e20L, 9, "1,2346E20"},
        {2e15L, 5, "2E15"},
        // Values of 999 x 999 elements: told apart, and no more than half a unit of the third
        // digit off.
        {1.9e15L, 5, "1,9E15"},
        {2.1e15L, 5, "2,1E15"},
        {1.884e15L, 5, "1,88E15"},
        {2.786e15L, 5, "2,79E15"},
        {-2.786e15L, 5, "-2,79E15"},
        {1.88e-5L, 5, "1,88E-5"},
        {25123456.5L, 7, "25123456"},
        {123456.789L, 7, "123456,"},
        {0.000012L, 7, "1,2E-5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberTextIn(c.value, c.width, ","), c.text)
            << static_cast<double>(c.value) << " in " << c.width;
    }
    EXPECT_EQ(NumberTextIn(0.000012345L, 7, "."), "1.23E-5");
    // A text longer than its cell stays whole.
    EXPECT_EQ(PaddedTo(Num5(7381850.95395624L, ","), 5), "7381851");
    EXPECT_EQ(TypedNumberTextIn(1234567.0f, 5, ","), "1234567");
    EXPECT_EQ(TypedNumberTextIn(1.7e-7f, 5, ","), "1,7E-7");
    EXPECT_EQ(TypedNumberTextIn(1.2345e-7f, 5, ","), "1,23E-7");
}

TEST(ReadReal, AcceptsNumbersWithTheUsersSeparator) {
    EXPECT_EQ(ReadFloat32("2,30", ","), 2.3f);
    // The comparison is exact, so the text must be read at full long double precision. A detour
    // through double would give another value wherever long double is wider.
    EXPECT_EQ(ReadReal("2,30", ","), 2.3L);
    EXPECT_EQ(ReadReal(" 5 ", ","), 5.0L);
    EXPECT_EQ(ReadReal("-0,5", ","), -0.5L);
    EXPECT_EQ(ReadReal("+2", ","), 2.0L);
    EXPECT_EQ(ReadReal(",5", ","), 0.5L);
    EXPECT_EQ(ReadReal("3,", ","), 3.0L);
    EXPECT_EQ(ReadReal("1E3", ","), 1000.0L);
    EXPECT_EQ(ReadReal("2,5e-1", ","), 0.25L);
    EXPECT_EQ(ReadReal("2.5", "."), 2.5L);
}

TEST(ReadReal, TheMasksCommaAndAPointWhateverTheSeparator) {
    // The masks put a comma into the text under every locale.
    EXPECT_EQ(ReadReal("1,25", "."), 1.25L);
    // A comma and a point are taken as the decimal separator under any setting, next to the user's
    // own. Neither can serve to group thousands.
    EXPECT_EQ(ReadReal("2.30", ","), 2.3L);
    EXPECT_EQ(ReadFloat32("0,70", "."), 0.7f);
    EXPECT_EQ(ReadReal("2٫5", "٫"), 2.5L);
    EXPECT_EQ(ReadReal("2,5", "٫"), 2.5L);
}

// The text has just enough digits to read back as the same float: 2.3f is held as about
// 2.29999995, yet 2,3 already identifies it.
TEST(TypedNumberText, TheShortestDecimalOfTheFloat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{2.3f, "2,3"},         {0.7f, "0,7"},       {10.5f, "10,5"},    {1.25f, "1,25"},
                 {100.0f, "100"},       {0.0f, "0"},         {-12.5f, "-12,5"},  {3.01f, "3,01"},
                 {0.00015f, "0,00015"}, {1.5e-5f, "1,5E-5"}, {2.5e16f, "2,5E16"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TypedNumberText(c.value, ","), c.text) << c.value;
    }
    EXPECT_EQ(TypedNumberText(2.3f, "."), "2.3");
    // The widths of the report and the lists then apply.
    EXPECT_EQ(TypedNum4(2.3f, ","), "2,3");
    EXPECT_EQ(TypedNum5(0.7f, ","), "0,7");
    // The width rule still holds for typed values: six whole digits do not fit in five characters
    // and stay complete.
    EXPECT_EQ(TypedNum5(123456.0f, ","), "123456");
    EXPECT_EQ(ReadReal("007", ","), 7.0L);
}

TEST(ReadReal, RefusesWhatIsNotANumber) {
    // A text needs at least one digit, at most one separator and no blank inside. The list also
    // has inf, nan and 0x10, which the standard C conversion functions would accept.
    for (const char* text : {"", "   ", " ,  ", " .  ", "1.2,3", "1, 5", "1 5", "1e", "1E+", "--1",
                             "inf", "nan", "0x10", "1,2,3", "_"}) {
        try {
            ReadReal(text, ",");
            // Reached only if nothing was thrown. It records the failure without ending the test,
            // so the other texts are still tried.
            ADD_FAILURE() << text;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::BadNumberText);
            EXPECT_EQ(failure.what(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(ReadReal, FloatBeyondRangeIsAnOverflow) {
    try {
        // The largest float is about 3.4E38. The text itself is a valid number, as the long double
        // read below shows, so the kind is Overflow and not BadNumberText.
        ReadFloat32("1E39", ",");
        ADD_FAILURE();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::Overflow);
        // Both sides are C strings here, and EXPECT_EQ would compare their addresses.
        EXPECT_STREQ(failure.what(), "Floating point overflow");
    }
    EXPECT_EQ(ReadReal("1E39", ","), 1e39L);
}

TEST(ReadInteger, WholeNumbersOnly) {
    EXPECT_EQ(ReadInteger("001"), 1);
    EXPECT_EQ(ReadInteger(" 7"), 7);
    // Written as a difference because 2147483648 does not fit an int, so a minus sign before it
    // would not give an int constant.
    EXPECT_EQ(ReadInteger("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ReadInteger("2147483647"), 2147483647);
    // 2147483648 is one past the largest int. Such a number gets the same message as a text that
    // is no number at all.
    for (const char* text : {"", " ", "1 2", "2,5", "2147483648", "99999999999", "+", "x"}) {
        try {
            ReadInteger(text);
            ADD_FAILURE() << text;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// The last character decides. A letter is above the stop in the character table and gets one; the
// exclamation mark is below it and gets none, and neither does a text that already ends with a
// stop. An empty text has no last character and stays empty.
TEST(ErrorBoxText, AddsAStopAfterCharactersAboveIt) {
    EXPECT_EQ(ErrorBoxText("Floating point division by zero"), "Floating point division by zero.");
    EXPECT_EQ(ErrorBoxText("Disk full."), "Disk full.");
    EXPECT_EQ(ErrorBoxText("done!"), "done!");
    // The last byte of this UTF-8 text is above 127 and has to count as above the stop, also where
    // char is signed.
    EXPECT_EQ(ErrorBoxText("Ошибка"), "Ошибка.");
    EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace uncertainty
