#include "algselect/core/decision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace algselect {
namespace {

// The bounds of the 22 parameter fields of the main window.
const FieldBounds kMin{1, 1, 1, 1, 2, 5, 5, 1, 2, 1, 2, 2, 1, 1.25, 0.4, 1, 2, 2, 2, 2, 1, 7};
const FieldBounds kMax{300, 150, 10,  120, 8,   10, 15, 300, 10, 120, 10,
                       8,   120, 2.5, 0.7, 300, 10, 8,  5,   10, 120, 64};

ParamVector Vector(std::vector<double> values) {
    ParamVector v(1, 9);
    for (std::size_t i = 0; i < values.size(); ++i) {
        v.data[i] = values[i];
    }
    return v;
}

// Every class of every group sits far away unless a test places it.
ClassTables FarTables() {
    ClassTables tables;
    for (auto& centre : tables.ClassCentres) {
        centre = Vector({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    }
    tables.filled = true;
    return tables;
}

ParamVector Shifted(const ParamVector& x, int element, double by) {
    ParamVector v = x;
    v.data[element] += by;
    return v;
}

const ParamVector kPartitioning = Vector({150, 40, 4, 60, 3, 7, 10, 14, 5});
const ParamVector kPlacement = Vector({150, 4, 3, 3, 5, 60, 20, 21, 10});
const ParamVector kRouting = Vector({150, 4, 60, 5, 3, 20, 1.25, 0.55, 15});

TEST(NearestClass, MeasuresEachParameterInUnitsOfItsFieldRange) {
    // Class 0 is 20 elements away (20/299 of its range), class 1 two nodes away (2/9 of its
    // range): by plain or squared differences class 1 would be nearer, and its inverse covariance
    // makes it nearer in the Mahalanobis sense too.
    ClassTables tables = FarTables();
    tables.ClassCentres[0] = Shifted(kPartitioning, 0, 20);
    tables.ClassCentres[1] = Shifted(kPartitioning, 2, 2);
    for (int i = 0; i < 81; ++i) {
        tables.ClassInvCovariances[0].data[i] = i % 10 == 0 ? 1e6 : 0;
        tables.ClassInvCovariances[1].data[i] = i % 10 == 0 ? 1 : 0;
    }
    EXPECT_EQ(NearestClass(TaskGroup::Partitioning, kPartitioning, tables, kMin, kMax), 0);
}

TEST(NearestClass, ScalesTheCodesByTheirOwnConstants) {
    // Class 0 differs only in one code; class 1 differs by a share d of one field range. The
    // winner flips between d just below and just above the code's term, which pins its scale.
    struct Case {
        TaskGroup group;
        const ParamVector* x;
        int element;     // the code or field class 0 differs in
        double by;       // and by how much
        double term;     // the distance that difference makes
        int class_base;  // memory number of the group's first class
        double range;    // of element 0's field
    };
    const Case cases[] = {
        // homogeneity "высокая" against "низкая": 14 / 28
        {TaskGroup::Partitioning, &kPartitioning, 7, 14, 0.5, 0, 299},
        {TaskGroup::Placement, &kPlacement, 7, -14, 0.5, 4, 299},
        // one criterion step: 5 × 0.05
        {TaskGroup::Partitioning, &kPartitioning, 8, 5, 0.25, 0, 299},
        {TaskGroup::Routing, &kRouting, 8, -5, 0.25, 14, 299},
        // routing's element 7 is the conductor width, a field of range 0.3
        {TaskGroup::Routing, &kRouting, 7, 0.15, 0.5, 14, 299},
        // placement's element 3 is field 18, range 3
        {TaskGroup::Placement, &kPlacement, 3, 1.5, 0.5, 4, 299},
    };
    for (const auto& c : cases) {
        for (double share : {c.term - 0.05, c.term + 0.05}) {
            SCOPED_TRACE(testing::Message() << "group " << static_cast<int>(c.group) << " element "
                                            << c.element << " share " << share);
            ClassTables tables = FarTables();
            tables.ClassCentres[c.class_base] = Shifted(*c.x, c.element, c.by);
            tables.ClassCentres[c.class_base + 1] = Shifted(*c.x, 0, share * c.range);
            const int expected = share < c.term ? 1 : 0;
            EXPECT_EQ(NearestClass(c.group, *c.x, tables, kMin, kMax), expected);
        }
    }
}

TEST(NearestClass, TiesGoToTheLowerClass) {
    ClassTables tables = FarTables();
    // Parameters on the centre of the group's second class.
    tables.ClassCentres[1] = kPartitioning;
    EXPECT_EQ(NearestClass(TaskGroup::Partitioning, kPartitioning, tables, kMin, kMax), 1);
    tables.ClassCentres[0] = kPartitioning;
    EXPECT_EQ(NearestClass(TaskGroup::Partitioning, kPartitioning, tables, kMin, kMax), 0);

    // Two placement classes at the same distance: the first of them wins.
    tables = FarTables();
    tables.ClassCentres[4 + 5] = Shifted(kPlacement, 1, 2);
    tables.ClassCentres[4 + 8] = Shifted(kPlacement, 1, -2);
    EXPECT_EQ(NearestClass(TaskGroup::Placement, kPlacement, tables, kMin, kMax), 5);
}

TEST(NearestClass, OnlyTheGroupsOwnClassesCompete) {
    ClassTables tables = FarTables();
    tables.ClassCentres[13] = kRouting;  // the last placement class
    tables.ClassCentres[17] = Shifted(kRouting, 0, 100);
    EXPECT_EQ(NearestClass(TaskGroup::Routing, kRouting, tables, kMin, kMax), 3);
}

TEST(NearestClass, DistancesThatAreNoNumbersChooseNothing) {
    ClassTables tables = FarTables();
    tables.ClassCentres[14].data[0] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(NearestClass(TaskGroup::Routing, kRouting, tables, kMin, kMax), std::nullopt);
}

TEST(ClassDistance, SumsTheTermsOfAllNineElements) {
    // Every element one unit off the centre.
    const ParamVector centre = Vector({151, 41, 5, 61, 4, 8, 11, 15, 6});
    const double expected = 1.0 / 299 + 1.0 / 149 + 1.0 / 9 + 1.0 / 119 + 1.0 / 6 + 1.0 / 5 +
                            1.0 / 10 + 1.0 / 28 + 0.05;
    EXPECT_NEAR(ClassDistance(TaskGroup::Partitioning, kPartitioning, centre, kMin, kMax), expected,
                1e-15);
}

TEST(DecideTasks, DecidesTheGivenTasksOnly) {
    ClassTables tables = FarTables();
    tables.ClassCentres[2] = kPartitioning;
    tables.ClassCentres[15] = kRouting;
    std::array<std::optional<ParamVector>, 3> vectors;
    vectors[static_cast<int>(TaskGroup::Partitioning)] = kPartitioning;
    vectors[static_cast<int>(TaskGroup::Routing)] = kRouting;
    const auto run = DecideTasks(vectors, tables, kMin, kMax);
    EXPECT_EQ(run.error, DecisionError::None);
    ASSERT_TRUE(run.decisions[0] && run.decisions[2]);
    EXPECT_FALSE(run.decisions[1]);
    EXPECT_EQ(run.decisions[0]->winner, 2);
    EXPECT_EQ(run.decisions[0]->vector.data, kPartitioning.data);
    EXPECT_EQ(run.decisions[2]->winner, 1);
}

TEST(DecideTasks, NothingIsDecidedWithoutClassParameters) {
    std::array<std::optional<ParamVector>, 3> vectors;
    vectors[0] = kPartitioning;
    ClassTables empty;
    const auto run = DecideTasks(vectors, empty, kMin, kMax);
    EXPECT_EQ(run.error, DecisionError::NoParameters);
    EXPECT_FALSE(run.decisions[0]);

    ClassTables broken = FarTables();
    broken.ClassCentres[0].data[0] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(DecideTasks(vectors, broken, kMin, kMax).error, DecisionError::NoNearestClass);
}

}  // namespace
}  // namespace algselect
