#pragma once
// What the input dialogs store from a typed field text, and which stored values the range check
// admits. The dialogs call these from their callbacks; nothing here knows a window.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "forecast/core/state.h"

namespace forecast {

enum class FieldKind { Integer, Real };

// Edit fields are read as texts of this many characters.
constexpr std::size_t FIELD_TEXT_LENGTH = 10;

// The filter rule: the first ten characters (blank-padded); up to the last non-blank one a digit
// stays, in a real field a comma becomes a point and a point stays, anything else becomes "0".
// The result is plain ASCII.
std::string filter_field_text(std::string_view utf8, FieldKind kind);

// The value the field's variable takes: the filtered text by free-form reading. A text that is
// still no number (above 2147483647, two points, a lone point) stores 0, which no range admits.
std::int32_t filtered_int_value(std::string_view utf8);
float filtered_real_value(std::string_view utf8);

// One row of the range table, both ends included. Bounds are held as doubles, which carry the
// integer bounds and the 32-bit real bounds exactly, so comparing with them is comparing integers
// as integers and reals as 32-bit reals.
struct InputRange {
    Input input;
    double low;
    double high;  // infinite where the input has no upper bound
};

constexpr double NO_UPPER_BOUND = std::numeric_limits<double>::infinity();

constexpr InputRange INPUT_RANGES[INPUT_COUNT] = {
    {IN_B, 2, 96},
    {IN_TX, 18, 28},
    {IN_TY, 25, 38},
    {IN_NX, 1, NO_UPPER_BOUND},
    {IN_NY, 1, NO_UPPER_BOUND},
    {IN_C, 7, 14},
    {IN_HX, 1, 3},
    {IN_HY, 1, 3},
    {IN_BZ, 3, 5},
    {IN_BP, 3, 5},
    {IN_T, 1.25f, 2.5f},
    {IN_N, 2.3f, 3.0f},
};

const InputRange& input_range(int input);

bool int_value_admitted(int input, std::int32_t value);
bool real_value_admitted(int input, float value);  // not a number is never admitted

// The test of the range check over the values that ValuesEntered designates: value 1 when it is
// 1, values 2 to 8 when it is 8, of all twelve inputs. Nothing to refuse when it is 0.
bool entered_values_pass(const ParamValues& values, std::int32_t ValuesEntered);

// The first value that the check refuses, input by input and within an input value by value, for
// the dialog to put the designer back there; nullopt when all pass.
struct ValueCell {
    int input;
    int value;
};
std::optional<ValueCell> first_refused_value(const ParamValues& values, std::int32_t ValuesEntered);

}  // namespace forecast
