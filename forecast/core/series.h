#pragma once
// The output series of the interrelation assessment: the model run for values 2..8 of the varied
// input with every other input at its base value, and the three legend texts of the graphs.

#include <string>

#include "forecast/core/state.h"

namespace forecast {

// Name of an input as the legends write it, two characters, blank-padded ("B ", "tx").
std::string varied_name(int input);

// The legend texts for the given series inputs and varied input, each 256 characters. Integer
// values too wide for their I2 field are written whole, since the legends are read on screen.
std::string values_legend(const ParamValues& series_inputs, int varied_input);
std::string fixed_legend(const ParamValues& series_inputs, int varied_input);

// Fills SeriesInputs, VariedName, ValuesLegend, FixedLegend and values 2..8 of the nine
// OutputSeries from ParamValues, VariedInput and ModuleSettings. ModuleInputs, ModuleOutputs,
// value 1 of the series and the SolutionList stay as they are.
void compute_series(ForecastState& state);

}  // namespace forecast
