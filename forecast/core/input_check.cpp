/*
 * Turns typed field text into stored values and tests stored values against INPUT_RANGES. Text
 * passes through filter_field_text and then a free-form reader, so a typing error becomes a number
 * instead of an error report. The two admitted tests then judge single values, and
 * first_refused_value runs them over the values just entered.
 */
#include "forecast/core/input_check.h"

#include <stdexcept>
#include <vector>

#include "common/utf8.h"
#include "forecast/core/number_text.h"

namespace forecast {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The characters of a UTF-8 text, each as its bytes; a stray byte counts as one character.
std::vector<std::string_view> characters(std::string_view utf8) {
    std::vector<std::string_view> chars;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // The byte at i and the bytes after it that begin no character of their own.
        const std::size_t length = 1 + common::utf8_first(utf8.substr(i + 1), 0).size();
        chars.push_back(utf8.substr(i, length));
        i += length;
    }
    return chars;
}

}  // namespace

std::string filter_field_text(std::string_view utf8, FieldKind kind) {
    std::vector<std::string_view> chars = characters(utf8);
    chars.resize(FIELD_TEXT_LENGTH, " ");
    std::size_t end = FIELD_TEXT_LENGTH;
    while (end > 0 && chars[end - 1] == " ") {
        --end;
    }
    std::string out(FIELD_TEXT_LENGTH, ' ');
    // Blanks before the last non-blank character also become zeros: " 12" gives "012" and "1 2"
    // gives "102". The text "1,25" gives "1.25" in a real field but "1025" in an integer field.
    for (std::size_t i = 0; i < end; ++i) {
        const std::string_view ch = chars[i];
        const char c = ch.size() == 1 ? ch[0] : '\0';
        if (is_digit(c)) {
            out[i] = c;
        } else if (kind == FieldKind::Real && (c == '.' || c == ',')) {
            out[i] = '.';
        } else {
            out[i] = '0';
        }
    }
    return out;
}

std::int32_t filtered_int_value(std::string_view utf8) {
    return read_free_form_int(filter_field_text(utf8, FieldKind::Integer));
}

float filtered_real_value(std::string_view utf8) {
    return read_free_form_real(filter_field_text(utf8, FieldKind::Real));
}

const InputRange& input_range(int input) {
    if (input < IN_B || input > IN_N) {
        throw std::out_of_range("no input " + std::to_string(input));
    }
    // Rows are found by position, so INPUT_RANGES must keep the order of the Input numbers.
    return INPUT_RANGES[input - 1];
}

bool int_value_admitted(int input, std::int32_t value) {
    const InputRange& r = input_range(input);
    return !is_real_input(input) && value >= r.low && value <= r.high;
}

bool real_value_admitted(int input, float value) {
    const InputRange& r = input_range(input);
    const double v = static_cast<double>(value);
    // The bounds of t and n are written as 32-bit reals because 2.3f lies slightly below 2.3; a
    // double bound of 2.3 would refuse an entered 2.3.
    return is_real_input(input) && v >= r.low && v <= r.high;
}

bool entered_values_pass(const ParamValues& values, std::int32_t ValuesEntered) {
    return !first_refused_value(values, ValuesEntered).has_value();
}

std::optional<ValueCell> first_refused_value(const ParamValues& values,
                                             std::int32_t ValuesEntered) {
    // Any other count designates no values, so the check passes.
    if (ValuesEntered != 1 && ValuesEntered != 8) {
        return std::nullopt;
    }
    // With 8 entered, value 1 is left out and is not tested again.
    const int first = ValuesEntered == 1 ? 1 : 2;
    const int last = ValuesEntered == 1 ? 1 : VALUE_COUNT;
    for (int input = IN_B; input <= IN_N; ++input) {
        for (int k = first; k <= last; ++k) {
            const bool admitted = is_real_input(input)
                                      ? real_value_admitted(input, real_values(values, input)[k])
                                      : int_value_admitted(input, int_values(values, input)[k]);
            if (!admitted) {
                return ValueCell{input, k};
            }
        }
    }
    return std::nullopt;
}

}  // namespace forecast
