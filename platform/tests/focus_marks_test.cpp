// The focus shows from the moment a window comes up, whatever control has it, and a focused default
// button looks otherwise than the default button alone.

#include "platform/app/focus_marks.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/menu_keys.h"
#include "platform/dialogs/dialog.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/list_box.h"
#include "platform/forms/memo.h"
#include "platform/frame/message_box.h"
#include "platform/testing/focus_check.h"
#include "platform/testing/modal_driver.h"
#include "platform/testing/qt_application.h"
#include "platform/window/caption_room.h"

namespace platform {
namespace {

using testing::ModalScript;

// The focus of the modal window that `run` brings up, checked as it comes up; `close` ends it.
::testing::AssertionResult ShownAsItComesUp(const std::function<void()>& run,
                                            const std::function<void(QWidget*)>& close) {
    ::testing::AssertionResult result = ::testing::AssertionFailure() << "never came up";
    ModalScript script;
    script.then([&](QWidget* modal) {
        result = testing::focus_shown(modal);
        close(modal);
    });
    run();
    return result;
}

class FocusShown : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::application();
        UseF10ForMenuBar();
        ShowFocusAlways();
        owner.resize(600, 400);
        owner.show();
        module.set_owner(&owner);
    }
    QWidget owner;
    DialogModule module;
};

// The control that takes the first focus, with the default OK after it.
TEST_F(FocusShown, TheFirstFocusAndTheFocusedDefaultButtonShowInEveryKindOfControl) {
    const std::vector<std::pair<std::string, ControlSpec>> firsts = {
        {"check box", {1164, ControlKind::CheckBox, "Сохранить", {5, 5, 80, 10}}},
        {"radio button", {1165, ControlKind::RadioButton, "модули", {5, 5, 80, 10}, 1}},
        {"edit", {1000, ControlKind::Edit, "12", {5, 5, 60, 12}}},
        {"push button", {1160, ControlKind::PushButton, "<<", {5, 5, 30, 14}}},
        {"text alone", {kNoId, ControlKind::Text, "Выбрано  2 вариантов", {5, 5, 120, 10}}},
    };
    int number = 200;
    for (const auto& [kind, first] : firsts) {
        DialogResource resource;
        resource.number = ++number;
        resource.caption = kind;
        resource.width = 160;
        resource.height = 60;
        resource.controls = {first, {1, ControlKind::DefaultPushButton, "OK", {100, 40, 50, 14}}};
        module.add(resource);
        Dialog dialog(module, resource.number);
        EXPECT_TRUE(ShownAsItComesUp([&] { dialog.run(); }, [&](QWidget*) { dialog.close(0); }))
            << kind;
    }
}

// The program's own set-up lays the focus marks over the standard icons made on demand and the F10
// style: stacked so, the focus still shows.
TEST(ProgramSetUpFocus, TheFocusShowsUnderTheProgramsWholeStyle) {
    testing::application();
    SetUpProgram();
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    DialogModule module;
    module.set_owner(&owner);
    DialogResource resource;
    resource.number = 250;
    resource.caption = "Сохранить";
    resource.width = 160;
    resource.height = 60;
    resource.controls = {{1164, ControlKind::CheckBox, "Сохранить", {5, 5, 80, 10}},
                         {1, ControlKind::DefaultPushButton, "OK", {100, 40, 50, 14}}};
    module.add(resource);
    Dialog dialog(module, resource.number);
    EXPECT_TRUE(ShownAsItComesUp([&] { dialog.run(); }, [&](QWidget*) { dialog.close(0); }));
}

// A list, a combo box and a text box of the forms, and a message box, whose OK alone has the
// focus.
TEST_F(FocusShown, ListsCombosTextBoxesAndMessageBoxesShowTheirFocus) {
    for (const std::string kind : {"list", "combo box", "text box"}) {
        QDialog window(&owner);
        window.setWindowTitle(QString::fromStdString(kind));
        KeepCaptionWhole(window);
        auto* layout = new QVBoxLayout(&window);
        const QStringList items{"высокая", "средняя", "низкая"};
        if (kind == "list") {
            auto* list = new ListBox("ListBox1", &window);
            list->addItems(items);
            layout->addWidget(list);
        } else if (kind == "combo box") {
            layout->addWidget(new ComboBox("ComboBox1", items, &window));
        } else {
            auto* memo = new Memo("Memo1", &window);
            memo->SetText(items.join("\r\n"));
            // As when its blinking caret is out: the focus shows all the same.
            memo->setCursorWidth(0);
            layout->addWidget(memo);
        }
        auto* ok = new QPushButton("OK", &window);
        ok->setDefault(true);
        layout->addWidget(ok);
        EXPECT_TRUE(ShownAsItComesUp([&] { window.exec(); }, [&](QWidget*) { window.done(0); }))
            << kind;
    }
    EXPECT_TRUE(
        ShownAsItComesUp([&] { message_box(&owner, "Ввод данных закончен", "Неверный ввод"); },
                         testing::accept_message));
}

}  // namespace
}  // namespace platform
