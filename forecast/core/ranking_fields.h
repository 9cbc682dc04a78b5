#pragma once
// The thirty edit fields of the ranking dialog: which variable each one shows and feeds, the text
// it shows when the dialog opens, and the value a typed text stores.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forecast/core/ranking.h"

namespace forecast {

struct RankingField {
    int id;
    int criterion;  // 1..10
    RankingFieldRole role;
};

// Per criterion: priority field, "от" field (lower bound), "до" field (upper bound).
inline constexpr std::array<std::array<int, 3>, kCriterionCount> kRankingFieldIds = {{
    {1128, 1129, 1130},
    {1131, 1133, 1132},
    {1134, 1136, 1135},
    {1137, 1139, 1138},
    {1140, 1142, 1141},
    {1143, 1145, 1144},
    {1146, 1148, 1147},
    {1149, 1151, 1150},
    {1152, 1154, 1153},
    {1155, 1157, 1156},
}};

std::optional<RankingField> ranking_field(int id);

// The fields of a refused input: the one to correct, and those that show again what was typed in
// them, the refused priority alone or both ends of the refused interval.
struct RefusedFields {
    int corrected = 0;
    std::vector<int> as_typed;
};
RefusedFields refused_fields(const RankingInputCheck& check);

// The trimmed value text of the field's variable: integers as they stand, real bounds in the
// criterion's fixed field.
std::string ranking_field_text(const RankingState& state, const RankingField& field);

// Filters and reads a typed text into the field's variable, as every input field does.
void store_ranking_field(RankingState& state, const RankingField& field, std::string_view utf8);

// The centred text of the setting choice.
std::string setting_choice_text(int solution_count);

}  // namespace forecast
