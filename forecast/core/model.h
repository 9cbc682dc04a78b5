#pragma once
// The forecasting model: from the twelve inputs of a module and two of its settings, the metric and
// topological parameters of its switching field, digit for digit as 32-bit storage of
// double-precision evaluation gives them.

#include <cstdint>

#include "forecast/core/state.h"

namespace forecast {

// Mean connection length in element pitches for placement by minimal total signal length.
float BASE_LEN_OPT(std::int32_t B, std::int32_t nx, std::int32_t ny);
// Mean connection length in element pitches for random placement.
float BASE_LEN_RAND(std::int32_t B, std::int32_t nx, std::int32_t ny);

// The smallest integer not below x rounded to a 32-bit real (for positive x); used for V and Q.
// Saturates to the 32-bit range; a value that is not a number gives the largest integer.
std::int32_t round_up_count(double x);

// Q from the two sides of q's fraction. A denominator of exactly zero, where q grows without
// bound, gives the largest count.
std::int32_t via_count(double numerator, double denominator);

// The whole chain on given inputs. The series of the graphs skips the routing probability
// (it stays 0 when with_probability is false).
ModuleOutputs forecast_outputs(const ModuleInputs& inputs, const ModuleSettings& settings,
                               bool with_probability = true);

// Reads state.ModuleInputs and state.ModuleSettings, overwrites every field of
// state.ModuleOutputs and nothing else.
void COMPUTE_FORECAST(ForecastState& state);

}  // namespace forecast
