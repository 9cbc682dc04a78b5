/*
 * Converts doubles to and from two text forms. The file form has six significant digits and a
 * point, and NumberCursor reads such numbers one after another from a longer text. The field form
 * has up to 15 significant digits and the user's separator, and must be a single number filling
 * the whole text. Both rest on the charconv functions, so the locale has no effect, and a failed
 * read is reported by the return value.
 */
#include "algselect/core/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace algselect {

// Digits beyond the sixth are lost: 1234567 becomes 1.23457e+06, so reading the text back need not
// give the same double.
void AppendSixDigitText(std::string& out, double value) {
    char buffer[32];
    // to_chars in general form with precision 6 is printf's %g, and it never looks at the locale.
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (ec != std::errc()) {
        return;
    }
    out.append(buffer, end);
}

std::string SixDigitText(double value) {
    std::string text;
    AppendSixDigitText(text, value);
    return text;
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void NumberCursor::SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) {
        ++pos_;
    }
}

// Moves the cursor past white space first, so trailing blanks or line ends still count as the end.
bool NumberCursor::AtEnd() {
    SkipSpace();
    return pos_ >= text_.size();
}

// Only white space is consumed here; the plus sign is skipped in the returned offset, not in the
// cursor.
std::optional<std::size_t> NumberCursor::NumberStart() {
    SkipSpace();
    std::size_t start = pos_;
    // A text stream takes a leading plus sign; from_chars does not.
    if (start < text_.size() && text_[start] == '+') {
        ++start;
        // Without this test "+-5" would read as -5, because from_chars accepts the minus left
        // after the plus.
        if (start < text_.size() && text_[start] == '-') {
            return std::nullopt;
        }
    }
    return start;
}

// On failure the output is untouched and the cursor stays at the start of the number. Reading
// stops at the first character that does not fit: "12.5" gives 12 and leaves ".5".
bool NumberCursor::ReadInt(int& out) {
    const std::optional<std::size_t> start = NumberStart();
    if (!start) {
        return false;
    }
    const char* first = text_.data() + *start;
    const char* last = text_.data() + text_.size();
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc()) {
        return false;
    }
    out = value;
    pos_ = static_cast<std::size_t>(end - text_.data());
    return true;
}

bool NumberCursor::ReadDouble(double& out) {
    const std::optional<std::size_t> start = NumberStart();
    if (!start) {
        return false;
    }
    const char* first = text_.data() + *start;
    const char* last = text_.data() + text_.size();
    double value = 0;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // A text stream reads neither "inf" nor "nan", and a value beyond the double range fails it.
    if (ec != std::errc() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    pos_ = static_cast<std::size_t>(end - text_.data());
    return true;
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Rebuilds the input in the form from_chars takes, then converts it. With a comma as separator, "
// +1,50E2 " becomes "1.50e2" and gives 150.
std::optional<double> FieldTextToNumber(std::string_view text, char dec_sep) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }
    std::string ascii;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            ascii += '-';
        }
        ++i;
    }
    std::string integer;
    std::string fraction;
    bool separator = false;
    while (i < n && IsDigit(text[i])) {
        integer += text[i++];
    }
    if (i < n && text[i] == dec_sep) {
        separator = true;
        ++i;
        while (i < n && IsDigit(text[i])) {
            fraction += text[i++];
        }
    }
    // A sign alone or "E5" is refused, while a lone separator passes and becomes 0.
    if (integer.empty() && !separator) {
        return std::nullopt;
    }
    ascii += integer.empty() ? "0" : integer;
    if (!fraction.empty()) {
        ascii += '.';
        ascii += fraction;
    }
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        std::string exponent;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') {
                exponent += '-';
            }
            ++i;
        }
        std::string digits;
        while (i < n && IsDigit(text[i])) {
            digits += text[i++];
        }
        // An exponent letter without digits counts as exponent zero, so "2E-" becomes "2e-0" and
        // gives 2.
        ascii += 'e';
        ascii += exponent;
        ascii += digits.empty() ? "0" : digits;
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    // Leftover characters reject the text, including a second separator or a point when the
    // separator is a comma.
    if (i != n) {
        return std::nullopt;
    }
    double value = 0;
    const char* first = ascii.data();
    const char* last = ascii.data() + ascii.size();
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Picks fixed or scientific notation by the decimal exponent. For 1234.5 the digits are "12345"
// and the exponent is 3, so four digits stand before the separator.
std::string NumberToFieldText(double value, char dec_sep) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    }
    // Also catches negative zero, which would otherwise come out as "-0".
    if (value == 0) {
        return "0";
    }
    // Scientific form with 15 significant digits gives the rounded digits and the exponent.
    char buffer[40];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (ec != std::errc()) {
        return "0";
    }
    const std::string_view sci(buffer, static_cast<std::size_t>(end - buffer));
    std::string text;
    std::size_t i = 0;
    if (sci[0] == '-') {
        text += '-';
        i = 1;
    }
    std::string digits;
    std::size_t e = sci.find('e');
    for (std::size_t k = i; k < e; ++k) {
        if (IsDigit(sci[k])) {
            digits += sci[k];
        }
    }
    int exponent = 0;
    // from_chars refuses a plus sign, so it is stepped over; a minus is kept. The exponent already
    // reflects the rounding: a value that rounds up to 10 has exponent 1.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    // Fixed notation covers exponents -4 to 14: 0.0001 stays fixed, while 0.00001 becomes "1E-5"
    // and 1e15 becomes "1E15".
    if (exponent < -4 || exponent >= 15) {
        text += digits[0];
        if (digits.size() > 1) {
            text += dec_sep;
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(exponent);
        return text;
    }
    if (exponent < 0) {
        text += '0';
        text += dec_sep;
        // 0.00123 has exponent -3, so two zeros go between the separator and "123".
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return text;
    }
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    // Puts back the zeros stripped above: 1200 has digits "12" and four whole places, so two zeros
    // follow.
    if (digits.size() <= whole) {
        text += digits;
        text.append(whole - digits.size(), '0');
    } else {
        text.append(digits, 0, whole);
        text += dec_sep;
        text.append(digits, whole);
    }
    return text;
}

}  // namespace algselect
