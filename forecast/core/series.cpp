/*
 * Runs the forecast model along one varied input and prepares the legends that describe the run.
 * compute_series first builds the eight input sets, then renders the legends from them, then
 * evaluates the model and stores the outputs by value number. The legend helpers rely on that
 * order, since they read the input sets passed to them.
 */
#include "forecast/core/series.h"

#include "forecast/core/model.h"
#include "forecast/core/number_text.h"

namespace forecast {

namespace {

std::string name_of(int input) {
    // at() throws std::out_of_range for an index below 0 or above 12.
    return INPUT_NAMES.at(static_cast<std::size_t>(input));
}

std::string value_text(const ParamValues& values, int input, int k) {
    if (is_real_input(input)) {
        return f_field(real_values(values, input)[k], 4, 2);
    }
    return i_field(int_values(values, input)[k], 2);
}

}  // namespace

std::string varied_name(int input) {
    return fit_to_length(name_of(input), 2);
}

std::string values_legend(const ParamValues& series_inputs, int varied_input) {
    const std::string name = name_of(varied_input);
    // Real values stand one blank apart, integers "; " apart.
    const std::string separator = is_real_input(varied_input) ? " " : "; ";
    std::string text;
    for (int k = 1; k <= VALUE_COUNT; ++k) {
        if (k > 1) {
            text += separator;
        }
        text += name + std::to_string(k) + "=" + value_text(series_inputs, varied_input, k);
    }
    return fit_to_length(text, LEGEND_LENGTH);
}

std::string fixed_legend(const ParamValues& series_inputs, int varied_input) {
    std::string text;
    for (int input = IN_B; input <= IN_N; ++input) {
        if (input == varied_input) {
            continue;
        }
        if (!text.empty()) {
            text += "; ";
        }
        // Value 1 stands for the whole series, because compute_series gives a fixed input its base
        // value in all eight places.
        text += name_of(input) + "=" + value_text(series_inputs, input, 1);
    }
    return fit_to_length(text, LEGEND_LENGTH);
}

void compute_series(ForecastState& state) {
    const int varied = state.VariedInput;
    ParamValues& series = state.SeriesInputs;
    // The base set fills all eight places before the varied input's column is replaced, so set 3
    // is the base with the varied input's third value.
    for (int k = 1; k <= VALUE_COUNT; ++k) {
        set_inputs_at(series, k, inputs_at(state.ParamValues, 1));
    }
    if (is_real_input(varied)) {
        real_values(series, varied) = real_values(state.ParamValues, varied);
    } else {
        int_values(series, varied) = int_values(state.ParamValues, varied);
    }

    state.VariedName = varied_name(varied);
    state.ValuesLegend = values_legend(series, varied);
    state.FixedLegend = fixed_legend(series, varied);

    for (int k = 2; k <= VALUE_COUNT; ++k) {
        const ModuleOutputs out = forecast_outputs(inputs_at(series, k), state.ModuleSettings,
                                                   /*with_probability=*/false);
        set_series_at(state.OutputSeries, k, out);
    }
}

}  // namespace forecast
