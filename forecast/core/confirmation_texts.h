#pragma once
// The texts of the input dialogs: each value as the base-value, confirmation and further-value
// dialogs show it, the forecast outputs of the confirmation, and the probability message that
// ends it.

#include <array>
#include <string>

#include "forecast/core/state.h"

namespace forecast {

// The trimmed value text of value k of an input: integers as free-form records, t and n as F4.2
// fields.
std::string input_value_text(const ParamValues& values, int input, int k);

// Value 1 of Lsrx, Lsry, V, Lsum, Psum, Ssum, Qx, Qy and Q as the confirmation shows them.
std::array<std::string, 9> confirmation_output_texts(const OutputSeries& series);

// The text of the probability message that ends the confirmation.
std::string probability_message(float probability);

}  // namespace forecast
