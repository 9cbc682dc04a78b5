/*
 * Fixes the width and decimals behind each named format, so callers share one layout; the value
 * texts are trimmed, while count_field keeps its padding.
 */
#include "forecast/core/value_texts.h"

#include "forecast/core/number_text.h"

namespace forecast {

std::string integer_value_text(std::int32_t value) {
    return trimmed_int_text(value);
}

std::string f4_2_value_text(float value) {
    return trimmed_real_text(value, 4, 2);
}

std::string f10_2_value_text(float value) {
    return trimmed_real_text(value, 10, 2);
}

std::string f10_0_value_text(float value) {
    return trimmed_real_text(value, 10, 0);
}

std::string count_field(std::int32_t count) {
    return i_field(count, 2);
}

}  // namespace forecast
