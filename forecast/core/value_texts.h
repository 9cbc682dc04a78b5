#pragma once
// The number texts the ranking, its viewers and the result files use, named by their field.

#include <cstdint>
#include <string>

namespace forecast {

// Trimmed value texts: no blanks around them.
std::string integer_value_text(std::int32_t value);
std::string f4_2_value_text(float value);
std::string f10_2_value_text(float value);
std::string f10_0_value_text(float value);

// A count as an I2 field: a one-digit count gets a blank in front.
std::string count_field(std::int32_t count);

}  // namespace forecast
