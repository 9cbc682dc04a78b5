#include "uncertainty/core/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "common/utf8.h"
#include "uncertainty/core/failure.h"
#include "uncertainty/core/real80.h"

namespace uncertainty {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string exponent_digits(int exponent) {
    return std::to_string(exponent < 0 ? -exponent : exponent);
}

// The value 0.d1...dm x 10^E (digits without trailing zeros).
struct Decimal {
    bool negative = false;
    std::string digits;
    int E = 0;
};

// The value of a scientific text "-d.ddde+x" of to_chars.
Decimal FromScientific(std::string_view scientific) {
    Decimal decimal;
    decimal.negative = scientific.front() == '-';
    const std::size_t e_pos = scientific.find('e');
    for (char c : scientific.substr(0, e_pos)) {
        if (is_digit(c)) {
            decimal.digits += c;
        }
    }
    int exponent10 = 0;
    const std::string_view exponent_text = scientific.substr(e_pos + 1);
    std::from_chars(exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0),
                    exponent_text.data() + exponent_text.size(), exponent10);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    decimal.E = exponent10 + 1;
    return decimal;
}

// d,dddE-x: the scientific notation of the value.
std::string ScientificLaidOut(const Decimal& decimal, std::string_view separator) {
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits[0];
    if (decimal.digits.size() > 1) {
        text += separator;
        text += decimal.digits.substr(1);
    }
    text += 'E';
    if (decimal.E - 1 < 0) {
        text += '-';
    }
    text += exponent_digits(decimal.E - 1);
    return text;
}

// Fixed notation for E in -3..15, scientific otherwise.
std::string LaidOut(const Decimal& decimal, std::string_view separator) {
    if (decimal.E < -3 || decimal.E > 15) {
        return ScientificLaidOut(decimal, separator);
    }
    const std::string& digits = decimal.digits;
    const int m = static_cast<int>(digits.size());
    const int E = decimal.E;
    std::string text = decimal.negative ? "-" : "";
    if (E <= 0) {
        text += "0";
        text += separator;
        text.append(static_cast<std::size_t>(-E), '0');
        text += digits;
    } else if (m <= E) {
        text += digits;
        text.append(static_cast<std::size_t>(E - m), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(E));
        text += separator;
        text += digits.substr(static_cast<std::size_t>(E));
    }
    return text;
}

std::string SpecialText(long double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    // Zero of either sign ends here, so a negative zero shows no minus.
    return "0";
}

}  // namespace

std::string GeneralNumberText(long double value, std::string_view separator) {
    if (!std::isfinite(value) || value == 0) {
        return SpecialText(value);
    }
    // Correct rounding to 15 significant digits of the exact binary value: d.dddddddddddddde±x.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return LaidOut(
        FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))),
        separator);
}

std::string TypedNumberText(float value, std::string_view separator) {
    if (!std::isfinite(value) || value == 0) {
        return SpecialText(value);
    }
    // The shortest decimal that reads back as this float: 2,30 typed stays 2,3.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return LaidOut(
        FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))),
        separator);
}

namespace {

// A scientific text gives up mantissa digits to fit its width, but never below these: a single
// digit makes values 10 % apart look alike.
constexpr int kLeastScientificDigits = 3;

// The value in scientific form with `digits` significant digits, however large or small.
std::string ScientificText(long double value, int digits, std::string_view separator) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, digits - 1);
    return ScientificLaidOut(
        FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))),
        separator);
}

