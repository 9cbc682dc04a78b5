// The window by keyboard alone: F10 and the menus, Enter on a focused button, Ctrl+Tab between
// the task tabs, combo boxes that only a closed list's keys change, the focus on a refused entry,
// and the whole road from a parameter file to the report and "Выход".

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "algselect/core/param_file.h"
#include "algselect/tests/ui/main_road.h"
#include "algselect/tests/ui/run_folders.h"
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

using platform::testing::ModalScript;
using platform::testing::open_menu;
using platform::testing::press;
using platform::testing::press_times;
using platform::testing::type;

QWidget* Focus() {
    return platform::testing::focus_widget();
}

void TabTo(QWidget* target) {
    platform::testing::tab_to(target);
}

void MenuCommand(int menu, int item) {
    platform::testing::menu_command(menu, item);
}

// In the suite's run folders with the other programs' reports, the help pop-ups off; the window
// is shown and active.
class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::testing::application();
        testing::UseRussianLocale();
        platform::UseF10ForMenuBar();
        Write("NoneHelp", "");
        folders_.WriteForecastResult(testing::Fixture("OPTZNACH.txt"));
        folders_.WriteUncertaintyResult(testing::Fixture("znach2.txt"));
        form = std::make_unique<TForm1>(program_);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override { form.reset(); }

    void Write(const std::filesystem::path& name, const std::string& bytes) {
        folders_.Write(name, bytes);
    }
    std::optional<std::string> Report() const { return common::read_file(program_ / "znach3.txt"); }

    // "Запуск принятия решения" from the menu: the file that `choose` checks in the file choice
    // (by default the forecasting program's, two items up from the preset), every task.
    void DecisionMode(std::function<void(TForm4*)> choose = [](TForm4* source) {
        TabTo(source->RadioGroup1);
        press_times(2, Qt::Key_Up);
        EXPECT_EQ(source->ItemIndex(), 0);
    }) {
        ModalScript script;
        script
            .then([&choose](QWidget* modal) {
                auto* source = qobject_cast<TForm4*>(modal);
                ASSERT_NE(source, nullptr);
                choose(source);
                press(Qt::Key_Return);  // presses OK
            })
            .then([](QWidget* modal) {
                ASSERT_NE(qobject_cast<TForm3*>(modal), nullptr);
                press(Qt::Key_Return);
            });
        MenuCommand(2, 0);
        ASSERT_FALSE(form->PageControl1->isHidden());
    }

    testing::RunFolders folders_;
    const std::filesystem::path& program_ = folders_.program();
    std::unique_ptr<TForm1> form;
};

// A step that presses keys in a modal window and then checks that they closed it; one left open is
// a failure and is closed, so the test goes on.
ModalScript::Step PressClosing(std::function<void(QWidget*)> keys) {
    return [keys = std::move(keys)](QWidget* modal) {
        keys(modal);
        QPointer<QWidget> window = modal;
        QTimer::singleShot(100, [window] {
            if (window && window->isVisible()) {
                ADD_FAILURE() << "the keys left " << window->windowTitle().toStdString() << " open";
                window->close();
            }
        });
    };
}

// Enter on a message box presses its OK; the box's text is kept in `text`.
ModalScript::Step AcceptBox(QString* text) {
    return PressClosing([text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->windowTitle().toStdString();
        *text = box->text();
        press(Qt::Key_Return);
    });
}

// Tab enters the file choice on its checked item, the arrows move the check, and OK reads the
// file checked: the uncertainty program's, whose net size 2,29 the forecasting program's file
// (2,5) and no file ("") do not give.
TEST_F(Keyboard, TheFileChoiceIsEnteredOnItsCheckedItemAndOkReadsTheFileTheArrowsChecked) {
    QWidget* entered = nullptr;
    QWidget* preset = nullptr;
    DecisionMode([&](TForm4* source) {
        preset = source->RadioGroup1->Item(2);
        TabTo(source->RadioGroup1);
        entered = Focus();
        press(Qt::Key_Up);
        EXPECT_EQ(Focus(), source->RadioGroup1->Item(1));
        EXPECT_EQ(source->ItemIndex(), 1);
    });
    EXPECT_EQ(entered, preset);
    EXPECT_EQ(form->FieldEdit(11)->text(), "2,29");
}

