/*
 * Builds a small dialog from a resource and checks how it loads, what its controls hold and which
 * actions reach the program's callbacks. The fixture shows an owner window and registers the
 * resource in a module, and the tests then make their dialogs from that module by number. A loaded
 * dialog's run() returns only once it is closed, so a test queues its actions in a ModalScript
 * beforehand and the step must end by closing the dialog. The ids in the resource tie everything
 * together: they find the widgets, address the Dialog's getters and setters, and come back as the
 * result of run().
 */
#include "platform/dialogs/dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <vector>

#include "platform/frame/typeface.h"
#include "platform/testing/keyboard.h"
#include "platform/testing/modal_driver.h"

namespace {

using platform::CallbackKind;
using platform::ControlKind;
using platform::Dialog;
using platform::DialogModule;
using platform::DialogResource;
using platform::kNoId;
using platform::testing::click;
using platform::testing::control;
using platform::testing::ModalScript;
using platform::testing::retype;

// Rectangles are in dialog units, not pixels. The number after a radio button's rectangle is its
// group, so 1165 and 1166 form one choice, 1170 and 1171 another. The tests rely on these ids, on
// the 200 by 120 size and on there being a single text.
DialogResource sample() {
    DialogResource r;
    r.number = 7;
    r.caption = "Ввод";
    r.width = 200;
    r.height = 120;
    r.controls = {
        {kNoId, ControlKind::Text, "Первая строка\rвторая", {5, 5, 190, 20}},
        {1000, ControlKind::Edit, "", {5, 30, 60, 12}},
        {1165, ControlKind::RadioButton, "a", {5, 50, 60, 10}, 1},
        {1166, ControlKind::RadioButton, "b", {70, 50, 60, 10}, 1},
        {1170, ControlKind::RadioButton, "c", {5, 65, 60, 10}, 2},
        {1171, ControlKind::RadioButton, "d", {70, 65, 60, 10}, 2},
        {1120, ControlKind::CheckBox, "box", {5, 80, 60, 10}},
        {1160, ControlKind::PushButton, "<<", {100, 100, 30, 14}},
        {1, ControlKind::DefaultPushButton, "OK", {140, 100, 50, 14}},
    };
    return r;
}

struct Events {
    std::vector<std::pair<int, CallbackKind>> seen;
    // The callback keeps a pointer to this object, so it must not move or go away while the dialog
    // can still call back.
    platform::DialogCallback recorder() {
        return [this](Dialog&, int id, CallbackKind kind) { seen.emplace_back(id, kind); };
    }
};

// The owner widget is a member and is constructed before SetUp runs, so the Qt application must
// already exist by then. The module is declared after the owner it points to and is therefore
// destroyed first.
class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        owner.resize(800, 600);
        owner.show();
        module.set_owner(&owner);
        module.add(sample());
    }
    QWidget owner;
    DialogModule module;
};

TEST_F(DialogTest, LoadsByNumberWithIdsAsObjectNamesAndSizeInDialogUnits) {
    // No resource has number 8: the dialog can still be constructed, and run() answers at once
    // with -1, which is no control's id.
    Dialog missing(module, 8);
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.run(), -1);

    Dialog d(module, 7);
    ASSERT_TRUE(d.loaded());
    QDialog* w = d.widget();
    EXPECT_EQ(w->objectName(), "dialog7");
    EXPECT_EQ(w->windowTitle(), "Ввод");
    for (int id : {1000, 1165, 1166, 1170, 1171, 1120, 1160, 1}) {
        EXPECT_NE(control(w, id), nullptr) << id;
    }
    const platform::DialogBaseUnits units = platform::base_units(w->font());
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height; adding half the divisor rounds to nearest. With base units of 6 by 13 this gives
    // 1202 / 4 = 300 and 1564 / 8 = 195 pixels.
    EXPECT_EQ(w->width(), (200 * units.width + 2) / 4);
    EXPECT_EQ(w->height(), (120 * units.height + 4) / 8);
    // The dialog font: the 8-point sans serif as installed.
    EXPECT_EQ(w->font().pointSize(), 8);
    EXPECT_GT(units.width, 3);
    EXPECT_GT(units.height, 8);
    const auto labels = w->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), "Первая строка\nвторая");
}

TEST_F(DialogTest, FillingNeverCallsBackButTheDesignersActionsDo) {
    Dialog d(module, 7);
    Events events;
    for (int id : {1000, 1165, 1166, 1120}) {
        ASSERT_TRUE(d.set_callback(id, events.recorder()));
    }
    EXPECT_FALSE(d.set_callback(4242, events.recorder()));
    EXPECT_TRUE(d.set_text(1000, "12"));
    EXPECT_TRUE(d.set_checked(1166, true));
    EXPECT_TRUE(d.set_checked(1120, true));
    EXPECT_FALSE(d.set_text(4242, "x"));
    EXPECT_TRUE(events.seen.empty());

    ModalScript script;
    script.then([&](QWidget* w) {
        auto* edit = control<QLineEdit>(w, 1000);
        retype(edit, "5");
        click(w, 1165);
        click(w, 1120);
        click(w, 1);
    });
    EXPECT_EQ(d.run(), 1);
    // The list is exact. Retyping "12" as "5" counts as one change, and 1166 losing its mark to
    // 1165 is not reported although it has a recorder too.
    const std::vector<std::pair<int, CallbackKind>> expected{{1000, CallbackKind::Changed},
                                                             {1165, CallbackKind::Clicked},
                                                             {1120, CallbackKind::Clicked}};
    EXPECT_EQ(events.seen, expected);
    EXPECT_EQ(d.text(1000), "5");
    EXPECT_TRUE(d.checked(1165));
    EXPECT_FALSE(d.checked(1166));
    EXPECT_FALSE(d.checked(1120));
}

