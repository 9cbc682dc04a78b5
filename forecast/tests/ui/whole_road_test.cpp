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

// A printed board, one-side pins, placement by minimal length, at the initial values; the
// variants nx = 2 and nx = 3. Ranked with Lsry first and Lsrx at most 15, the 2 x 1 board comes
// first, then the base; the 3 x 1 board (Lsrx 18) is left out.
const std::vector<std::string> kTwoByOneBoardValues = {
    "Коэффициент связности элементов = 2",
    "Шаг размещения элементов по оси X = 18",
    "Шаг размещения элементов по оси Y = 25",
    "Количество элементов по оси X = 2",
    "Количество элементов по оси Y = 1",
    "Среднее количество активных выводов элемента = 7",
    "Количество соединений, блокируемых внешним выводом элемента по оси X = 1",
    "Количество соединений, блокируемых внешним выводом элемента по оси Y = 1",
    "Количество каналов трассировки, блокируемых шинами ЗЕМЛЯ = 3",
    "Количество каналов трассировки, блокируемых шинами ПИТАНИЕ = 3",
    "Шаг сетки трассировки сигнальных соединений = 1.25",
    "Средний размер цепи активных выводов элементов = 2.30",
    "Средняя длина межэлементных связей по оси X = 14.70",
    "Средняя длина межэлементных связей по оси Y = 10.21",
    "Количество внешних выводов модуля = 12",
    "Суммарная длина межэлементных связей = 622.58",
    "Суммарная длина полупериметров зон реализации цепей = 845.",
    "Суммарная площадь зон реализации цепей = 15261.",
    "Габаритные размеры коммутационного поля по оси X = 127.76",
    "Габаритные размеры коммутационного поля по оси Y = 67.50",
    "Количество межслойных переходов, образующихся при трассировке сигнальных соединений = 3",
    "Вероятность успешной трассировки = 1.00",
};

std::vector<std::string> expected_lines() {
    // Qualified: the dialog ids of the settings carry the same names as the file's module lines.
    namespace lines = result_file_lines;
    std::vector<std::string> expected =
        lines::optimal_head(lines::kKindBoard, lines::kPinsOneSide, lines::kPlacementMinimal);
    const std::string& start = lines::kHeaderStart;
    lines::append(expected, lines::optimal_block(start + "Базовое решение ", kTwoByOneBoardValues));
    lines::append(expected, lines::optimal_block(start + "Решение" + std::string(11, ' ') + "2",
                                                 lines::optimal_initial_values(true)));
    return expected;
}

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
