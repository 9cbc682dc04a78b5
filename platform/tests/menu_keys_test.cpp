// F10 selects the menu bar as a lone Alt does, in the frame of the dialog programs and in the
// main windows of the form programs; the menus' access keys keep working beside it.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "platform/app/menu_keys.h"
#include "platform/forms/menu.h"
#include "platform/frame/frame.h"
#include "platform/testing/keyboard.h"
#include "platform/testing/qt_application.h"

namespace platform {
namespace {

using testing::open_menu;
using testing::press;

// A main window as the form programs build it: two menus and a command on the bar, and a field
// that has the focus.
class FormMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::application();
        UseF10ForMenuBar();
        field = new QLineEdit;
        window.setCentralWidget(field);
        QMenuBar* bar = window.menuBar();
        bar->setNativeMenuBar(false);
        file = AddMenu(bar, "File", "&Файл");
        AddMenuItem(file, "Exit", "Вы&ход", {}, true, [this] { ++runs["Exit"]; });
        work = AddMenu(bar, "Work", "&Работа");
        AddMenuItem(work, "Open", "&Открыть", {}, true, [this] { ++runs["Open"]; });
        AddMenuItem(work, "Save", "&Сохранить", {}, true, [this] { ++runs["Save"]; });
        AddMenuBarItem(bar, "Run", "&Запуск", true, [this] { ++runs["Run"]; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    QAction* highlighted() const { return window.menuBar()->activeAction(); }

    QMainWindow window;
    QLineEdit* field = nullptr;
    QMenu* file = nullptr;
    QMenu* work = nullptr;
    std::map<std::string, int> runs;
};

TEST_F(FormMenus, F10HighlightsTheFirstMenuAndEscapeStepsBackOutOfTheBar) {
    press(Qt::Key_F10);
    EXPECT_EQ(highlighted(), file->menuAction());
    EXPECT_EQ(open_menu(), nullptr);
    press(Qt::Key_Right);
    EXPECT_EQ(highlighted(), work->menuAction());
    press(Qt::Key_Down);
    EXPECT_EQ(open_menu(), work);
    press(Qt::Key_Escape);
    EXPECT_EQ(open_menu(), nullptr);
    EXPECT_EQ(highlighted(), work->menuAction());
    press(Qt::Key_Escape);
    EXPECT_EQ(highlighted(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), field);
    // A second F10 leaves the bar as a second Alt does.
    press(Qt::Key_F10);
    EXPECT_EQ(highlighted(), file->menuAction());
    press(Qt::Key_F10);
    EXPECT_EQ(highlighted(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(runs.empty());
}

TEST_F(FormMenus, TheMenuThatF10SelectsIsDrawnHighlighted) {
    QMenuBar* bar = window.menuBar();
    const QRect item = bar->actionGeometry(file->menuAction());
    const QImage before = bar->grab(item).toImage();
    press(Qt::Key_F10);
    ASSERT_EQ(highlighted(), file->menuAction());
    EXPECT_NE(bar->grab(item).toImage(), before);
    press(Qt::Key_Escape);
    EXPECT_EQ(bar->grab(item).toImage(), before);
}

TEST_F(FormMenus, EnterOpensAMenuRunsItsItemAndRunsACommandOnTheBar) {
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    ASSERT_EQ(open_menu(), work);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(open_menu(), nullptr);
    EXPECT_EQ(runs["Save"], 1);
    EXPECT_EQ(runs["Open"], 0);

    press(Qt::Key_F10);
    press(Qt::Key_Left);
    EXPECT_EQ(highlighted()->text(), "&Запуск");
    press(Qt::Key_Return);
    EXPECT_EQ(runs["Run"], 1);
    EXPECT_EQ(highlighted(), nullptr);
}

TEST_F(FormMenus, AccessKeysKeepWorking) {
    // A letter in a menu opened from F10 runs its item.
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    ASSERT_EQ(open_menu(), work);
    testing::press_letter(u'о');
    EXPECT_EQ(runs["Open"], 1);
    EXPECT_EQ(open_menu(), nullptr);
    // Alt with a menu's letter opens it.
    testing::press_letter(u'ф', Qt::AltModifier);
    ASSERT_EQ(open_menu(), file);
    testing::press_letter(u'х');
    EXPECT_EQ(runs["Exit"], 1);
}

TEST_F(FormMenus, F10DoesNothingInAWindowWithoutAMenuBar) {
    QWidget plain;
    auto* other = new QLineEdit(&plain);
    plain.show();
    plain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    other->setFocus();
    press(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(highlighted(), nullptr);
}

TEST(FrameMenus, F10SelectsTheFrameMenuBar) {
    testing::application();
    UseF10ForMenuBar();
    Frame frame("frame");
    int ran = 0;
    frame.insert_menu(1, 0, MenuItemKind::Command, "&Файл", Frame::empty_routine());
    frame.insert_menu(1, 1, MenuItemKind::Command, "О &программе", [&](bool) { ++ran; });
    frame.insert_menu(2, 0, MenuItemKind::Command, "&Ввод данных", [&](bool) { ran += 10; });
    frame.start(true, nullptr);
    frame.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.window()));
    press(Qt::Key_F10);
    ASSERT_NE(frame.menu_bar()->activeAction(), nullptr);
    EXPECT_EQ(frame.menu_bar()->activeAction()->text(), "&Файл");
    press(Qt::Key_Return);
    ASSERT_NE(open_menu(), nullptr);
    press(Qt::Key_Return);
    QTest::qWait(20);  // the frame runs a routine after its menu has closed
    EXPECT_EQ(ran, 1);
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(ran, 11);
}

}  // namespace
}  // namespace platform
