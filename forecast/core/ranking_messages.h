#pragma once
// The message boxes of the ranking: the two refusals of the designer's input and the result
// of the ordering. Texts in UTF-8; a CR in a text breaks its line in the box.

#include "forecast/core/ranking.h"

namespace forecast {

RankingMessage wrong_ranking_input_message();
RankingMessage repeated_priority_message();

// `admitted` of `listed` solutions passed the intervals.
RankingMessage ordering_result_message(int admitted, int listed);

}  // namespace forecast
