#include "forecast/core/number_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/utf8.h"

namespace forecast {
namespace {

TEST(NumberText, FixedFields) {
    struct Case {
        float x;
        int w, d;
        const char* text;
    } cases[] = {
        {1.25f, 4, 2, "1.25"},
        {0.5f, 4, 2, " .50"},
        {0.84f, 4, 2, " .84"},
        {1.0f, 4, 2, "1.00"},
        {0.125f, 4, 2, " .13"},  // an exact half goes away from zero
        {10.5f, 4, 2, "10.50"},  // too wide for its field: the field widens
        {10.392304f, 10, 2, "     10.39"},
        {1234567.89f, 10, 2, "1234568.00"},
        {10000000.0f, 10, 2, "10000000.00"},
        {12345678.9f, 10, 2, "12345680.00"},  // stored as 12345679, seven digits kept
        {-1234567.0f, 10, 2, "-1234567.00"},
        {1.0e10f, 10, 0, "10000000000."},
        {123456789012.0f, 10, 0, "123456800000."},
        {std::numeric_limits<float>::max(), 10, 2, "340282300000000000000000000000000000000.00"},
        {12345.0f, 4, 2, "12345.00"},
        {453.34549f, 10, 0, "      453."},
        {0.3f, 10, 0, "        0."},
        {0.6f, 10, 0, "        1."},
        {0.5f, 5, 2, "  .50"},
        {100.0f, 5, 2, "100.00"},
        {12345.678f, 10, 2, "  12345.68"},
        {123456.78f, 10, 2, " 123456.80"},
        {12345678.0f, 10, 0, " 12345680."},
        {-1.5f, 5, 2, "-1.50"},
        {-0.84f, 4, 2, "-.84"},
        {9.999f, 4, 2, "10.00"},  // rounding carries into a fifth character
        {9.994f, 4, 2, "9.99"},
        {0.0f, 4, 2, " .00"},
        {8217.3916f, 10, 0, "     8217."},
        // No value to read back: these alone stay asterisks.
        {std::numeric_limits<float>::infinity(), 10, 2, "**********"},
        {-std::numeric_limits<float>::infinity(), 10, 0, "**********"},
        {std::numeric_limits<float>::quiet_NaN(), 4, 2, "****"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f_field(c.x, c.w, c.d), c.text) << c.x << " F" << c.w << "." << c.d;
    }
}

TEST(NumberText, IntegerFields) {
    EXPECT_EQ(i_field(7, 2), " 7");
    EXPECT_EQ(i_field(12, 2), "12");
    EXPECT_EQ(i_field(0, 1), "0");
    EXPECT_EQ(i_field(-5, 3), " -5");
    EXPECT_EQ(i_field(176, 8), "     176");
    // Too wide for its field: the field widens to the whole number.
    EXPECT_EQ(i_field(100, 2), "100");
    EXPECT_EQ(i_field(-10, 2), "-10");
    EXPECT_EQ(i_field(123456, 2), "123456");
    EXPECT_EQ(i_field(-2147483648, 8), "-2147483648");
}

TEST(NumberText, FreeFormRecords) {
    // A record opens with one blank and an integer takes eleven places, hence eleven blanks before
    // the 7. After a text the integer has just its eleven places, so 12 follows nine blanks.
    EXPECT_EQ(FreeFormRecord().integer(7).str(), std::string(11, ' ') + "7");
    EXPECT_EQ(FreeFormRecord().text("Решение ").integer(12).str(),
              " Решение " + std::string(9, ' ') + "12");
    EXPECT_EQ(FreeFormRecord().text(" ").str(), "  ");
    // A number after a number takes one more blank.
    EXPECT_EQ(FreeFormRecord().integer(1).integer(-2).str(),
              std::string(11, ' ') + "1" + std::string(10, ' ') + "-2");
    EXPECT_EQ(FreeFormRecord().integer(3).text("x").integer(4).str(),
              std::string(11, ' ') + "3x" + std::string(10, ' ') + "4");
    // Into a text variable: filled up with blanks, counted in characters.
    EXPECT_EQ(FreeFormRecord().text("Ра").padded(5), " Ра  ");
}

TEST(NumberText, TrimmedValueTexts) {
    EXPECT_EQ(trimmed_int_text(7), "7");
    EXPECT_EQ(trimmed_int_text(0), "0");
    EXPECT_EQ(trimmed_int_text(176), "176");
    EXPECT_EQ(trimmed_int_text(-10275), "-10275");
    EXPECT_EQ(trimmed_real_text(1.0f, 4, 2), "1.00");
    EXPECT_EQ(trimmed_real_text(0.84f, 4, 2), ".84");
    EXPECT_EQ(trimmed_real_text(1.25f, 4, 2), "1.25");
    EXPECT_EQ(trimmed_real_text(10.392304f, 10, 2), "10.39");
    EXPECT_EQ(trimmed_real_text(0.33f, 10, 2), ".33");
    EXPECT_EQ(trimmed_real_text(453.34549f, 10, 0), "453.");
    EXPECT_EQ(trimmed_real_text(10.5f, 4, 2), "10.50");
    EXPECT_EQ(trimmed_real_text(1.0e10f, 10, 0), "10000000000.");
    EXPECT_EQ(trimmed_real_text(std::numeric_limits<float>::quiet_NaN(), 10, 2), "**********");
}

// A blank text is a valid 0, while a text that is no number gives no value. "1 2" ends at its
// blank and reads as 1, but "12a" has no blank to end at and fails.
TEST(NumberText, FreeFormReadingOfIntegers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"12        ", 12},
        {"          ", 0},
        {"", 0},
        {"   5      ", 5},
        {"0000000012", 12},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"9999999999", std::nullopt},
        {"1 2", 1},  // the value ends at the first blank
        {"12a", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_free_form_int(c.text), c.value) << '"' << c.text << '"';
    }
    // What the field stores: 0 for a text that is no number, which no input range admits.
    EXPECT_EQ(read_free_form_int("9999999999"), 0);
    EXPECT_EQ(read_free_form_int("96"), 96);
}

