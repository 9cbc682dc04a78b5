// The forecasting program by keyboard alone: a refused value puts the designer back on its field
// with the text selected, and the whole road from the input to "OPTZNACH.txt" runs with the menus
// opened by F10 and every dialog answered by keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "forecast/tests/ui/run_folder_fixture.h"
#include "forecast/tests/ui/whole_road_file.h"
#include "forecast/ui/input_dialogs.h"
#include "forecast/ui/ranking_dialogs.h"
#include "forecast/ui/routines.h"
#include "platform/app/focus_marks.h"
#include "platform/app/menu_keys.h"
#include "platform/testing/focus_check.h"
#include "platform/testing/keyboard.h"

namespace forecast::ui::ranking_tests {
namespace {

using platform::testing::focus_widget;
using platform::testing::press_times;
using platform::testing::tab_to;
using platform::testing::type;
namespace keys = platform::testing;

// A key step in a dialog: `keys` act on the modal window.
ModalScript::Step by_keys(std::function<void(QWidget*)> keys) {
    return keys;
}

// Enter on a message box, noting it.
ModalScript::Step enter_on_message(std::vector<SeenMessage>& seen) {
    return [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "not a message box: " << modal->windowTitle().toStdString();
        seen.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
        keys::press(Qt::Key_Return);
    };
}

// Tab to the dialog's control `id` and type `text` over its selected text.
void retype_by_keys(QWidget* dialog, int id, const char* text) {
    tab_to(control<QWidget>(dialog, id));
    type(text);
}

// The seven further values of nx typed as 2 .. 8.
void nx_further_values_by_keys(QWidget* dialog) {
    for (std::size_t k = 0; k < kVariationEditIds[3].size(); ++k) {
        const std::string value = std::to_string(k + 2);
        retype_by_keys(dialog, kVariationEditIds[3][k], value.c_str());
    }
}

class Keyboard : public RunFolderTest {
  protected:
    void SetUp() override {
        RunFolderTest::SetUp();
        platform::UseF10ForMenuBar();
        ASSERT_TRUE(INITIALSETTINGS());
        keys::switch_to(context().frame.window());
    }
    // A menu command by F10 and the arrows; the routine runs once the menu has closed, its
    // dialogs answered by the script.
    void menu(int menu, int item = -1) {
        keys::menu_command(menu, item);
        QTest::qWait(20);
        ASSERT_FALSE(context().frame.routine_running());
    }
};

// A dialog or message as it comes up: its focus is checked and its title noted; then the keys of
// `then`, if any, and Enter, which the focused default button or the dialog's default button takes.
ModalScript::Step focus_checked(std::vector<std::string>& titles,
                                std::function<void(QWidget*)> then = {}) {
    return [&titles, then](QWidget* modal) {
        EXPECT_TRUE(keys::focus_shown(modal));
        titles.push_back(modal->windowTitle().toStdString());
        if (then) {
            then(modal);
        }
        keys::press(Qt::Key_Return);
    };
}

// Space on each of the check boxes `ids`.
void tick_by_keys(QWidget* dialog, std::initializer_list<int> ids) {
    for (int id : ids) {
        tab_to(control<QWidget>(dialog, id));
        keys::press(Qt::Key_Space);
    }
}

// Every window of the road shows its focus as it comes up by the keyboard, and its default "OK"
// looks otherwise once Tab has brought the focus to it.
TEST_F(Keyboard, EveryWindowOfTheRoadShowsItsFocus) {
    platform::ShowFocusAlways();
    std::vector<std::string> titles;
    const auto checked = [&titles](std::function<void(QWidget*)> then = {}) {
        return focus_checked(titles, std::move(then));
    };
    // A menu command that brings up one window.
    const auto one_window = [&](int menu_index, int item) {
        ModalScript script;
        script.then(checked());
        menu(menu_index, item);
    };
    {
        ModalScript script;
        script.then(checked()).then(checked()).then(checked()).then(checked());
        menu(1);  // "Ввод данных": settings, base values, confirmation, probability
    }
    {
        ModalScript script;
        script.then(checked(nx_further_values_by_keys))
            .then(checked([](QWidget* modal) {  // nx is the varied input
                tab_to(control<QWidget>(modal, kVariedFirstRadioId));
                press_times(3, Qt::Key_Down);
            }))
            .then(checked());
        menu(2);  // "Оценка взаимосвязи"
    }
    one_window(3, 1);  // "Графики", "Общий вид"
    {
        ModalScript script;
        script.then(checked([](QWidget* modal) { tick_by_keys(modal, {1120, 1121}); }));
        menu(4);  // "Добавить решение": values 2 and 3 of nx
    }
    ASSERT_EQ(context().state.SolutionCount, 3);
    {
        ModalScript script;
        script.then(checked([](QWidget* modal) { tick_by_keys(modal, {kViewListBox}); }))
            .then(checked())  // the list's first page; OK ends the viewer
            .then(checked([](QWidget* modal) {
                retype_by_keys(modal, 1128, "2");
                retype_by_keys(modal, 1131, "1");
                retype_by_keys(modal, 1130, "15");
            }))
            .then(checked());
        menu(5);  // "Расчет"
    }
    one_window(6, 0);  // "Результаты", "Начальные значения"
    one_window(6, 1);  // "Результаты", "Приемлемые решения"
    EXPECT_EQ(titles,
              (std::vector<std::string>{
                  "Ввод данных", "Ввод данных", "Подтверждение значений", "Ввод данных закончен",
                  "Ввод дополнительных значений", "Выбор вида графика", "Подробный вид",
                  "Общий вид", "Добавить решения", "Выбор настройки",
                  "Решения, добавленные в общий список", "Упорядочивание решений",
                  "Массив упорядочен", "Начальные значения", "Оптимальные решения"}));
}

TEST_F(Keyboard, ARefusedValueTakesTheFocusWithItsTextSelected) {
    std::vector<SeenMessage> seen;
    QString focused, selected;
    {
        ModalScript script;
        script
            .then(by_keys([](QWidget*) { keys::press(Qt::Key_Return); }))  // settings as they are
            .then(by_keys([](QWidget* modal) {
                retype_by_keys(modal, kBaseEditIds[2], "99");  // ty above 38
                keys::press(Qt::Key_Return);
            }))
            .then(enter_on_message(seen))
            .then(by_keys([&](QWidget* modal) {
                QWidget* focus = focus_widget();
                focused = focus != nullptr ? focus->objectName() : QString();
                if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
                    selected = edit->selectedText();
                }
                type("30");
                EXPECT_EQ(control<QLineEdit>(modal, kBaseEditIds[2])->text(), "30");
                keys::press(Qt::Key_Return);
            }))
            .then(by_keys([](QWidget*) { keys::press(Qt::Key_Return); }))  // confirmation
            .then(enter_on_message(seen));
        menu(1);
    }
    EXPECT_EQ(focused, QString::number(kBaseEditIds[2]));
    EXPECT_EQ(selected, "99");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caption, "Неверный ввод");
    EXPECT_EQ(context().state.ParamValues.ty[1], 30);

