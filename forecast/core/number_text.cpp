#include "forecast/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/utf8.h"

namespace forecast {

namespace {

constexpr int SIGNIFICANT_DIGITS = 7;

// Adds one to a string of decimal digits; returns true when it grew by a leading 1.
bool increment_digits(std::string& digits) {
    // The carry runs from the last digit leftwards: "129" becomes "130", and "99" turns into "00"
    // before the leading 1 makes it "100".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// A text wider than its field widens the field: w asterisks would hide the value from the
// designer and from every reader of the result files.
std::string right_justify(const std::string& text, int w) {
    if (static_cast<int>(text.size()) >= w) {
        return text;
    }
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

std::string integer_digits(std::int64_t value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace

std::string f_field(float x, int w, int d) {
    if (!std::isfinite(x)) {  // no value to read back, so no digits either
        return std::string(static_cast<std::size_t>(w), '*');
    }
    // The exact decimal expansion of the stored value, so that halves are found exactly: a float
    // has at most 149 digits after the point.
    char buf[256];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(x)),
                                   std::chars_format::fixed, 160);
    const std::string expansion(buf, res.ptr);
    const std::size_t point = expansion.find('.');
    std::string digits = expansion.substr(0, point) + expansion.substr(point + 1);
    std::size_t int_len = point;
    const std::size_t wanted = int_len + static_cast<std::size_t>(d);

    // Where rounding cuts: after d decimals, or after seven significant digits if that is sooner.
    std::size_t cut = wanted;
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos && first < wanted && wanted - first > SIGNIFICANT_DIGITS) {
        cut = first + SIGNIFICANT_DIGITS;
    }
    std::string kept = digits.substr(0, cut);
    if (cut < digits.size() && digits[cut] >= '5') {  // halves go away from zero
        if (increment_digits(kept)) {
            ++int_len;
            ++cut;
        }
    }
    kept.append(int_len + static_cast<std::size_t>(d) - cut, '0');

    std::string int_part = kept.substr(0, int_len);
    int_part.erase(0, std::min(int_part.find_first_not_of('0'), int_part.size()));
    if (int_part.empty() && d == 0) {
        int_part.push_back('0');
    }
    std::string text;
    if (x < 0.0f) {
        text.push_back('-');
    }
    text.append(int_part).append(".").append(kept, int_len, std::string::npos);
    return right_justify(text, w);
}

std::string i_field(std::int64_t value, int w) {
    return right_justify(integer_digits(value), w);
}

FreeFormRecord& FreeFormRecord::text(std::string_view item) {
    text_ += item;
    last_was_number_ = false;
    return *this;
}

FreeFormRecord& FreeFormRecord::integer(std::int64_t item) {
    const std::string digits = integer_digits(item);
    // The width is a minimum: longer digits are appended whole, with no blank before them. On a
    // fresh record integer(5) adds ten blanks and the digit after the leading blank, 12 characters
    // in all.
    const std::size_t width = last_was_number_ ? 12 : 11;
    if (digits.size() < width) {
        text_.append(width - digits.size(), ' ');
    }
    text_ += digits;
    last_was_number_ = true;
    return *this;
}

std::string FreeFormRecord::padded(std::size_t length) const {
    return fit_to_length(text_, length);
}

std::string fit_to_length(std::string_view utf8, std::size_t length) {
    std::string out(common::utf8_first(utf8, length));
    out.append(length - common::utf8_length(out), ' ');
    return out;
}

std::string trim_blanks(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return "";
    }
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(begin, end - begin + 1));
}

std::string trimmed_int_text(std::int64_t value) {
    return integer_digits(value);
}

std::string trimmed_real_text(float value, int w, int d) {
    return trim_blanks(f_field(value, w, d));
}

namespace {

// The run of characters a free-form reading takes; empty when the text holds only blanks.
std::string_view value_run(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return {};
    }
    const std::size_t end = text.find(' ', begin);
    return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

}  // namespace

std::optional<std::int32_t> parse_free_form_int(std::string_view text) {
    const std::string_view run = value_run(text);
    if (run.empty()) {
        return 0;
    }
    // This refuses signs as well, so a negative number never comes out of here; from_chars alone
    // would accept a minus.
    if (run.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto res = std::from_chars(run.data(), run.data() + run.size(), value);
    if (res.ec != std::errc{} || res.ptr != run.data() + run.size()) {
        return std::nullopt;  // above 2147483647
    }
    return value;
}

std::optional<float> parse_free_form_real(std::string_view text) {
    const std::string_view run = value_run(text);
    if (run.empty()) {
        return 0.0f;
    }
    // The character test also shuts out signs, exponents and words such as "inf" or "nan". "5."
    // and ".5" pass, a lone point does not.
    if (run.find_first_not_of("0123456789.") != std::string_view::npos ||
        run.find_first_of("0123456789") == std::string_view::npos ||
        run.find('.') != run.rfind('.')) {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto res =
        std::from_chars(run.data(), run.data() + run.size(), value, std::chars_format::fixed);
    // A run of plain digits can still fail here when its value is out of the range of a float.
    if (res.ec != std::errc{} || res.ptr != run.data() + run.size()) {
        return std::nullopt;
    }
    return value;
}

std::int32_t read_free_form_int(std::string_view text) {
    // Blank text and unreadable text both give 0; a caller that must tell them apart needs
    // parse_free_form_int.
    return parse_free_form_int(text).value_or(0);
}

float read_free_form_real(std::string_view text) {
    return parse_free_form_real(text).value_or(0.0f);
}

std::string file_record(std::string_view record) {
    return std::string(record) + "\r\n";
}

}  // namespace forecast