// `text`, the number text of `value`, in `width` characters: cut as the report cuts, unless the
// cut would drop a digit of the whole part or the exponent. A whole part wider than the width
// stands alone, rounded to a whole number; a scientific text keeps its exponent and gives up
// mantissa digits, rounding, down to three. The texts of zero, infinity and NaN are cut.
std::string FitText(const std::string& text, long double value, std::size_t width,
                    std::string_view separator) {
    if (!std::isfinite(value) || value == 0) {
        return std::string(common::utf8_first(text, width));
    }
    if (common::utf8_length(text) <= width) {
        return text;
    }
    if (text.find('E') != std::string::npos) {
        for (int digits = 14; digits > kLeastScientificDigits; --digits) {
            std::string shorter = ScientificText(value, digits, separator);
            if (common::utf8_length(shorter) <= width) {
                return shorter;
            }
        }
        return ScientificText(value, kLeastScientificDigits, separator);
    }
    std::size_t whole = 0;
    while (whole < text.size() && (text[whole] == '-' || is_digit(text[whole]))) {
        ++whole;
    }
    if (whole <= width) {
        return std::string(common::utf8_first(text, width));
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    return std::string(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace

std::string NumberTextIn(long double value, std::size_t width, std::string_view separator) {
    return FitText(GeneralNumberText(value, separator), value, width, separator);
}

std::string TypedNumberTextIn(float value, std::size_t width, std::string_view separator) {
    return FitText(TypedNumberText(value, separator), value, width, separator);
}

std::string Num5(long double value, std::string_view separator) {
    return NumberTextIn(value, 5, separator);
}

std::string Num4(long double value, std::string_view separator) {
    return NumberTextIn(value, 4, separator);
}

std::string ViaCountText(long double Q, std::string_view separator) {
    return std::isnan(Q) ? std::string(kUndefinedViaCountText) : Num5(Q, separator);
}

std::string PaddedTo(std::string text, std::size_t width) {
    const std::size_t chars = common::utf8_length(text);
    if (chars < width) {
        text.append(width - chars, ' ');
    }
    return text;
}

std::string TypedNum5(float value, std::string_view separator) {
    return TypedNumberTextIn(value, 5, separator);
}

std::string TypedNum4(float value, std::string_view separator) {
    return TypedNumberTextIn(value, 4, separator);
}

namespace {

std::string_view trim_blanks(std::string_view text) {
    // Only spaces are trimmed; a tab stays and makes the reading fail.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

[[noreturn]] void fail_real_text(std::string_view text) {
    throw Failure(FailureKind::BadNumberText,
                  "'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void fail_integer_text(std::string_view text) {
    throw Failure(FailureKind::BadNumberText,
                  "'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace

long double ReadReal(std::string_view text, std::string_view separator) {
    const std::string_view body = trim_blanks(text);
    // The text rewritten with a point, for the locale-free conversion.
    std::string plain;
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        // from_chars accepts no leading plus, so only a minus is carried over.
        if (body[i] == '-') {
            plain += '-';
        }
        ++i;
    }
    int mantissa_digits = 0;
    while (i < body.size() && is_digit(body[i])) {
        plain += body[i++];
        ++mantissa_digits;
    }
    // The masks put a comma into the text whatever the locale, and a designer may type a point:
    // both are read as the separator, as is the locale's own.
    std::size_t mark = 0;
    // The locale's separator may be several bytes long, so it is matched whole and skipped by its
    // own size.
    if (!separator.empty() && body.substr(i, separator.size()) == separator) {
        mark = separator.size();
    } else if (i < body.size() && (body[i] == ',' || body[i] == '.')) {
        mark = 1;
    }
    if (mark > 0) {
        plain += '.';
        i += mark;
        while (i < body.size() && is_digit(body[i])) {
            plain += body[i++];
            ++mantissa_digits;
        }
    }
    // Digits on one side of the mark are enough: "5," and ",5" are read, a lone comma is not.
    if (mantissa_digits == 0) {
        fail_real_text(text);
    }
    if (i < body.size() && (body[i] == 'E' || body[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            plain += body[i++];
        }
        int exponent_digits = 0;
        while (i < body.size() && is_digit(body[i])) {
            plain += body[i++];
            ++exponent_digits;
        }
        if (exponent_digits == 0) {
            fail_real_text(text);
        }
    }
    // Whatever remains, such as a unit or a second separator, refuses the whole text rather than
    // being ignored.
    if (i != body.size()) {
        fail_real_text(text);
    }
    long double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A number beyond long double, such as 1E5000, also ends here and is reported as bad text, not
    // as an overflow.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        fail_real_text(text);
    }
    return value;
}

float ReadFloat32(std::string_view text, std::string_view separator) {
    const long double value = ReadReal(text, separator);
    // From half a unit above the largest float on, rounding gives no float any more.
    if (std::fabs(value) >= 0x1.ffffffp127L) {
        fail_overflow();
    }
    return static_cast<float>(value);
}

std::int32_t ReadInteger(std::string_view text) {
    const std::string_view body = trim_blanks(text);
    std::size_t start = 0;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        start = 1;
    }
    const std::string_view digits = body.substr(start);
    if (digits.empty()) {
        fail_integer_text(text);
    }
    // Gathered in 64 bits with the sign set aside, so that the smallest integer, -2147483648, can
    // be read.
    std::int64_t value = 0;
    for (char c : digits) {
        if (!is_digit(c)) {
            fail_integer_text(text);
        }
        value = value * 10 + (c - '0');
        // One more than the maximum is let through because the sign is not yet applied; stopping
        // here also keeps a long run of digits from overflowing value.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            fail_integer_text(text);
        }
    }
    value = negative ? -value : value;
    // Refuses 2147483648 without a minus, which passed the check in the loop.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        fail_integer_text(text);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace uncertainty
