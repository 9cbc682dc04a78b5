// The designer's whole road through the program's menus and dialogs, up to "OPTZNACH.txt" in the
// run folder, compared byte for byte with the file derived by hand.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <charconv>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/cp1251.h"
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
    // "Ввод данных" for a printed board: the base values with `typed` retyped, the confirmation
    // looked at by `confirmation`, which presses its OK.
    void enter_board(const std::vector<std::pair<int, QString>>& typed,
                     const ModalScript::Step& confirmation, std::vector<SeenMessage>& seen) {
        ModalScript script;
        script
            .then([](QWidget* modal) {
                click(modal, kKindBoard);
                click(modal, 1);
            })
            .then([&typed](QWidget* modal) {
                for (const auto& [id, text] : typed) {
                    retype(control<QLineEdit>(modal, id), text);
                }
                click(modal, 1);
            })
            .then(confirmation)
            .then(note_message(seen));
        menu(2, 0);
    }
    // Seven further values of nx from `first` on, nx varied: the detailed graphs and their hint.
    void vary_nx(int first, std::vector<SeenMessage>& seen) {
        ModalScript script;
        script
            .then([first](QWidget* modal) {
                const auto& nx_edits = kVariationEditIds[3];
                for (std::size_t k = 0; k < nx_edits.size(); ++k) {
                    retype(control<QLineEdit>(modal, nx_edits[k]),
                           QString::number(first + static_cast<int>(k)));
                }
                click(modal, 1);
            })
            .then([](QWidget* modal) {
                click(modal, kVariedFirstRadioId + 3);
                click(modal, 1);
            })
            .then(note_message(seen));
        menu(3, 0);
    }
    // A result viewer of the "Результаты" menu: its first page looked at by `look`, "Сохранить"
    // ticked, OK, and the message of the written file.
    void save_from_viewer(int item, const std::function<void(QWidget*)>& look,
                          std::vector<SeenMessage>& seen) {
        ModalScript script;
        script
            .then([&look](QWidget* modal) {
                look(modal);
                click(modal, 1164);
                click(modal, 1);
            })
            .then(note_message(seen));
        menu(7, item);
    }
    // Values 2 and 3 of the varied input join the list.
    void add_second_and_third() {
        ModalScript script;
        script.then([](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle().toStdString(), "Добавить решения");
            click(modal, 1120);
            click(modal, 1121);
            click(modal, 1);
        });
        menu(5, 0);
    }
};

TEST_F(WholeRoadTest, FromTheSettingsToTheAcceptableSolutionsFile) {
    std::vector<SeenMessage> seen;
    enter_board({}, press(1), seen);  // the base values as they start
    vary_nx(2, seen);                 // nx = 2 .. 8
    {
        ModalScript script;
        script.then(note_message(seen));  // the general graphs and their hint
        menu(4, 2);
    }
    add_second_and_third();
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
    save_from_viewer(
        2,
        [](QWidget* modal) {
            EXPECT_EQ(label_text(modal, 1162), "Базовое решение (первое из  2)");
        },
        seen);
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

// The values after a label in a result file, as the algorithm-selection program's import takes
// them: each line that starts with the label, the rest read as a number.
std::vector<std::string> texts_after(const std::string& cp1251, const std::string& label) {
    std::vector<std::string> texts;
    for (const std::string& line : common::split_lines(common::to_utf8(cp1251))) {
        if (line.starts_with(label)) {
            texts.push_back(line.substr(label.size()));
        }
    }
    return texts;
}

// Locale-free, as the import reads: the program runs under the designer's locale.
double read_back(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// A printed board of 40 x 40 elements with B = 50, and the variants nx = 41 and 42. Their Ssum
// (1968348160, 2064813312 and 2163751936 as stored, from the model by hand) outgrow the F10.0
// field; every dialog and both files show them whole with their seven digits: 1968348000.,
// 2064813000., 2163752000. A setting with such a bound cannot be kept in its fixed columns, so
// its save is refused and no file is made.
TEST_F(WholeRoadTest, ABigModuleKeepsItsWideValuesReadable) {
    const std::string ssum_label = "Суммарная площадь зон реализации цепей = ";
    std::vector<SeenMessage> seen;
    enter_board(
        {{1000, "50"}, {1003, "40"}, {1006, "40"}},
        [](QWidget* modal) {
            EXPECT_EQ(label_text(modal, 1023), "1968348000.");
            click(modal, 1);
        },
        seen);
    vary_nx(41, seen);
    add_second_and_third();
    ASSERT_EQ(context().state.SolutionCount, 3);
    {
        ModalScript script;
        script.then(press(1))
            .then([](QWidget* modal) {
                EXPECT_EQ(edit_text(modal, 1145), "1968348000.");
                EXPECT_EQ(edit_text(modal, 1144), "2163752000.");
                click(modal, 1164);
                click(modal, 1);
            })
            .then(note_message(seen))   // the ranked count
            .then(note_message(seen));  // the refused save
        menu(6, 0);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].text,
              as_shown("Настройка не сохранена: граница интервала критерия Ssum не помещается в "
                       "поле файла settings.cad.\rПрежний файл оставлен без изменений."));
    EXPECT_FALSE(std::filesystem::exists(folder() / "settings.cad"));
    save_from_viewer(
        1, [](QWidget* modal) { EXPECT_EQ(label_text(modal, 1023), "1968348000."); }, seen);
    const std::string initial = *common::read_file(folder() / "n_znach.txt");
    EXPECT_EQ(initial.find('*'), std::string::npos);
    EXPECT_EQ(texts_after(initial, ssum_label), std::vector<std::string>{"1968348000."});
    save_from_viewer(
        2, [](QWidget* modal) { EXPECT_EQ(label_text(modal, 1023).find('*'), std::string::npos); },
        seen);
    const std::string optimal = *common::read_file(folder() / "OPTZNACH.txt");
    EXPECT_EQ(optimal.find('*'), std::string::npos);
    std::set<double> values;
    for (const std::string& text : texts_after(optimal, ssum_label)) {
        values.insert(read_back(text));
    }
    EXPECT_EQ(values, (std::set<double>{1968348000.0, 2064813000.0, 2163752000.0}));
}

}  // namespace
}  // namespace forecast::ui::ranking_tests
