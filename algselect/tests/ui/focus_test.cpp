// Every window of the program shows its focus from the moment it comes up by the keyboard, and
// the default "OK" of a dialog looks otherwise once Tab has brought the focus to it.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/source_choice_form.h"
#include "algselect/ui/task_choice_form.h"
#include "algselect/ui/text_viewer_form.h"
#include "common/cp1251.h"
#include "common/text_file.h"
#include "platform/app/focus_marks.h"
#include "platform/app/menu_keys.h"
#include "platform/testing/focus_check.h"
#include "platform/testing/keyboard.h"
#include "platform/testing/modal_driver.h"

namespace algselect {
namespace {

namespace keys = platform::testing;
using platform::testing::ModalScript;

// ROOT/TARVO3_CAD/Run with its help texts and both other programs' reports beside it.
class FocusShown : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::testing::application();
        testing::UseRussianLocale();
        platform::UseF10ForMenuBar();
        platform::ShowFocusAlways();
        program_ = std::filesystem::path(root_.path().toStdString()) / "TARVO3_CAD" / "Run";
        std::filesystem::create_directories(program_ / "../../TARVO1_CAD/RUN");
        std::filesystem::create_directories(program_ / "../../TARVO2_CAD/Run");
        for (const char* name : {"Help1.txt", "Help2.txt"}) {
            Write(name, common::to_cp1251("Помощь\r\n"));
        }
        const std::string report = common::to_cp1251("Коэффициент связности элементов = 5\r\n");
        Write("../../TARVO1_CAD/RUN/OPTZNACH.txt", report);
        Write("../../TARVO2_CAD/Run/znach2.txt", report);
    }
    void TearDown() override {
        form.reset();
        std::error_code error;
        std::filesystem::current_path(saved_, error);
    }
    void Write(const std::filesystem::path& name, const std::string& bytes) {
        ASSERT_TRUE(common::write_file_atomic(program_ / name, bytes).ok());
    }
    // A window as it comes up: its focus is checked and its title noted; then Enter, on the
    // default button where it has one, else on its "OK".
    ModalScript::Step Checked() {
        return [this](QWidget* modal) {
            EXPECT_TRUE(keys::focus_shown(modal));
            titles.push_back(modal->windowTitle().toStdString());
            if (auto* viewer = qobject_cast<TForm2*>(modal)) {
                keys::tab_to(viewer->Button1);
            }
            keys::press(Qt::Key_Return);
        };
    }

    QTemporaryDir root_;
    std::filesystem::path program_;
    std::filesystem::path saved_ = std::filesystem::current_path();
    std::unique_ptr<TForm1> form;
    std::vector<std::string> titles;
};

TEST_F(FocusShown, InTheHelpTheChoiceDialogsAndTheMessages) {
    {
        ModalScript script;
        script.then(Checked());
        form = std::make_unique<TForm1>(program_);
    }
    form->show();
    keys::switch_to(form.get());
    {
        ModalScript script;
        script.then(Checked()).then(Checked()).then(Checked());
        keys::menu_command(2, 0);  // "Запуск принятия решения": help, file, tasks
    }
    {
        ModalScript script;
        script.then(Checked());
        keys::tab_to(form->Button1);
        keys::press(Qt::Key_Return);  // "Запуск" with empty fields
    }
    {
        ModalScript script;
        script.then(Checked());
        keys::press(Qt::Key_F1, Qt::ControlModifier);  // "О программе..."
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Помощь:", "Помощь:", "Выбор считываемого файла",
                                        "Выберите нужные алгоритмы:", "Error", "О программе"}));
}

}  // namespace
}  // namespace algselect
