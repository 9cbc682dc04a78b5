/*
 * Connects the ranking dialog's field ids with the priorities and bounds in RankingState.
 * ranking_field turns an id into a criterion and a role, and with these ranking_field_text reads
 * the variable and store_ranking_field writes it. Storing does not refuse anything: it marks a
 * bound that is no number as unreadable, which VALIDATE_RANKING_INPUT later turns into a refusal.
 * refused_fields leads from that refusal back to field ids.
 */
#include "forecast/core/ranking_fields.h"

#include "forecast/core/input_check.h"
#include "forecast/core/number_text.h"
#include "forecast/core/value_texts.h"

namespace forecast {

namespace {

// Returns a reference into the state, so writing through it changes the stored bound. Every role
// but Lower gives the upper end, so callers must deal with Priority first.
CriterionValue& bound_of(RankingState& state, const RankingField& field) {
    CriterionInterval& interval = state.bounds[field.criterion - 1];
    return field.role == RankingFieldRole::Lower ? interval.lower : interval.upper;
}

const CriterionValue& bound_of(const RankingState& state, const RankingField& field) {
    const CriterionInterval& interval = state.bounds[field.criterion - 1];
    return field.role == RankingFieldRole::Lower ? interval.lower : interval.upper;
}

std::string real_bound_text(RankingCriterion criterion, float value) {
    switch (criterion) {
        case RankingCriterion::Psum:
        case RankingCriterion::Ssum:
            return f10_0_value_text(value);
        case RankingCriterion::RoutingProbability:
            return f4_2_value_text(value);
        default:
            return f10_2_value_text(value);
    }
}

}  // namespace

std::optional<RankingField> ranking_field(int id) {
    for (int c = 1; c <= kCriterionCount; ++c) {
        const auto& ids = kRankingFieldIds[c - 1];
        for (int role = 0; role < 3; ++role) {
            if (ids[role] == id) {
                // The column number becomes the role, so the id columns must keep the order of
                // RankingFieldRole. Id 1133 is found in row 2, column 1, and is the lower bound of
                // criterion 2, although 1132 is its upper bound.
                return RankingField{id, c, static_cast<RankingFieldRole>(role)};
            }
        }
    }
    return std::nullopt;
}

// Only for a refused check: an accepted one has criterion 0, which gives no valid row.
RefusedFields refused_fields(const RankingInputCheck& check) {
    const auto& row = kRankingFieldIds[static_cast<std::size_t>(check.refused_criterion - 1)];
    RefusedFields fields;
    fields.corrected = row[static_cast<std::size_t>(check.refused_role)];
    // An interval is shown again as a pair, since either end may be what inverted it. Criterion 2
    // refused at Lower gives 1133 to correct and 1133, 1132 as typed.
    fields.as_typed = check.refused_role == RankingFieldRole::Priority
                          ? std::vector<int>{row[0]}
                          : std::vector<int>{row[1], row[2]};
    return fields;
}

std::string ranking_field_text(const RankingState& state, const RankingField& field) {
    if (field.role == RankingFieldRole::Priority) {
        return integer_value_text(state.priority[field.criterion - 1]);
    }
    const CriterionInfo& info = criterion_info(field.criterion);
    const CriterionValue& value = bound_of(state, field);
    return info.integer ? integer_value_text(value.integer)
                        : real_bound_text(info.criterion, value.real);
}

void store_ranking_field(RankingState& state, const RankingField& field, std::string_view utf8) {
    if (field.role == RankingFieldRole::Priority) {
        state.priority[field.criterion - 1] = filtered_int_value(utf8);
        return;
    }
    CriterionValue& value = bound_of(state, field);
    if (criterion_info(field.criterion).integer) {
        const auto read = parse_free_form_int(filter_field_text(utf8, FieldKind::Integer));
        value.integer = read.value_or(0);
        // Set on every store, so a corrected text lifts an earlier refusal. Blanks read as 0 and
        // count as readable; 3000000000 exceeds the integer range and gives 0 marked unreadable.
        value.readable = read.has_value();
    } else {
        const auto read = parse_free_form_real(filter_field_text(utf8, FieldKind::Real));
        value.real = read.value_or(0.0f);
        value.readable = read.has_value();
    }
}

std::string setting_choice_text(int solution_count) {
    return "Выбрано " + count_field(solution_count) +
           " вариантов решений. Для их упорядочивания указываются приоритеты для каждого "
           "критерия и интервалы допустимых значений";
}

}  // namespace forecast
