/*
 * Checks the conversion between the entries of a task form and the nine-value vector of a case. A
 * vector holds the number fields first and then the codes of the chosen list items, where a code
 * is (item + 1) * 7 for homogeneity and (item + 1) * 5 for the criterion. Routing has eight fields
 * and no homogeneity, so its eighth value is a field where the other groups keep a code. Building
 * stops at the first bad entry, and showing turns codes back into items.
 */
#include "algselect/core/param_vector.h"

#include <gtest/gtest.h>

#include "algselect/tests/core/test_bases.h"

namespace algselect {
namespace {

TEST(ParamVector, BuildTakesFieldsThenHomogeneityAndCriterionCodes) {
    const double fields[] = {150, 40, 4, 60, 3, 7, 10};
    VectorBuild b = BuildParamVector(TaskGroup::Partitioning, fields, 1, 2);
    ASSERT_TRUE(b.ok);
    // Item 1 of homogeneity gives (1 + 1) * 7 = 14 and item 2 of the criterion gives (2 + 1) * 5 =
    // 15.
    const std::vector<double> want = {150, 40, 4, 60, 3, 7, 10, 14, 15};
    EXPECT_EQ(b.vector.data, want);

    const double routing[] = {100, 4, 50, 3, 4, 20, 2, 0.55};
    // The homogeneity of -1 is no error here, because routing does not use it.
    VectorBuild r = BuildParamVector(TaskGroup::Routing, routing, -1, 0);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.vector.data[7], 0.55);
    EXPECT_EQ(r.vector.data[8], 5);
}

TEST(ParamVector, BuildStopsAtTheFirstBadEntry) {
    using Entry = BuildFailure::Entry;
    struct Case {
        TaskGroup group;
        std::vector<double> fields;
        int homogeneity, criterion;
        Entry entry;
        int field;
    };
    // Fields are checked in order, then homogeneity, then the criterion. Field indices run through
    // all groups: the seventh placement field is 15 + 6 = 21 and the eighth routing field 7 + 7 =
    // 14. Other entries report -1.
    const Case cases[] = {
        {TaskGroup::Partitioning, {1, 1, -1, 1, 2, 5, -3}, 0, 0, Entry::Field, 2},
        {TaskGroup::Placement, {1, 2, 2, 2, 2, 1, -4}, -1, -1, Entry::Field, 21},
        {TaskGroup::Placement, {1, 2, 2, 2, 2, 1, 7}, -1, -1, Entry::Homogeneity, -1},
        {TaskGroup::Placement, {1, 2, 2, 2, 2, 1, 7}, 0, -1, Entry::Criterion, -1},
        {TaskGroup::Routing, {1, 2, 1, 2, 2, 1, 1.25, -2}, 0, 0, Entry::Field, 14},
        {TaskGroup::Routing, {1, 2, 1, 2, 2, 1, 1.25, 0.4}, 0, -1, Entry::Criterion, -1},
    };
    for (const Case& c : cases) {
        VectorBuild b = BuildParamVector(c.group, c.fields, c.homogeneity, c.criterion);
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(b.failure.entry, c.entry);
        EXPECT_EQ(b.failure.field_index, c.field);
    }
}

TEST(ParamVector, ShowGivesFieldValuesAndItemsFromCodes) {
    ParamVector v = testing::Vector({150, 40, 4, 60, 3, 7, 10, 21, 10});
    VectorShow s = ShowParamVector(TaskGroup::Partitioning, &v);
    ASSERT_EQ(s.fields.size(), 7u);
    EXPECT_EQ(s.fields[0], 150);
    EXPECT_EQ(s.fields[6], 10);
    // 21 / 7 - 1 = 2, and for the criterion 10 / 5 - 1 = 1.
    EXPECT_EQ(s.homogeneity_item, 2);
    EXPECT_EQ(s.criterion_item, 1);

    VectorShow r = ShowParamVector(TaskGroup::Routing, &v);
    ASSERT_EQ(r.fields.size(), 8u);
    // The same value 21 is now read as a field, since the group decides its meaning.
    EXPECT_EQ(r.fields[7], 21);
    EXPECT_EQ(r.homogeneity_item, -1);

    VectorShow none = ShowParamVector(TaskGroup::Placement, nullptr);
    // Without a vector the fields are still present in number, but each is empty.
    EXPECT_EQ(none.fields, std::vector<std::optional<double>>(7));
    EXPECT_EQ(none.criterion_item, -1);
}

TEST(ParamVector, ItemsFromCodesTruncateAndStayInsideTheCombo) {
    struct Case {
        double code;
        int step, item;
    };
    // The item is code / step - 1 cut to an integer: 20 / 7 - 1 = 1.86 gives 1. A result outside 0
    // to 2 gives -1. Codes such as 1e300 must be refused before the conversion, as they do not fit
    // an int.
    const Case cases[] = {{7, 7, 0},   {20, 7, 1}, {21, 7, 2},     {27.9, 7, 2},
                          {28, 7, -1}, {6, 7, 0},  // 6/7 - 1 truncates toward zero
                          {0, 5, -1},  {15, 5, 2}, {1e300, 5, -1}, {-1e300, 5, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ItemFromCode(c.code, c.step), c.item) << c.code;
    }
}

}  // namespace
}  // namespace algselect
