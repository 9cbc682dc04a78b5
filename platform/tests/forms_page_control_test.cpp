/*
 * Checks how a tabbed page control switches pages and which hooks each kind of switch raises. A
 * click on a tab asks on_changing first and, if that returns true, switches and then calls
 * on_change. A switch made by the program skips both and calls on_program_change instead. The
 * fixture's hooks count or record these calls, and the tests compare the records with the active
 * page.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/forms/page_control.h"
#include "platform/testing/qt_application.h"

namespace platform {
namespace {

class Pages : public ::testing::Test {
  protected:
    void SetUp() override {
        owned = std::make_unique<PageControl>("Pages");
        for (int i = 0; i < 3; ++i) {
            pages[i] = new QLabel(QString("page %1").arg(i));
            control().AddPage(pages[i], QString("Tab %1").arg(i));
        }
        // The hooks are installed after the pages are added, so the first page becoming active
        // during setup is neither counted nor recorded.
        control().on_changing = [this] {
            ++changing;
            return allow;
        };
        control().on_change = [this] { ++changed; };
        control().on_program_change = [this] { told.push_back(control().ActivePage()); };
        control().resize(300, 200);
        // The control must be shown: clicks need laid-out tabs, and isVisible() is true only for a
        // page whose parent is visible.
        control().show();
    }

    void ClickTab(int index) {
        QTabBar* bar = control().TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    std::unique_ptr<PageControl> owned;
    PageControl& control() { return *owned; }
    QWidget* pages[3] = {};
    bool allow = true;
    int changing = 0;
    int changed = 0;
    std::vector<QWidget*> told;  // the active page each time the program's change was told
};

TEST_F(Pages, FirstPageIsActiveAndProgramChangesRaiseNoEvents) {
    EXPECT_EQ(control().ActivePage(), pages[0]);
    control().SetActivePage(pages[2]);
    EXPECT_EQ(control().ActivePage(), pages[2]);
    EXPECT_EQ(changing, 0);
    EXPECT_EQ(changed, 0);
}

// A plain QTabBar moves to a clicked tab by itself, so the tab index is checked along with the
// page: both have to stay at 0 after the refusal.
TEST_F(Pages, RefusedChangeKeepsThePageAndItsTab) {
    allow = false;
    ClickTab(1);
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(control().ActivePage(), pages[0]);
    EXPECT_EQ(control().TabBar()->currentIndex(), 0);
    EXPECT_TRUE(pages[0]->isVisible());
}

TEST_F(Pages, AcceptedChangeShowsThePageAndTellsAfterwards) {
    QWidget* active_when_told = nullptr;
    // Replaces the counting hook, so changed stays 0 in this test. Reading the active page inside
    // the hook proves the switch is complete before it is called.
    control().on_change = [&] { active_when_told = control().ActivePage(); };
    ClickTab(2);
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(active_when_told, pages[2]);
    EXPECT_TRUE(pages[2]->isVisible());
}

TEST_F(Pages, HiddenPagesLeaveTheRowAndTheActivePageMovesOn) {
    control().SetPageVisible(pages[0], false);
    EXPECT_FALSE(control().PageVisible(pages[0]));
    EXPECT_NE(control().ActivePage(), pages[0]);
    control().SetActivePage(pages[0]);  // a hidden page cannot be made active
    EXPECT_NE(control().ActivePage(), pages[0]);
    control().SetPageVisible(pages[1], false);
    control().SetPageVisible(pages[2], false);
    // With no visible page left there is no active page. Showing one again makes it active without
    // a call to SetActivePage.
    EXPECT_EQ(control().ActivePage(), nullptr);
    control().SetPageVisible(pages[2], true);
    EXPECT_EQ(control().ActivePage(), pages[2]);
    EXPECT_EQ(changing, 0);
    EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(Pages, EveryChangeOfPageByTheProgramIsToldAndNoOtherChange) {
    control().SetActivePage(pages[1]);
    control().SetActivePage(pages[1]);          // already active: no change
    control().SetPageVisible(pages[2], false);  // not the active page: no change
    control().SetPageVisible(pages[1], false);  // the active page goes: the first one comes
    // Page 2 is already hidden, so hiding page 0 leaves nothing to activate and a null page is
    // recorded.
    control().SetPageVisible(pages[0], false);
    control().SetPageVisible(pages[2], true);
    EXPECT_EQ(told, (std::vector<QWidget*>{pages[1], pages[0], nullptr, pages[2]}));
    ClickTab(0);  // hidden: nothing
    // Page 2 is active at this point, so showing page 0 adds no record. The click then raises
    // on_change once and leaves the list at four entries.
    control().SetPageVisible(pages[0], true);
    ClickTab(0);
    EXPECT_EQ(control().ActivePage(), pages[0]);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(told.size(), 4u);
}

}  // namespace
}  // namespace platform
