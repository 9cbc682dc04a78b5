/*
 * Formats inputs and forecast results as trimmed text for the input dialogs, choosing the real or
 * integer form by the kind of value. It keeps no state.
 */
#include "forecast/core/confirmation_texts.h"

#include "forecast/core/number_text.h"

namespace forecast {

std::string input_value_text(const ParamValues& values, int input, int k) {
    if (is_real_input(input)) {
        return trimmed_real_text(real_values(values, input)[k], 4, 2);
    }
    return trimmed_int_text(int_values(values, input)[k]);
}

// The position in the array is the only link between a text and its output, so the order must
// stay. Psum and Ssum get no decimals, the other reals two.
std::array<std::string, 9> confirmation_output_texts(const OutputSeries& o) {
    return {
        trimmed_real_text(o.Lsrx[1], 10, 2),
        trimmed_real_text(o.Lsry[1], 10, 2),
        trimmed_int_text(o.V[1]),
        trimmed_real_text(o.Lsum[1], 10, 2),
        trimmed_real_text(o.Psum[1], 10, 0),
        trimmed_real_text(o.Ssum[1], 10, 0),
        trimmed_real_text(o.Qx[1], 10, 2),
        trimmed_real_text(o.Qy[1], 10, 2),
        trimmed_int_text(o.Q[1]),
    };
}

std::string probability_message(float probability) {
    return "Вероятность успешной трассировки платы при данных значениях =" +
           f_field(probability, 4, 2) +
           "   Далее следует произвести оценку взаимосвязи параметров модуля.";
}

}  // namespace forecast
