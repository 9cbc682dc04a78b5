// The Tab order by place and the keys of a radio group, pressed as on the keyboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/radio_group.h"
#include "platform/forms/tab_order.h"
#include "platform/testing/keyboard.h"

namespace platform {
namespace {

using testing::focus_widget;
using testing::names_of;
using testing::press;
using testing::tab_round;

using Names = std::vector<std::string>;

QPushButton* Button(QWidget* window, const char* name, QRect place) {
    auto* button = new QPushButton(name, window);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

void Activate(QWidget* window) {
    window->show();
    testing::switch_to(window);
}

// Made out of order; "c" is the topmost, so its height (5..44) holds the first line: "a" and "b"
// have their centres in it. "d" overlaps that height but has its centre below it, so it starts the
// next line, which "e" joins.
TEST(TabOrder, LinesByTheCentreWithinTheFirstControlsHeightEachFromLeftToRight) {
    QWidget window(nullptr, Qt::Window);
    window.setObjectName("window");
    window.resize(300, 100);
    Button(&window, "e", {100, 45, 50, 20});
    Button(&window, "c", {200, 5, 50, 40});
    QPushButton* a = Button(&window, "a", {10, 10, 50, 20});
    Button(&window, "d", {10, 40, 50, 20});
    Button(&window, "b", {100, 14, 50, 20});
    OrderTabStopsByPlace(&window);
    Activate(&window);
    a->setFocus();
    EXPECT_EQ(names_of(tab_round(&window)), (Names{"a", "b", "c", "d", "e"}));
}

// A form with a field over a radio group over a button, made bottom up so that only the order by
// place puts them in reading order.
struct RadioForm {
    RadioForm() : form("form", "Выбор", 300, 200) {
        ok = Button(&form, "ok", {10, 160, 80, 25});
        group = new RadioGroup("group", "Окно выбора", {"один", "два", "три"}, &form);
        group->setGeometry(10, 40, 200, 110);
        group->SetItemIndex(2);
        group->on_click = [this] { ++clicks; };
        field = new QLineEdit(&form);
        field->setObjectName("field");
        field->setGeometry(10, 10, 80, 20);
        Activate(&form);
        field->setFocus();
    }
    Form form;
    QPushButton* ok;
    RadioGroup* group;
    QLineEdit* field;
    int clicks = 0;
};

TEST(RadioKeys, TabEntersOnTheCheckedItemAndTheArrowsMoveTheCheckWithTheFocus) {
    RadioForm f;
    EXPECT_EQ(names_of(tab_round(&f.form)), (Names{"field", "group_2", "ok"}));
    press(Qt::Key_Tab);
    EXPECT_EQ(focus_widget(), f.group->Item(2));

    // Down from the last item comes round to the first; each move is the designer's choice.
    press(Qt::Key_Down);
    EXPECT_EQ(focus_widget(), f.group->Item(0));
    EXPECT_EQ(f.group->ItemIndex(), 0);
    press(Qt::Key_Right);
    EXPECT_EQ(focus_widget(), f.group->Item(1));
    EXPECT_EQ(f.group->ItemIndex(), 1);
    press(Qt::Key_Up);
    EXPECT_EQ(f.group->ItemIndex(), 0);
    EXPECT_EQ(f.clicks, 3);

    // The group stays one stop, in its place, entered again on its checked item from either side.
    press(Qt::Key_Down);
    EXPECT_EQ(names_of(tab_round(&f.form)), (Names{"group_1", "ok", "field"}));
    press(Qt::Key_Tab);
    EXPECT_EQ(focus_widget(), f.ok);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focus_widget(), f.group->Item(1));

    // A check the program sets moves the stop too; with none checked, the first item is it.
    f.field->setFocus();
    f.group->SetItemIndex(2);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus_widget(), f.group->Item(2));
    f.field->setFocus();
    f.group->SetItemIndex(-1);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus_widget(), f.group->Item(0));
    press(Qt::Key_Down);
    EXPECT_EQ(f.group->ItemIndex(), 1);
}

}  // namespace
}  // namespace platform
