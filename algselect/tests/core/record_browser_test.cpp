/*
 * Checks browsing and editing of cases by the record number shown to the user. A number is
 * one-based and counts through the classes of one task group in order, so it is not stored but
 * worked out from the list sizes each time. Any edit can therefore shift the numbers, and the
 * callers show the record again afterwards. Looking up is strict, while showing falls back to the
 * last record of the group. The groups take the list indices 0 to 3, 4 to 13 and 14 to 17.
 */
#include "algselect/core/record_browser.h"

#include <gtest/gtest.h>

#include "algselect/tests/core/test_bases.h"

namespace algselect {
namespace {

using testing::Vector;

// Three partitioning cases in the file classes 1, 1 and 3, and one placement case.
CaseBase ThreePartitioningCases() {
    CaseBase base;
    base.lists[0].push_back(Vector({1}));
    base.lists[0].push_back(Vector({2}));
    base.lists[2].push_back(Vector({3}));
    base.lists[6].push_back(Vector({4}));
    return base;
}

TEST(RecordBrowser, RecordsAreNumberedThroughTheGroupsClasses) {
    CaseBase base = ThreePartitioningCases();
    struct Case {
        TaskGroup group;
        const char* text;
        int cls;  // -1: no record
        std::size_t position;
    };
    // Record 3 is position 0 of list 2: two cases in list 0 come before it and the empty list 1
    // adds none. The long number exceeds 64 bits and must count as no record.
    const Case cases[] = {
        {TaskGroup::Partitioning, "1", 0, 0},
        {TaskGroup::Partitioning, "2", 0, 1},
        {TaskGroup::Partitioning, "3", 2, 0},
        {TaskGroup::Partitioning, "4", -1, 0},
        {TaskGroup::Partitioning, "0", -1, 0},
        {TaskGroup::Partitioning, "", -1, 0},
        {TaskGroup::Partitioning, "99999999999999999999", -1, 0},
        {TaskGroup::Placement, "1", 6, 0},
        {TaskGroup::Placement, "2", -1, 0},
        {TaskGroup::Routing, "1", -1, 0},
    };
    for (const Case& c : cases) {
        auto at = LocateRecord(base, c.group, c.text);
        if (c.cls < 0) {
            EXPECT_FALSE(at) << c.text;
        } else {
            ASSERT_TRUE(at) << c.text;
            EXPECT_EQ(at->algorithm_class, c.cls);
            EXPECT_EQ(at->position, c.position);
        }
    }
}

TEST(RecordBrowser, ANumberNamingNoRecordShowsTheLastOrNone) {
    CaseBase base = ThreePartitioningCases();
    for (const char* text : {"3", "4", "0", "", "1000"}) {
        RecordShown shown = ShowRecord(base, TaskGroup::Partitioning, text);
        // The text is corrected to the number of the record really shown, so the display and the
        // record agree.
        EXPECT_EQ(shown.record_text, "3") << text;
        ASSERT_TRUE(shown.record);
        EXPECT_EQ(shown.record->algorithm_class, 2);
        EXPECT_EQ(shown.algorithm_item, 2);  // "Алгоритмы парных перестановок"
    }
    RecordShown placement = ShowRecord(base, TaskGroup::Placement, "1");
    // The item is counted within the group: list 6 less the first placement list 4 gives 2.
    EXPECT_EQ(placement.algorithm_item, 2);
    for (const char* text : {"1", "", "5"}) {
        RecordShown none = ShowRecord(base, TaskGroup::Routing, text);
        EXPECT_EQ(none.record_text, "");
        EXPECT_FALSE(none.record);
        EXPECT_EQ(none.algorithm_item, -1);
    }
}

TEST(RecordBrowser, BackAndForward) {
    EXPECT_FALSE(RecordBack(""));
    EXPECT_FALSE(RecordBack("1"));
    EXPECT_EQ(RecordBack("3").value(), "2");
    EXPECT_FALSE(RecordForward(""));
    // Stepping forward does not know the number of records; showing the result brings it back into
    // range.
    EXPECT_EQ(RecordForward("3").value(), "4");
    // From the last record forward comes back to it.
    CaseBase base = ThreePartitioningCases();
    // 4 names no record, so the last one, 3, is shown.
    EXPECT_EQ(ShowRecord(base, TaskGroup::Partitioning, *RecordForward("3")).record_text, "3");
}

TEST(RecordBrowser, DeletingTheLastShowsTheNewLastAndTheOnlyEmptiesTheNumber) {
    CaseBase base = ThreePartitioningCases();
    EXPECT_TRUE(DeleteRecord(base, TaskGroup::Partitioning, "3"));
    // The old number is used again after the deletion. Two records remain, so 3 falls back to 2.
    RecordShown shown = ShowRecord(base, TaskGroup::Partitioning, "3");
    EXPECT_EQ(shown.record_text, "2");
    EXPECT_EQ(base.lists[2].size(), 0u);

    EXPECT_TRUE(DeleteRecord(base, TaskGroup::Placement, "1"));
    EXPECT_EQ(ShowRecord(base, TaskGroup::Placement, "1").record_text, "");
    // A group without records has nothing to delete, and this is reported as false.
    EXPECT_FALSE(DeleteRecord(base, TaskGroup::Placement, "1"));
}

TEST(RecordBrowser, DeletingInTheMiddleShowsTheFollowingRecord) {
    CaseBase base = ThreePartitioningCases();
    EXPECT_TRUE(DeleteRecord(base, TaskGroup::Partitioning, "1"));
    RecordShown shown = ShowRecord(base, TaskGroup::Partitioning, "1");
    // The following case moved up to position 0 and took over the number 1.
    EXPECT_EQ(base.lists[0].at(shown.record->position).data[0], 2);
}

TEST(RecordBrowser, ChangeMovesTheCaseToTheEndOfTheChosenClass) {
    CaseBase base = ThreePartitioningCases();
    base.lists[1].push_back(Vector({5}));
    auto at = LocateRecord(base, TaskGroup::Partitioning, "1");
    // Passing the old place makes this a change: that case is removed and the new one appended to
    // the list of the chosen item.
    auto number = AddRecord(base, TaskGroup::Partitioning, Vector({9}), 1, at);
    ASSERT_TRUE(number);
    // The number is taken after the removal; counted before it, the result would be 4.
    EXPECT_EQ(*number, "3");  // one left in class 1, two in class 2
    ASSERT_EQ(base.lists[0].size(), 1u);
    EXPECT_EQ(base.lists[0][0].data[0], 2);
    ASSERT_EQ(base.lists[1].size(), 2u);
    EXPECT_EQ(base.lists[1][1].data[0], 9);
}

TEST(RecordBrowser, AddAppendsAndRefusesAnItemOutsideTheGroup) {
    CaseBase base = ThreePartitioningCases();
    EXPECT_EQ(AddRecord(base, TaskGroup::Placement, Vector({7}), 9, std::nullopt).value(), "2");
    // Placement item 9 is list 4 + 9 = 13. With the case in list 6 before it, the new record is
    // number 2.
    EXPECT_EQ(base.lists[13].size(), 1u);
    EXPECT_EQ(AddRecord(base, TaskGroup::Routing, Vector({7}), 0, std::nullopt).value(), "1");
    EXPECT_FALSE(AddRecord(base, TaskGroup::Routing, Vector({7}), 4, std::nullopt));
    EXPECT_FALSE(AddRecord(base, TaskGroup::Routing, Vector({7}), -1, std::nullopt));
    // Only the valid addition counts; the refused items 4 and -1 left the base unchanged.
    EXPECT_EQ(base.GroupCount(TaskGroup::Routing), 1u);
}

}  // namespace
}  // namespace algselect