TEST_F(Keyboard, EnterPressesTheFocusedOkOfTheHelpWindow) {
    form.reset();
    std::filesystem::remove(program_ / "NoneHelp");
    Write("Help1.txt", common::to_cp1251("Помощь\r\n"));
    bool viewer = false;
    {
        ModalScript script;
        script.then(PressClosing([&](QWidget* modal) {
            auto* help = qobject_cast<TForm2*>(modal);
            ASSERT_NE(help, nullptr);
            viewer = true;
            TabTo(help->Button1);
            press(Qt::Key_Return);
        }));
        form = std::make_unique<TForm1>(program_);
    }
    EXPECT_TRUE(viewer);
}

// The help at start and before the decision, the choice of the file and of the tasks, a refusal
// and the about box: each shows its focus as it comes up, its default "OK" otherwise once Tab has
// brought the focus to it.
TEST_F(Keyboard, EveryWindowShowsItsFocus) {
    platform::ShowFocusAlways();
    std::vector<std::string> titles;
    // Enter presses the default button, or the help's "OK" once Tab has reached it.
    const auto checked = [&titles](QWidget* modal) {
        EXPECT_TRUE(platform::testing::focus_shown(modal));
        titles.push_back(modal->windowTitle().toStdString());
        if (auto* viewer = qobject_cast<TForm2*>(modal)) {
            TabTo(viewer->Button1);
        }
        press(Qt::Key_Return);
    };
    form.reset();
    std::filesystem::remove(program_ / "NoneHelp");
    for (const char* name : {"Help1.txt", "Help2.txt"}) {
        Write(name, common::to_cp1251("Помощь\r\n"));
    }
    {
        ModalScript script;
        script.then(checked);
        form = std::make_unique<TForm1>(program_);
    }
    form->show();
    platform::testing::switch_to(form.get());
    {
        ModalScript script;
        script.then(checked).then(checked).then(checked);
        MenuCommand(2, 0);  // "Запуск принятия решения"
    }
    {
        ModalScript script;
        script.then(checked);
        TabTo(form->Button1);
        press(Qt::Key_Return);  // "Запуск" with empty fields
    }
    {
        ModalScript script;
        script.then(checked);
        press(Qt::Key_F1, Qt::ControlModifier);  // "О программе..."
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Помощь:", "Помощь:", "Выбор считываемого файла",
                                        "Выберите нужные алгоритмы:", "Error", "О программе"}));
}

TEST_F(Keyboard, EnterOnTheFocusedLaunchButtonDecidesAndARefusalFocusesTheMissingEntry) {
    form->Tables = testing::Centres();
    DecisionMode();
    // Partitioning complete but for its criterion; Enter in a field moves on.
    TabTo(form->FieldEdit(1));
    type("40");
    press(Qt::Key_Return);
    EXPECT_EQ(Focus(), form->FieldEdit(2));
    type("4");
    press(Qt::Key_Return);
    type("60");
    TabTo(form->FieldEdit(6));
    type("10");
    press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), form->ComboBox2);
    press_times(2, Qt::Key_Down);
    EXPECT_EQ(form->ComboBox2->ItemIndex(), 1);
    QString text;
    {
        ModalScript script;
        script.then(AcceptBox(&text));
        TabTo(form->Button1);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(text, "Неверный параметр!");
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
    EXPECT_EQ(Focus(), form->ComboBox3) << Focus()->objectName().toStdString();
    EXPECT_FALSE(Report());

    // The missing criterion chosen, routing left incomplete: its tab turns up with the first empty
    // field in the focus.
    press(Qt::Key_Down);
    EXPECT_EQ(form->ComboBox3->ItemIndex(), 0);
    {
        ModalScript script;
        script.then(AcceptBox(&text));
        TabTo(form->Button1);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    EXPECT_EQ(Focus(), form->FieldEdit(10));
}

TEST_F(Keyboard, AFieldThatRefusesToBeLeftKeepsItsTextSelected) {
    DecisionMode();
    TabTo(form->FieldEdit(2));
    type("11");
    press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), form->FieldEdit(2));
    EXPECT_EQ(form->FieldEdit(2)->selectedText(), "11");
    type("9");
    EXPECT_EQ(form->FieldEdit(2)->text(), "9");
}

