// The focus shows from the moment a window comes up, whatever control has it, and a focused default
// button looks otherwise than the default button alone.

#include "platform/app/focus_marks.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/app/menu_keys.h"
#include "platform/dialogs/dialog.h"
#include "platform/frame/message_box.h"
#include "platform/testing/focus_check.h"
#include "platform/testing/modal_driver.h"
#include "platform/testing/qt_application.h"

namespace platform {
namespace {

using testing::ModalScript;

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
    // Runs the dialog and checks its focus as it comes up.
    ::testing::AssertionResult shown_in(Dialog& dialog) {
        ::testing::AssertionResult result = ::testing::AssertionFailure() << "never came up";
        ModalScript script;
        script.then([&](QWidget* modal) {
            result = testing::focus_shown(modal);
            dialog.close(0);
        });
        dialog.run();
        return result;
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
        EXPECT_TRUE(shown_in(dialog)) << kind;
    }
}

// Lists and combo boxes of the forms, and a message box, whose OK alone has the focus.
TEST_F(FocusShown, ListsCombosAndMessageBoxesShowTheirFocus) {
    for (const std::string kind : {"list", "combo box"}) {
        QDialog window(&owner);
        window.setWindowTitle(QString::fromStdString(kind));
        auto* layout = new QVBoxLayout(&window);
        if (kind == "list") {
            auto* list = new QListWidget(&window);
            list->addItems({"высокая", "средняя", "низкая"});
            layout->addWidget(list);
        } else {
            auto* combo = new QComboBox(&window);
            combo->addItems({"высокая", "средняя", "низкая"});
            layout->addWidget(combo);
        }
        auto* ok = new QPushButton("OK", &window);
        ok->setDefault(true);
        layout->addWidget(ok);
        ::testing::AssertionResult result = ::testing::AssertionFailure() << "never came up";
        ModalScript script;
        script.then([&](QWidget* modal) {
            result = testing::focus_shown(modal);
            window.done(0);
        });
        window.exec();
        EXPECT_TRUE(result) << kind;
    }
    ::testing::AssertionResult result = ::testing::AssertionFailure() << "never came up";
    ModalScript script;
    script.then([&](QWidget* modal) {
        result = testing::focus_shown(modal);
        testing::accept_message(modal);
    });
    message_box(&owner, "Ввод данных закончен", "Неверный ввод");
    EXPECT_TRUE(result);
}

}  // namespace
}  // namespace platform