    // Of the further values, the refused one of nx.
    focused.clear();
    selected.clear();
    {
        ModalScript script;
        script
            .then(by_keys([](QWidget* modal) {
                retype_by_keys(modal, kVariationEditIds[3][2], "0");
                keys::press(Qt::Key_Return);
            }))
            .then(enter_on_message(seen))
            .then(by_keys([&](QWidget* modal) {
                QWidget* focus = focus_widget();
                focused = focus != nullptr ? focus->objectName() : QString();
                if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
                    selected = edit->selectedText();
                }
                type("4");
                EXPECT_EQ(control<QLineEdit>(modal, kVariationEditIds[3][2])->text(), "4");
                keys::press(Qt::Key_Return);
            }))
            .then(by_keys([](QWidget*) { keys::press(Qt::Key_Return); }))  // the varied input
            .then(enter_on_message(seen));
        menu(2);
    }
    EXPECT_EQ(focused, QString::number(kVariationEditIds[3][2]));
    EXPECT_EQ(selected, "0");
}

TEST_F(Keyboard, WholeRoadFromTheInputToTheAcceptableSolutionsFile) {
    std::vector<SeenMessage> seen;
    {
        ModalScript script;
        script
            .then(by_keys([](QWidget* modal) {  // a printed board: Down from the checked kind
                tab_to(control<QWidget>(modal, kKindMicrocircuit));
                keys::press(Qt::Key_Down);
                EXPECT_TRUE(control<QAbstractButton>(modal, kKindBoard)->isChecked());
                keys::press(Qt::Key_Return);
            }))
            .then(by_keys([](QWidget*) { keys::press(Qt::Key_Return); }))  // base values
            .then(by_keys([](QWidget*) { keys::press(Qt::Key_Return); }))  // confirmation
            .then(enter_on_message(seen));
        menu(1);  // "Ввод данных"
    }
    {
        ModalScript script;
        script
            .then(by_keys([](QWidget* modal) {  // seven further values of nx: 2 .. 8
                nx_further_values_by_keys(modal);
                keys::press(Qt::Key_Return);
            }))
            .then(by_keys([](QWidget* modal) {  // nx is the varied input
                tab_to(control<QWidget>(modal, kVariedFirstRadioId));
                press_times(3, Qt::Key_Down);
                EXPECT_TRUE(control<QAbstractButton>(modal, kVariedFirstRadioId + 3)->isChecked());
                keys::press(Qt::Key_Return);
            }))
            .then(enter_on_message(seen));
        menu(2);  // "Оценка взаимосвязи"
    }
    {
        ModalScript script;
        script.then(enter_on_message(seen));
        menu(3, 1);  // "Графики", "Общий вид"
    }
    {
        ModalScript script;
        script.then(by_keys([](QWidget* modal) {  // values 2 and 3 of nx join the list
            EXPECT_EQ(modal->windowTitle().toStdString(), "Добавить решения");
            for (int id : {1120, 1121}) {
                tab_to(control<QWidget>(modal, id));
                keys::press(Qt::Key_Space);
            }
            keys::press(Qt::Key_Return);
        }));
        menu(4);  // "Добавить решение"
    }
    ASSERT_EQ(context().state.SolutionCount, 3);
    {
        ModalScript script;
        script
            .then(by_keys([](QWidget*) { keys::press(Qt::Key_Return); }))  // no setting saved
            .then(by_keys([](QWidget* modal) {
                retype_by_keys(modal, 1128, "2");
                retype_by_keys(modal, 1131, "1");
                retype_by_keys(modal, 1130, "15");
                keys::press(Qt::Key_Return);
            }))
            .then(enter_on_message(seen));
        menu(5);  // "Расчет"
    }
    {
        ModalScript script;
        script
            .then(by_keys([](QWidget* modal) {
                tab_to(control<QWidget>(modal, kSaveBox));
                keys::press(Qt::Key_Space);
                keys::press(Qt::Key_Return);
            }))
            .then(enter_on_message(seen));
        menu(6, 1);  // "Результаты", "Приемлемые решения"
    }
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[4].text, as_shown("Оптимальные значения, выстроенные в порядке заданных "
                                     "\rприоритетов, записаны в файл     OPTZNACH.txt"));
    EXPECT_EQ(*common::read_file(folder() / "OPTZNACH.txt"),
              result_file_lines::expected_bytes(expected_lines()));
}

}  // namespace
}  // namespace forecast::ui::ranking_tests