TEST_F(Keyboard, CtrlTabTurnsTheShownTabsThroughThePageChangeChecks) {
    ModalScript answers;
    answers.then([](QWidget*) { press(Qt::Key_Return); }).then([](QWidget* modal) {
        auto* tasks = qobject_cast<TForm3*>(modal);
        ASSERT_NE(tasks, nullptr);
        // Placement left out: Space on its box, then Enter for OK.
        TabTo(tasks->CheckBox3);
        press(Qt::Key_Space);
        press(Qt::Key_Return);
    });
    MenuCommand(2, 0);
    ASSERT_FALSE(form->PageControl1->PageVisible(form->TabSheet3));
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
    TabTo(form->FieldEdit(3));
    type("77");
    // The next shown tab, the equal fields copied as by a click; round the row both ways.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    EXPECT_EQ(form->FieldEdit(9)->text(), "77");
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);

    // A field out of range keeps its tab and takes the focus with its text selected.
    TabTo(form->FieldEdit(2));
    type("11");
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
    EXPECT_EQ(Focus(), form->FieldEdit(2));
    EXPECT_EQ(form->FieldEdit(2)->selectedText(), "11");
    type("5");
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
}

TEST_F(Keyboard, AComboChangesOnlyByTheKeysOfAClosedList) {
    DecisionMode();
    TabTo(form->ComboBox3);
    press(Qt::Key_Down);
    EXPECT_EQ(form->ComboBox3->ItemIndex(), 0);
    // Chords and keys that a closed list does not answer change nothing.
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_PageDown, Qt::KeyboardModifiers(Qt::ControlModifier)},
          {Qt::Key_PageUp, Qt::ControlModifier},
          {Qt::Key_PageDown, Qt::NoModifier},
          {Qt::Key_Down, Qt::ControlModifier},
          {Qt::Key_End, Qt::ControlModifier}}) {
        press(key, modifiers);
        EXPECT_EQ(form->ComboBox3->ItemIndex(), 0) << key;
        EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1) << key;
    }
    type("m");
    EXPECT_EQ(form->ComboBox3->ItemIndex(), 0);
    press(Qt::Key_Right);
    EXPECT_EQ(form->ComboBox3->ItemIndex(), 1);
    press(Qt::Key_End);
    EXPECT_EQ(form->ComboBox3->ItemIndex(), 2);
    press(Qt::Key_Left);
    EXPECT_EQ(form->ComboBox3->ItemIndex(), 1);
    press(Qt::Key_Home);
    EXPECT_EQ(form->ComboBox3->ItemIndex(), 0);
    // Ctrl+Tab turns the page and leaves the item.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet3);
    EXPECT_EQ(form->ComboBox3->ItemIndex(), 0);
}

// From the parameter file opened by the menu to the report, typed and chosen by keys, and "Выход".
TEST_F(Keyboard, WholeRoadFromAParameterFileToTheReportAndExit) {
    ASSERT_TRUE(WriteParamFile(program_ / "road.par", testing::Centres()).ok());
    ASSERT_FALSE(form->Tables.filled);
    {
        ModalScript script;
        script.then(PressClosing([](QWidget* modal) {
            ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
            type("road.par");
            press(Qt::Key_Return);
        }));
        // "Принятие решения", its third line "Открыть параметры...".
        MenuCommand(2, 1);
    }
    ASSERT_TRUE(form->Tables.filled);
    DecisionMode();

    TabTo(form->FieldEdit(1));
    type("40");
    press(Qt::Key_Tab);
    type("4");
    press(Qt::Key_Tab);
    type("60");
    TabTo(form->FieldEdit(6));
    type("10");
    press(Qt::Key_Tab);
    press_times(2, Qt::Key_Down);  // "средняя"
    press(Qt::Key_Tab);
    press(Qt::Key_Down);  // the first partitioning criterion
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(form->PageControl1->ActivePage(), form->TabSheet3);
    TabTo(form->ComboBox7);
    press_times(3, Qt::Key_Down);
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    TabTo(form->FieldEdit(10));
    type("5");
    TabTo(form->FieldEdit(14));
    type("0.55");
    EXPECT_EQ(form->FieldEdit(14)->text(), "0,55");
    TabTo(form->ComboBox5);
    press_times(2, Qt::Key_Down);

    QString title;
    {
        ModalScript script;
        script.then(PressClosing([&](QWidget* modal) {
            auto* viewer = qobject_cast<TForm2*>(modal);
            ASSERT_NE(viewer, nullptr);
            title = viewer->windowTitle();
            TabTo(viewer->Button1);
            press(Qt::Key_Return);
        }));
        TabTo(form->Button1);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(title, "Решение:");
    EXPECT_EQ(Report(), common::to_cp1251(testing::MainRoadReport()));

    // "Файл", "Выход".
    MenuCommand(0, 0);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace algselect