TEST_F(DialogTest, RadioGroupsAreSeparateChoices) {
    Dialog d(module, 7);
    d.set_checked(1165, true);
    d.set_checked(1171, true);
    d.set_checked(1166, true);
    EXPECT_FALSE(d.checked(1165));
    EXPECT_TRUE(d.checked(1166));
    EXPECT_TRUE(d.checked(1171));
    d.set_checked(1166, false);  // the program may clear a group
    // Qt itself refuses to uncheck the checked button of an exclusive group, so clearing needs
    // support from the dialog.
    EXPECT_FALSE(d.checked(1166));
    EXPECT_FALSE(d.set_checked(1000, true));  // an edit has no state
}

// A group is entered on its checked item, and an arrow's move is the designer's click.
TEST_F(DialogTest, ARadioGroupIsEnteredOnItsCheckedItem) {
    Dialog d(module, 7);
    d.set_checked(1166, true);
    Events events;
    d.set_callback(1165, events.recorder());
    QString entered;
    bool first_checked = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        // The edit comes just before the radio buttons. Tab must skip 1165, the first of the
        // group, and land on the checked 1166; Left then moves to 1165 and checks it.
        control<QWidget>(w, 1000)->setFocus();
        platform::testing::press(Qt::Key_Tab);
        entered = QApplication::focusWidget()->objectName();
        platform::testing::press(Qt::Key_Left);
        first_checked = d.checked(1165);
        d.close(1);
    });
    d.run();
    EXPECT_EQ(entered, "1166");
    EXPECT_TRUE(first_checked);
    EXPECT_EQ(events.seen,
              (std::vector<std::pair<int, CallbackKind>>{{1165, CallbackKind::Clicked}}));
}

TEST_F(DialogTest, FixedLengthTextIsCutOrPaddedByCharacters) {
    Dialog d(module, 7);
    d.set_text(1000, "Жук");
    // Lengths count characters, not bytes: the three Cyrillic letters take six bytes in UTF-8, yet
    // length 5 adds just two spaces and length 2 keeps two whole letters.
    EXPECT_EQ(d.text(1000, 5), "Жук  ");
    EXPECT_EQ(d.text(1000, 2), "Жу");
    d.set_text(1000, "");
    EXPECT_EQ(d.text(1000, 3), "   ");
    EXPECT_EQ(d.text(4242), "");
}

TEST_F(DialogTest, EscapeAndTheCloseBoxLeaveItOpenAndAButtonCallbackClosesIt) {
    Dialog d(module, 7);
    int pushed = 0;
    d.set_callback(1160, [&](Dialog& dialog, int id, CallbackKind kind) {
        EXPECT_EQ(kind, CallbackKind::Clicked);
        // A button with a callback does not close the dialog by itself; the callback decides. The
        // id given to close() becomes the result of run().
        if (++pushed == 2) {
            dialog.close(id);
        }
    });
    ModalScript script;
    script.then([&](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        QCloseEvent close_box;
        QApplication::sendEvent(w, &close_box);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->close() == false || w->isVisible());
        click(w, 1160);  // the callback keeps it open the first time
        EXPECT_TRUE(w->isVisible());
        click(w, 1160);
    });
    EXPECT_EQ(d.run(), 1160);
    EXPECT_EQ(pushed, 2);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndDisabledControlsStayDisabled) {
    Dialog d(module, 7);
    EXPECT_TRUE(d.set_enabled(1120, false));
    ModalScript script;
    script.then([&](QWidget* w) {
        EXPECT_FALSE(control(w, 1120)->isEnabled());
        // The key goes to the edit, not to the button, so the result 1 shows that Enter reached
        // the default button from another control.
        QTest::keyClick(control(w, 1000), Qt::Key_Return);
    });
    EXPECT_EQ(d.run(), 1);
}

TEST_F(DialogTest, CentredOrAtTheOwnersTopLeft) {
    DialogResource top = sample();
    top.number = 9;
    top.placement = platform::DialogPlacement::TopLeftOfOwner;
    module.add(top);
    for (int number : {7, 9}) {
        Dialog d(module, number);
        QPoint at;
        ModalScript script;
        script.then([&](QWidget* w) {
            // The position is taken inside the step, while the dialog is up, and compared after
            // run() has returned.
            at = w->frameGeometry().center();
            if (number == 9) {
                at = w->frameGeometry().topLeft();
            }
            click(w, 1);
        });
        d.run();
        if (number == 7) {
            // The Manhattan length adds both offsets, so 6 pixels across and 4 down still pass.
            EXPECT_LE((at - owner.geometry().center()).manhattanLength(), 10);  // frame margins
        } else {
            EXPECT_EQ(at, owner.mapToGlobal(QPoint(0, 0)));
        }
    }
}

}  // namespace