// The point is optional and may come first or last, but a digit is needed. A comma is refused
// here, so it must have been turned into a point before reading.
TEST(NumberText, FreeFormReadingOfReals) {
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.5       ", 1.5f},  {"15        ", 15.0f},
        {"1.25", 1.25f},       {".5", 0.5f},
        {"5.", 5.0f},          {"5", 5.0f},
        {"2.3", 2.3f},  // rounded to the nearest 32-bit real, the bound's own value
        {"   ", 0.0f},         {"1.2.3", std::nullopt},
        {".", std::nullopt},   {"..", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_free_form_real(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(read_free_form_real("1.2.3"), 0.0f);
    EXPECT_EQ(read_free_form_real("."), 0.0f);
    // 2.3 read as a 32-bit real is not the double 2.3.
    EXPECT_EQ(static_cast<double>(read_free_form_real("2.3")), static_cast<double>(2.3f));
}

// The line end is added as \r\n, and blanks at either end of the text survive, even for an empty
// record.
TEST(NumberText, FileRecordsKeepTheirBlanks) {
    EXPECT_EQ(file_record(" B =  2  "), " B =  2  \r\n");
    EXPECT_EQ(file_record(""), "\r\n");
}

TEST(NumberText, LengthsCountCharacters) {
    EXPECT_EQ(common::utf8_length("Ввод"), 4u);
    EXPECT_EQ(fit_to_length("Ввод", 2), "Вв");
    EXPECT_EQ(fit_to_length("ab", 4), "ab  ");
    EXPECT_EQ(trim_blanks("  a b  "), "a b");
    EXPECT_EQ(trim_blanks("   "), "");
}

}  // namespace
}  // namespace forecast
