// The designer's whole road through the program's menus and dialogs, up to "OPTZNACH.txt" in the
// run folder, compared byte for byte with the file derived by hand.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "common/testing/file_size_limit.h"
#include "common/text_file.h"
#include "forecast/tests/core/result_file_lines.h"
#include "forecast/tests/ui/run_folder_fixture.h"
#include "forecast/tests/ui/whole_road_file.h"
#include "forecast/ui/input_dialogs.h"
#include "forecast/ui/routines.h"

namespace forecast::ui::ranking_tests {
namespace {

class WholeRoadTest : public RunFolderTest {
  protected:
    void SetUp() override {
        RunFolderTest::SetUp();
        ASSERT_TRUE(INITIALSETTINGS());
    }
    void menu(int menu, int item) {
        ASSERT_TRUE(context().frame.run_menu_routine(menu, item)) << menu << "," << item;
    }
};

TEST_F(WholeRoadTest, FromTheSettingsToTheAcceptableSolutionsFile) {
    std::vector<SeenMessage> seen;
    {
        ModalScript script;
        script
            .then([](QWidget* modal) {  // module settings: a printed board
                click(modal, kKindBoard);
                click(modal, 1);
            })
            .then(press(1))  // base values as they start
            .then(press(1))  // confirmation
            .then(note_message(seen));
        menu(2, 0);
    }
    {
        ModalScript script;
        script
            .then([](QWidget* modal) {  // seven further values of nx: 2 .. 8
                const auto& nx_edits = kVariationEditIds[3];
                for (std::size_t k = 0; k < nx_edits.size(); ++k) {
                    retype(control<QLineEdit>(modal, nx_edits[k]), QString::number(k + 2));
                }
                click(modal, 1);
            })
            .then([](QWidget* modal) {  // nx is the varied input
                click(modal, kVariedFirstRadioId + 3);
                click(modal, 1);
            })
            .then(note_message(seen));  // the hint under the detailed graphs
        menu(3, 0);
    }
    {
        ModalScript script;
        script.then(note_message(seen));  // the general graphs and their hint
        menu(4, 2);
    }
    {
        ModalScript script;
        script.then([](QWidget* modal) {  // values 2 and 3 of nx join the list
            EXPECT_EQ(modal->windowTitle().toStdString(), "Добавить решения");
            click(modal, 1120);
            click(modal, 1121);
            click(modal, 1);
        });
        menu(5, 0);
    }
    const ForecastState& s = context().state;
    ASSERT_EQ(s.SolutionCount, 3);

    {
        ModalScript script;
        script
            .then(press(1))  // setting choice: nothing saved yet
            .then([](QWidget* modal) {
                retype(control<QLineEdit>(modal, 1128), "2");
                retype(control<QLineEdit>(modal, 1131), "1");
                retype(control<QLineEdit>(modal, 1130), "15");
                click(modal, 1);
            })
            .then(note_message(seen));
        menu(6, 0);
    }
    {
        ModalScript script;
        script
            .then([](QWidget* modal) {
                EXPECT_EQ(label_text(modal, 1162), "Базовое решение (первое из  2)");
                click(modal, 1164);
                click(modal, 1);
            })
            .then(note_message(seen));
        menu(7, 2);
    }
    ASSERT_EQ(seen.size(), 5u);
    seen.erase(seen.begin() + 1, seen.begin() + 3);  // the two graph hints
    EXPECT_EQ(seen[1].text,
              as_shown("Отобрано  2 из  3 решений, удовлетворяющих заданным условиям. Просмотр "
                       "упорядоченных решений производится с помощью пункта \"Приемлемые "
                       "решения\" подменю \"Результаты\"."));
    EXPECT_EQ(seen[2].text, as_shown("Оптимальные значения, выстроенные в порядке заданных "
                                     "\rприоритетов, записаны в файл     OPTZNACH.txt"));
    const std::string expected = result_file_lines::expected_bytes(expected_lines());
    EXPECT_EQ(*common::read_file(folder() / "OPTZNACH.txt"), expected);

    // A second save that cannot be written is told, and the file stays as it was.
    seen.clear();
    {
        common::testing::FileSizeLimit limit(64);
        ModalScript script;
        script
            .then([](QWidget* modal) {
                click(modal, 1164);
                click(modal, 1);
            })
            .then(note_message(seen));
        menu(7, 2);
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              "Не удалось записать файл «OPTZNACH.txt».\nПричина: файл больше, чем система "
              "позволяет записать.\nПрежний файл оставлен без изменений.");
    EXPECT_EQ(*common::read_file(folder() / "OPTZNACH.txt"), expected);
}

}  // namespace
}  // namespace forecast::ui::ranking_tests
