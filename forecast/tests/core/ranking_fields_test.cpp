#include "forecast/core/ranking_fields.h"
#include "forecast/core/ranking.h"

#include <gtest/gtest.h>

#include <vector>

namespace forecast {
namespace {

TEST(RankingFields, ShowTheirVariablesInTheCriterionField) {
    RankingState state;
    // A bound holds an integer and a real, in that order, and a criterion uses one of them: V at
    // index 2 the integer, the other criteria set here the real.
    state.bounds[0] = {{0, 10.392304f}, {0, 12.51f}};
    state.bounds[2] = {{120, 0}, {134, 0}};
    state.bounds[4] = {{0, 453.34549f}, {0, 1234.4f}};
    state.bounds[9] = {{0, 0.84f}, {0, 1.0f}};
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {1128, "1"},    {1129, "10.39"}, {1130, "12.51"}, {1136, "120"},
        {1135, "134"},  {1142, "453."},  {1141, "1234."}, {1157, ".84"},
        {1156, "1.00"}, {1155, "10"},    {1133, ".00"},  // Lsry's "от" field is 1133, its "до"
                                                         // field 1132
    };
    // The ids follow no fixed order of lower and upper: 1129 is the lower bound of Lsrx, but 1136
    // is the lower bound of V and 1135 the upper. Priorities are not set above, so 1 and 10 are
    // the initial ones.
    for (const auto& c : cases) {
        const auto field = ranking_field(c.id);
        // Stops before an empty result is dereferenced on the next line.
        ASSERT_TRUE(field) << c.id;
        EXPECT_EQ(ranking_field_text(state, *field), c.text) << c.id;
    }
    EXPECT_FALSE(ranking_field(1164));
}

// A bound too wide for its field is shown whole; up to ten whole digits the first ten characters,
// which an edited field is read from, still carry all of them, so the text reads back as the
// value it shows.
TEST(RankingFields, ABoundTooWideForItsFieldIsShownWholeAndReadsBack) {
    RankingState state;
    state.bounds[3].upper.real = 12345678.9f;    // Lsum, F10.2; stored as 12345679
    state.bounds[5].lower.real = 1968348160.0f;  // Ssum, F10.0
    const struct {
        int id;
        const char* text;
        float read;
    } cases[] = {
        {1138, "12345680.00", 12345680.0f},
        {1145, "1968348000.", 1968348000.0f},
    };
    for (const auto& c : cases) {
        const RankingField field = *ranking_field(c.id);
        EXPECT_EQ(ranking_field_text(state, field), c.text) << c.id;
        RankingState edited = state;
        store_ranking_field(edited, field, ranking_field_text(state, field));
        const CriterionInterval& interval = edited.bounds[field.criterion - 1];
        const CriterionValue& value =
            field.role == RankingFieldRole::Lower ? interval.lower : interval.upper;
        EXPECT_EQ(value.real, c.read) << c.id;
    }
}

// A refused priority comes back alone; a refused interval with both its ends, on the end refused.
TEST(RankingFields, ARefusedInputNamesItsFieldAndTheFieldsShownAsTyped) {
    const struct {
        int criterion;
        RankingFieldRole role;
        int corrected;
        std::vector<int> as_typed;
    } cases[] = {
        {2, RankingFieldRole::Priority, 1131, {1131}},
        {2, RankingFieldRole::Lower, 1133, {1133, 1132}},
        {5, RankingFieldRole::Upper, 1141, {1142, 1141}},
    };
    for (const auto& c : cases) {
        RankingInputCheck check;
        check.refused_criterion = c.criterion;
        check.refused_role = c.role;
        const RefusedFields fields = refused_fields(check);
        EXPECT_EQ(fields.corrected, c.corrected) << c.criterion;
        EXPECT_EQ(fields.as_typed, c.as_typed) << c.criterion;
    }
}

TEST(RankingFields, TypedTextsAreFilteredIntoTheirVariables) {
    RankingState state;
    const struct {
        int id;
        const char* typed;
    } typed[] = {
        {1128, "1,5"},     // integer field: the comma becomes 0
        {1134, "x3"},      // V priority
        {1136, "12.5"},    // V lower bound, integer
        {1129, "1,5"},     // Lsrx lower bound, real
        {1132, "  7.25"},  // Lsry upper bound
        {1157, ""},        // probability lower bound emptied
    };
    for (const auto& t : typed) {
        store_ranking_field(state, *ranking_field(t.id), t.typed);
    }
    // The comma takes a place as 0, so "1,5" becomes 105, and "12.5" becomes 1205 for the integer
    // bound of V. A real bound reads "1,5" as 1.5.
    EXPECT_EQ(state.priority[0], 105);
    EXPECT_EQ(state.priority[2], 3);
    EXPECT_EQ(state.bounds[2].lower.integer, 1205);
    EXPECT_EQ(state.bounds[0].lower.real, 1.5f);
    EXPECT_EQ(state.bounds[1].upper.real, 7.25f);
    EXPECT_EQ(state.bounds[9].lower.real, 0.0f);
}

TEST(RankingFields, ABoundThatIsNoNumberRefusesTheInput) {
    const struct {
        int id;
        const char* typed;
    } cases[] = {
        {1129, "1.2.3"},       // Lsrx lower bound: two points
        {1130, "."},           // Lsrx upper bound: a lone point
        {1136, "9999999999"},  // V lower bound: above 2147483647
    };
    for (const auto& c : cases) {
        RankingState state;
        for (auto& interval : state.bounds) {
            interval.lower.integer = 0;
            interval.upper.integer = 1000;
            interval.upper.real = 1000.0f;
        }
        store_ranking_field(state, *ranking_field(c.id), c.typed);
        const RankingInputCheck check = VALIDATE_RANKING_INPUT(state.priority, state.bounds);
        EXPECT_FALSE(check.accepted()) << c.typed;
        EXPECT_EQ(check.message.text,
                  "Проверьте правильность ввода приоритетов, \rили максимальных и минимальных "
                  "значений")
            << c.typed;
        // Typed again as a number, the bound reads and the input passes.
        store_ranking_field(state, *ranking_field(c.id), "5");
        EXPECT_TRUE(VALIDATE_RANKING_INPUT(state.priority, state.bounds).accepted()) << c.typed;
    }
}

TEST(RankingFields, SettingChoiceCountsInTwoPlaces) {
    // The second blank before the 3 comes from the two-place number field.
    EXPECT_EQ(setting_choice_text(3),
              "Выбрано  3 вариантов решений. Для их упорядочивания указываются приоритеты для "
              "каждого критерия и интервалы допустимых значений");
}

}  // namespace
}  // namespace forecast
