// The standard icons that a window asks for without an option are made at their first use, and
// then are what the style under them draws.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/app/icon_on_demand.h"
#include "platform/testing/qt_application.h"

namespace platform {
namespace {

// The style the tests draw with.
constexpr const char* kBase = "Fusion";

// That style, listing the standard icons asked of it.
class CountingStyle : public QProxyStyle {
  public:
    mutable std::vector<StandardPixmap> made;

    CountingStyle() : QProxyStyle(QStyleFactory::create(kBase)) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        made.push_back(icon);
        return baseStyle()->standardIcon(icon, option, widget);
    }
};

// The application's style for one test: a counting style with the standard icons made on demand
// over it; the style before comes back at the end.
class StandardIcons : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::application();
        before = QApplication::style();
        // Kept from deletion while another style is set.
        before->setParent(nullptr);
        counting = new CountingStyle;
        QApplication::setStyle(counting);
        UseStandardIconsOnDemand();
        ASSERT_NE(QApplication::style(), counting);
    }
    void TearDown() override { QApplication::setStyle(before); }

    QStyle* before = nullptr;
    CountingStyle* counting = nullptr;
};

TEST_F(StandardIcons, AreMadeAtTheirFirstUseAndThenAreTheStylesOwn) {
    const std::unique_ptr<QStyle> drawn_by(QStyleFactory::create(kBase));
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMinButton,
          QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton,
          QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_DialogOkButton}) {
        counting->made.clear();
        const QIcon shown = QApplication::style()->standardIcon(icon);
        EXPECT_TRUE(counting->made.empty()) << icon;
        const QIcon drawn = drawn_by->standardIcon(icon);
        EXPECT_EQ(shown.isNull(), drawn.isNull()) << icon;
        EXPECT_EQ(shown.availableSizes(), drawn.availableSizes()) << icon;
        for (const int size : {16, 24, 32}) {
            EXPECT_EQ(shown.actualSize(QSize(size, size)), drawn.actualSize(QSize(size, size)))
                << icon;
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                EXPECT_EQ(shown.pixmap(size, mode).toImage(), drawn.pixmap(size, mode).toImage())
                    << icon << " " << size;
            }
        }
        // Made once, for every question and every copy.
        const QIcon copy = shown;
        copy.pixmap(16);
        EXPECT_EQ(counting->made, std::vector{icon});
    }
    // An icon asked for with an option is the style's at once.
    counting->made.clear();
    QStyleOption option;
    QApplication::style()->standardIcon(QStyle::SP_DialogOkButton, &option);
    EXPECT_EQ(counting->made, std::vector{QStyle::SP_DialogOkButton});
}

// A child window shown with its system menu closed makes none of the menu's icons; the menu
// makes them when it opens.
TEST_F(StandardIcons, AChildWindowMakesItsSystemMenusIconsWhenTheMenuOpens) {
    const auto made_of_menu = [this] {
        int made = 0;
        for (const QStyle::StandardPixmap icon :
             {QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMinButton,
              QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton}) {
            made +=
                static_cast<int>(std::count(counting->made.begin(), counting->made.end(), icon));
        }
        return made;
    };
    QMdiArea area;
    area.resize(400, 300);
    QMdiSubWindow* child = area.addSubWindow(new QWidget);
    child->setWindowTitle("Qy");
    area.show();
    child->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    ASSERT_NE(child->systemMenu(), nullptr);
    ASSERT_FALSE(child->systemMenu()->actions().isEmpty());
    EXPECT_EQ(made_of_menu(), 0);
    child->showSystemMenu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return made_of_menu() > 0; }));
    child->systemMenu()->close();
}

}  // namespace
}  // namespace platform
