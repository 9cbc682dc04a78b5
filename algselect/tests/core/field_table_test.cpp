/*
 * Checks the static table of the 22 parameter fields and the rules built on it. An entry is first
 * filtered key by key, then judged against its field's range when the focus is to move, and copied
 * to the fields of the same quantity on other tabs; a separate pass clamps what is out of range.
 * These steps share one FieldTexts array indexed by field number, which syncing and clamping
 * change in place. Combo box contents are checked against the same task groups.
 */
#include "algselect/core/field_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "algselect/core/number_text.h"

namespace algselect {
namespace {

// Label ranges are written with a dot whatever separator the user has, hence the fixed '.'.
std::string RangeText(double value) {
    return NumberToFieldText(value, '.');
}

TEST(ParamFieldTable, LabelsNameTheRangesAndTabsHoldTheirFieldsInOrder) {
    for (const ParamField& f : ParamFieldTable) {
        SCOPED_TRACE(std::string(f.control));
        // Field 13 runs from 1.25 to 2.5, so its label must end in "[1.25-2.5]:". A changed bound
        // needs a changed label.
        const std::string bracket = "[" + RangeText(f.min) + "-" + RangeText(f.max) + "]:";
        EXPECT_TRUE(std::string(f.label).ends_with(bracket)) << f.label;
        EXPECT_EQ(FieldMin[static_cast<std::size_t>(f.index)], f.min);
        EXPECT_EQ(FieldMax[static_cast<std::size_t>(f.index)], f.max);
        const TaskGroupInfo& info = GroupInfo(FieldGroup(f.index));
        EXPECT_EQ(f.tab, info.tab);
        // The element is the field's position within its task's parameter vector, so a group's
        // fields must be numbered without reordering: the first one is element 0.
        EXPECT_EQ(f.element, f.index - info.first_field);
    }
    // The loop only compares the table with data kept beside it; these literals also tie two
    // fractional bounds to fixed values.
    EXPECT_EQ(ParamFieldTable[13].min, 1.25);
    EXPECT_EQ(ParamFieldTable[14].max, 0.7);
    // Edit16 is the record number, not a parameter.
    EXPECT_EQ(ParamFieldTable[14].control, "Edit15");
    EXPECT_EQ(ParamFieldTable[15].control, "Edit17");
}

TEST(ParamFieldTable, FieldLengths) {
    // Limits of 2 and 3 equal the digit count of the field's upper bound: 10 gives 2, 300 gives 3.
    // Field 2 can therefore still receive "11", and the range check has to catch it.
    const int lengths[kFieldCount] = {3,  3,  2,  3,  10, 10, 10, 3,  2,  3, 10,
                                      10, 10, 10, 10, 3,  2,  10, 10, 10, 3, kNoLengthLimit};
    for (int i = 0; i < kFieldCount; ++i) {
        EXPECT_EQ(ParamFieldTable[static_cast<std::size_t>(i)].max_length, lengths[i]) << i;
    }
}

TEST(EqualFieldGroups, GroupsJoinFieldsOfOneQuantityOnDifferentTabs) {
    // The end mark has to stay the last element when a group is added.
    EXPECT_EQ(EqualFieldGroups.back(), kGroupsEnd);
    const struct {
        int field;
        std::vector<int> members;
    } cases[] = {
        {0, {0, 7, 15}}, {9, {3, 9, 20}}, {17, {4, 11, 17}}, {16, {8, 16}},
        {10, {10, 19}},  {1, {}},         {21, {}},          {-1, {}},
    };
    for (const auto& c : cases) {
        // Any member leads to its whole group, itself included: 17 gives 4, 11, 17. A field
        // without partners and the index -1 give an empty list, for which the inner loop does not
        // run and both sizes are zero.
        EXPECT_EQ(EqualFieldsOf(c.field), c.members) << c.field;
        std::set<TaskGroup> tabs;
        for (int m : c.members) {
            tabs.insert(FieldGroup(m));
            // With equal bounds, a text accepted in one field is also within range in the fields
            // it is copied to.
            EXPECT_EQ(FieldMin[static_cast<std::size_t>(m)],
                      FieldMin[static_cast<std::size_t>(c.members[0])]);
            EXPECT_EQ(FieldMax[static_cast<std::size_t>(m)],
                      FieldMax[static_cast<std::size_t>(c.members[0])]);
        }
        // The set drops repeats, so the sizes agree only if no two members share a tab.
        EXPECT_EQ(tabs.size(), c.members.size());
    }
}

// One double carries either the value or a code, so a code must never equal a value that a field
// allows. Both bounds are inclusive. Surrounding blanks are ignored, yet blanks alone are not a
// number, whereas no text at all is kFieldEmpty. A lone separator counts as below the minimum, an
// overflowing 1e999 as no number, and so does any text for an index outside 0 to 21.
TEST(CheckFieldRange, ValuesAndCodes) {
    const struct {
        int index;
        const char* text;
        char dec_sep;
        double expected;
    } cases[] = {
        {2, "10", ',', 10},
        {2, "1", ',', 1},
        {2, "11", ',', kFieldAboveMax},
        {2, "", ',', kFieldEmpty},
        {0, "0", ',', kFieldBelowMin},
        {0, "-5", ',', kFieldBelowMin},
        {0, "+5", ',', 5},
        {0, " 5 ", ',', 5},
        {0, "3e2", ',', 300},
        {0, "3E", ',', 3},
        {0, "3e+", ',', 3},
        {0, "e2", ',', kFieldNotNumber},
        {0, ",", ',', kFieldBelowMin},
        {0, "abc", ',', kFieldNotNumber},
        {0, "1,2,3", ',', kFieldNotNumber},
        {0, "   ", ',', kFieldNotNumber},
        {0, "1e999", ',', kFieldNotNumber},
        {13, "1,25", ',', 1.25},
        {13, "2,5", ',', 2.5},
        {13, "1.25", ',', kFieldNotNumber},
        {13, "1.25", '.', 1.25},
        {14, "0,39", ',', kFieldBelowMin},
        {14, "0,71", ',', kFieldAboveMax},
        {21, "64", '.', 64},
        {21, "65", '.', kFieldAboveMax},
        {22, "5", '.', kFieldNotNumber},
        {-1, "5", '.', kFieldNotNumber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckFieldRange(c.index, c.text, c.dec_sep), c.expected)
            << c.index << " \"" << c.text << "\"";
    }
}

// An empty field lets the focus go, so a user can leave it and fill it later.
TEST(CheckFieldRange, OnlyBadOrOutOfRangeEntriesKeepTheFocus) {
    EXPECT_TRUE(FieldKeepsFocus(2, "11", '.'));
    EXPECT_TRUE(FieldKeepsFocus(2, "x", '.'));
    EXPECT_FALSE(FieldKeepsFocus(2, "", '.'));
    EXPECT_FALSE(FieldKeepsFocus(2, "3", '.'));

    FieldTexts texts;
    texts[1] = "1000";
    texts[2] = "0";
    // Fields 1 and 2 are both out of range and the lower index is reported. The search stays
    // within the given group, so routing sees no fault until field 14 is set.
    EXPECT_EQ(FirstRefusingField(TaskGroup::Partitioning, texts, '.'), 1);
    EXPECT_EQ(FirstRefusingField(TaskGroup::Routing, texts, '.'), std::nullopt);
    texts[14] = "1";
    EXPECT_EQ(FirstRefusingField(TaskGroup::Routing, texts, '.'), 14);
}

// The flags stand for partitioning, placement and routing, in that order.
constexpr TabsShown kAllShown{true, true, true};

TEST(SyncEqualFields, EntryOnTheTabLeftReachesTheOtherTabs) {
    FieldTexts texts;
    texts[3] = "120";
    // Partitioning holds item 2 and placement item 0; the tab being left is partitioning, so its 2
    // replaces the 0.
    HomogeneityItems homogeneity{2, 0};
    SyncEqualFields(texts, homogeneity, TaskGroup::Partitioning, kAllShown);
    EXPECT_EQ(texts[9], "120");
    EXPECT_EQ(texts[20], "120");
    EXPECT_EQ(homogeneity.placement, 2);
    EXPECT_EQ(homogeneity.partitioning, 2);
}

TEST(SyncEqualFields, TheStartTabWinsAndHiddenTabsAreJumpedOver) {
    const struct {
        std::optional<TaskGroup> start;
        TabsShown shown;
        std::string cells;   // what fields 0, 7 and 15 all hold afterwards
        std::string layers;  // fields 8 and 16
        int homogeneity;
    } cases[] = {
        {TaskGroup::Partitioning, kAllShown, "10", "4", 0},
        {std::nullopt, kAllShown, "10", "4", 0},
        {TaskGroup::Routing, kAllShown, "20", "4", 2},
        {TaskGroup::Placement, kAllShown, "30", "6", 2},
        // The start tab is hidden: the next shown tab in index order leads, and the members on
        // the hidden tab receive its text too.
        {TaskGroup::Routing, {true, true, false}, "30", "6", 2},
        {TaskGroup::Partitioning, {false, true, true}, "20", "4", 2},
    };
    // Tabs are tried by field numbering, partitioning (0), routing (7), placement (15), beginning
    // at the start tab; no start acts like partitioning. Each quantity comes from the first shown
    // tab that has it. Starting at routing gives cells "20" and layers "4", but homogeneity has no
    // routing item and so comes from placement, 2.
    for (const auto& c : cases) {
        FieldTexts texts;
        texts[0] = "10";
        texts[7] = "20";
        texts[15] = "30";
        texts[8] = "4";
        texts[16] = "6";
        HomogeneityItems homogeneity{0, 2};
        SyncEqualFields(texts, homogeneity, c.start, c.shown);
        SCOPED_TRACE(c.cells);
        EXPECT_EQ(texts[0], c.cells);
        EXPECT_EQ(texts[7], c.cells);
        EXPECT_EQ(texts[15], c.cells);
        EXPECT_EQ(texts[8], c.layers);
        EXPECT_EQ(texts[16], c.layers);
        EXPECT_EQ(homogeneity.partitioning, c.homogeneity);
        EXPECT_EQ(homogeneity.placement, c.homogeneity);
    }
}

TEST(ClampFieldsToRange, OutOfRangeValuesMoveToTheNearestBound) {
    FieldTexts texts;
    texts[0] = "500";
    texts[1] = "150";
    texts[2] = "abc";
    texts[13] = "3";
    texts[14] = "0,1";
    texts[16] = "1";  // placement layers, on a hidden tab
    texts[18] = "";
    // Placement is hidden, so field 16 keeps its 1 although its range starts at 2. Only text that
    // is present but does not parse is returned: "abc" stays as typed and is listed, blank fields
    // are not.
    const std::vector<int> unreadable = ClampFieldsToRange(texts, {true, false, true}, ',');
    EXPECT_EQ(texts[0], "300");
    EXPECT_EQ(texts[1], "150");
    EXPECT_EQ(texts[2], "abc");
    EXPECT_EQ(texts[13], "2,5");
    EXPECT_EQ(texts[14], "0,4");
    EXPECT_EQ(texts[16], "1");
    EXPECT_EQ(texts[18], "");
    EXPECT_EQ(unreadable, std::vector<int>{2});
}

// Class numbers run on across the three algorithm combo boxes: partitioning ends before 4,
// placement covers 4 to 13, routing 14 to 17. Index 18 is past the end and gives an empty name.
TEST(ParamComboTable, AlgorithmCombosNameTheEighteenClasses) {
    EXPECT_EQ(AlgorithmClassName(0), "Методы целочисленного программирования");
    EXPECT_EQ(AlgorithmClassName(2), "Алгоритмы парных перестановок");
    EXPECT_EQ(AlgorithmClassName(4), "Метод ветвей и границ");
    EXPECT_EQ(AlgorithmClassName(13), "Методы последовательного сдвига");
    EXPECT_EQ(AlgorithmClassName(14), "Волновой алгоритм и его модификации");
    EXPECT_EQ(AlgorithmClassName(17), "Комбинированные алгоритмы");
    EXPECT_EQ(AlgorithmClassName(18), "");
    int classes = 0;
    for (const TaskGroupInfo& info : kTaskGroups) {
        // Numbering across combo boxes holds only while each list is as long as its group's class
        // count; one extra item would shift the names of later groups.
        classes += ComboSpec(info.algorithm_combo).item_count;
        EXPECT_EQ(ComboSpec(info.algorithm_combo).item_count, info.class_count);
    }
    EXPECT_EQ(classes, kClassCount);
    EXPECT_EQ(ComboSpec("ComboBox2").items, ComboSpec("ComboBox4").items);
}

// Either decimal mark is accepted and replaced by the user's separator. Minus and E are swallowed
// although CheckFieldRange can parse them, so typing alone cannot produce them.
TEST(KeyRules, FieldsComboBoxesAndTheRecordNumber) {
    const struct {
        char32_t key;
        char dec_sep;
        KeyAction action;
        char32_t passed;
    } field_cases[] = {
        {U'5', ',', KeyAction::Pass, U'5'},    {U'.', ',', KeyAction::Pass, U','},
        {U',', ',', KeyAction::Pass, U','},    {U',', '.', KeyAction::Pass, U'.'},
        {U'\b', ',', KeyAction::Pass, U'\b'},  {U'\r', ',', KeyAction::MoveFocus, U'\r'},
        {U'a', ',', KeyAction::Swallow, U'a'}, {U'-', ',', KeyAction::Swallow, U'-'},
        {U'е', ',', KeyAction::Swallow, U'е'}, {U'E', ',', KeyAction::Swallow, U'E'},
        {U' ', ',', KeyAction::Swallow, U' '}, {char32_t{22}, ',', KeyAction::Swallow, 22},
    };
    for (const auto& c : field_cases) {
        const KeyOutcome outcome = FieldKeyRule(c.key, c.dec_sep);
        EXPECT_EQ(outcome.action, c.action) << static_cast<unsigned>(c.key);
        // The key is compared only for Pass, since the other actions hand no character on.
        if (c.action == KeyAction::Pass) {
            EXPECT_EQ(outcome.key, c.passed) << static_cast<unsigned>(c.key);
        }
    }
    EXPECT_EQ(ComboKeyRule(U'\r').action, KeyAction::MoveFocus);
    EXPECT_EQ(ComboKeyRule(U'в').action, KeyAction::Swallow);
    EXPECT_EQ(ComboKeyRule(U'1').action, KeyAction::Swallow);
    EXPECT_EQ(RecordNumberKeyRule(U'7').action, KeyAction::Pass);
    // Unlike the parameter fields, the record number swallows backspace and does not move the
    // focus on Enter.
    EXPECT_EQ(RecordNumberKeyRule(U'\b').action, KeyAction::Swallow);
    EXPECT_EQ(RecordNumberKeyRule(U'\r').action, KeyAction::Swallow);
}

}  // namespace
}  // namespace algselect
