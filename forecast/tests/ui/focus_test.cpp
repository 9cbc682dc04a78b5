// Every window of the program shows its focus from the moment it comes up by the keyboard, and
// its default "OK" looks otherwise once Tab has brought the focus to it.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "forecast/tests/ui/run_folder_fixture.h"
#include "forecast/ui/input_dialogs.h"
#include "forecast/ui/ranking_dialogs.h"
#include "forecast/ui/routines.h"
#include "platform/app/focus_marks.h"
#include "platform/app/menu_keys.h"
#include "platform/testing/focus_check.h"
#include "platform/testing/keyboard.h"

namespace forecast::ui::ranking_tests {
namespace {

namespace keys = platform::testing;

class FocusShown : public RunFolderTest {
  protected:
    void SetUp() override {
        RunFolderTest::SetUp();
        platform::UseF10ForMenuBar();
        platform::ShowFocusAlways();
        ASSERT_TRUE(INITIALSETTINGS());
        keys::switch_to(context().frame.window());
    }
    void menu(int menu, int item = -1) {
        keys::menu_command(menu, item);
        QTest::qWait(20);
        ASSERT_FALSE(context().frame.routine_running());
    }
    // A window as it comes up: its focus is checked and its title noted, then `keys` answer it
    // (the focus is on its default button by then).
    ModalScript::Step checked(std::function<void(QWidget*)> then = {}) {
        return [this, then](QWidget* modal) {
            EXPECT_TRUE(keys::focus_shown(modal));
            titles.push_back(modal->windowTitle().toStdString());
            if (then) {
                then(modal);
            }
            keys::press(Qt::Key_Return);
        };
    }
    std::vector<std::string> titles;
};

void retype_by_keys(QWidget* dialog, int id, const char* text) {
    keys::tab_to(control<QWidget>(dialog, id));
    keys::type(text);
    keys::tab_to(keys::default_button(dialog));
}

TEST_F(FocusShown, InEveryDialogAndMessageOfTheRoad) {
    {
        ModalScript script;
        script.then(checked()).then(checked()).then(checked()).then(checked());
        menu(1);  // "Ввод данных": settings, base values, confirmation, probability
    }
    {
        ModalScript script;
        script
            .then(checked([](QWidget* modal) {  // seven further values of nx: 2 .. 8
                for (std::size_t k = 0; k < kVariationEditIds[3].size(); ++k) {
                    const std::string value = std::to_string(k + 2);
                    retype_by_keys(modal, kVariationEditIds[3][k], value.c_str());
                }
            }))
            .then(checked([](QWidget* modal) {  // nx is the varied input
                keys::tab_to(control<QWidget>(modal, kVariedFirstRadioId));
                keys::press_times(3, Qt::Key_Down);
                keys::tab_to(keys::default_button(modal));
            }))
            .then(checked());
        menu(2);  // "Оценка взаимосвязи"
    }
    {
        ModalScript script;
        script.then(checked());
        menu(3, 1);  // "Графики", "Общий вид"
    }
    {
        ModalScript script;
        script.then(checked([](QWidget* modal) {  // values 2 and 3 of nx join the list
            for (int id : {1120, 1121}) {
                keys::tab_to(control<QWidget>(modal, id));
                keys::press(Qt::Key_Space);
            }
            keys::tab_to(keys::default_button(modal));
        }));
        menu(4);  // "Добавить решение"
    }
    ASSERT_EQ(context().state.SolutionCount, 3);
    {
        ModalScript script;
        script
            .then(checked([](QWidget* modal) {  // the list is to be seen
                keys::tab_to(control<QWidget>(modal, kViewListBox));
                keys::press(Qt::Key_Space);
                keys::tab_to(keys::default_button(modal));
            }))
            .then(checked())  // its first page; OK ends the viewer
            .then(checked([](QWidget* modal) {
                retype_by_keys(modal, 1128, "2");
                retype_by_keys(modal, 1131, "1");
                retype_by_keys(modal, 1130, "15");
            }))
            .then(checked());
        menu(5);  // "Расчет"
    }
    {
        ModalScript script;
        script.then(checked());
        menu(6, 0);  // "Результаты", "Начальные значения"
    }
    {
        ModalScript script;
        script.then(checked());
        menu(6, 1);  // "Результаты", "Приемлемые решения"
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{
                  "Ввод данных", "Ввод данных", "Подтверждение значений", "Ввод данных закончен",
                  "Ввод дополнительных значений", "Выбор вида графика", "Подробный вид",
                  "Общий вид", "Добавить решения", "Выбор настройки",
                  "Решения, добавленные в общий список", "Упорядочивание решений",
                  "Массив упорядочен", "Начальные значения", "Оптимальные решения"}));
}

}  // namespace
}  // namespace forecast::ui::ranking_tests
