/*
 * Checks the position rules of MenuTable without any window: menus count from 1, item 0 is a
 * menu's title, and an insertion may not leave a gap.
 */
#include "platform/frame/menu_table.h"

#include <gtest/gtest.h>

namespace {

using platform::MenuItemKind;
using platform::MenuTable;

TEST(MenuTable, InsertsMenusAndItemsByPosition) {
    MenuTable t;
    EXPECT_TRUE(t.insert(1, 0, MenuItemKind::Command, "&File", {}));
    EXPECT_TRUE(t.insert(2, 0, MenuItemKind::Command, "&Run", {}));
    EXPECT_TRUE(t.insert(1, 1, MenuItemKind::Command, "&Open", {}));
    EXPECT_TRUE(t.insert(1, 2, MenuItemKind::Separator, "", {}));
    // Position 1 is taken, so Open moves to 2 and the separator to 3.
    EXPECT_TRUE(t.insert(1, 1, MenuItemKind::Command, "&New", {}));  // before Open
    ASSERT_EQ(t.menus().size(), 2u);
    EXPECT_EQ(t.find(1, 1)->text, "&New");
    EXPECT_EQ(t.find(1, 2)->text, "&Open");
    EXPECT_EQ(t.find(1, 3)->kind, MenuItemKind::Separator);
    EXPECT_EQ(t.find(2, 0)->text, "&Run");
    EXPECT_EQ(t.find(2, 1), nullptr);
}

TEST(MenuTable, RefusesPositionsThatDoNotExist) {
    MenuTable t;
    EXPECT_FALSE(t.remove(1, 0));
    // The table is still empty, so menu 2 would leave a gap.
    EXPECT_FALSE(t.insert(2, 0, MenuItemKind::Command, "gap", {}));
    EXPECT_FALSE(t.insert(1, 1, MenuItemKind::Command, "no menu", {}));
    // A separator cannot serve as a menu's title.
    EXPECT_FALSE(t.insert(1, 0, MenuItemKind::Separator, "", {}));
    ASSERT_TRUE(t.insert(1, 0, MenuItemKind::Command, "m", {}));
    EXPECT_FALSE(t.insert(1, 3, MenuItemKind::Command, "gap", {}));
    EXPECT_FALSE(t.remove(1, 1));
    // Removing the title removes the menu, which leaves the table empty.
    EXPECT_TRUE(t.remove(1, 0));
    EXPECT_TRUE(t.menus().empty());
}

}  // namespace
