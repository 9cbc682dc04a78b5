// The designer's road across programs: tarvo_cad writes "OPTZNACH.txt" in its run folder,
// TARVO3_CAD beside it imports that file, decides with its shipped parameters and writes
// "znach3.txt".

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "algselect/core/field_table.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/source_choice_form.h"
#include "algselect/ui/task_choice_form.h"
#include "algselect/ui/text_viewer_form.h"
#include "common/cp1251.h"
#include "common/text_file.h"
#include "forecast/ui/app_context.h"
#include "forecast/ui/input_dialogs.h"
#include "forecast/ui/routines.h"
#include "platform/app/application.h"
#include "platform/app/user_locale.h"
#include "platform/frame/frame.h"
#include "platform/testing/modal_driver.h"
#include "platform/testing/qt_application.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::click;
using platform::testing::control;
using platform::testing::retype;

// Presses OK on whatever message box comes next.
platform::testing::ModalScript::Step dismiss() {
    return [](QWidget* modal) { platform::testing::accept_message(modal); };
}

// The id is captured by value because the step runs only when a dialog opens, long after this call
// has returned.
platform::testing::ModalScript::Step press(int id) {
    return [id](QWidget* modal) { click(modal, id); };
}

class SuiteRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::path(dir_.path().toStdString());
        forecast_run_ = root_ / "TARVO1_CAD" / "RUN";
        select_run_ = root_ / "TARVO3_CAD" / "Run";
        fs::create_directories(forecast_run_);
        fs::create_directories(root_ / "TARVO2_CAD" / "Run");
        fs::create_directories(select_run_);
        // TARVO3_CAD's folder as scripts/run lays it out: the shipped files, help pop-ups off.
        const fs::path shipped = fs::path(__FILE__).parent_path() / "../algselect/data";
        // The shipped files are found relative to this source file, so the source tree must be
        // present when the test runs.
        for (const auto& entry : fs::directory_iterator(shipped)) {
            fs::copy_file(entry.path(), select_run_ / entry.path().filename());
        }
        // The file has no content; what counts is that it exists.
        ASSERT_TRUE(common::write_file_atomic(select_run_ / "NoneHelp", "").ok());
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the working
    // directory when QTemporaryDir removes it.
    void TearDown() override { fs::current_path(saved_); }

    // tarvo_cad from its menus: a printed board at the initial values, nx varied over 1..8,
    // the variants nx = 2 and 3 added, ranked with Lsry first and Lsrx at most 15 (which leaves
    // out nx = 3), the two admitted solutions saved to "OPTZNACH.txt".
    void WriteOptimalSolutions() {
        fs::current_path(forecast_run_);
        platform::Frame frame("tarvo_cad");
        forecast::ui::AppContext context(frame);
        ASSERT_TRUE(forecast::ui::INITIALSETTINGS());
        frame.start(true, {});
        // Each block's script fails the test, when it ends, on a step its menu item left unrun.
        auto menu = [&frame](int m, int item) { ASSERT_TRUE(frame.run_menu_routine(m, item)); };
        {
            platform::testing::ModalScript script;
            script
                .then([](QWidget* modal) {
                    click(modal, forecast::ui::kKindBoard);
                    click(modal, 1);
                })
                .then(press(1))
                .then(press(1))
                .then(dismiss());
            menu(2, 0);
        }
        {
            platform::testing::ModalScript script;
            script
                .then([](QWidget* modal) {
                    const auto& nx_edits = forecast::ui::kVariationEditIds[3];
                    for (std::size_t k = 0; k < nx_edits.size(); ++k) {
                        retype(control<QLineEdit>(modal, nx_edits[k]), QString::number(k + 2));
                    }
                    click(modal, 1);
                })
                .then([](QWidget* modal) {
                    click(modal, forecast::ui::kVariedFirstRadioId + 3);
                    click(modal, 1);
                })
                .then(dismiss());
            menu(3, 0);
        }
        {
            platform::testing::ModalScript script;
            script.then([](QWidget* modal) {
                click(modal, 1120);
                click(modal, 1121);
                click(modal, 1);
            });
            menu(5, 0);
        }
        {
            platform::testing::ModalScript script;
            script.then(press(1))
                .then([](QWidget* modal) {
                    retype(control<QLineEdit>(modal, 1128), "2");   // Lsrx second
                    retype(control<QLineEdit>(modal, 1131), "1");   // Lsry first
                    retype(control<QLineEdit>(modal, 1130), "15");  // Lsrx at most 15
                    click(modal, 1);
                })
                .then(dismiss());
            menu(6, 0);
        }
        {
            platform::testing::ModalScript script;
            script
                .then([](QWidget* modal) {
                    click(modal, 1164);
                    click(modal, 1);
                })
                .then(dismiss());
            menu(7, 2);
        }
    }

    void DecideTheAlgorithms(QChar sep);

    QTemporaryDir dir_;
    fs::path root_, forecast_run_, select_run_;
    fs::path saved_ = fs::current_path();
};

// TARVO3_CAD imports "OPTZNACH.txt" into fields that carry the user's separator `sep`, decides
// with its shipped parameters and writes "znach3.txt" with points.
void SuiteRoad::DecideTheAlgorithms(QChar sep) {
    algselect::TForm1 form(select_run_);
    ASSERT_TRUE(form.Tables.filled) << "the shipped default.par was not read";
    {
        std::vector<QString> items;
        platform::testing::ModalScript script(
            {[&items](QWidget* modal) {
                 auto* dialog = qobject_cast<algselect::TForm4*>(modal);
                 ASSERT_NE(dialog, nullptr);
                 for (int i = 0; i < dialog->RadioGroup1->ItemCount(); ++i) {
                     items.push_back(dialog->RadioGroup1->Item(i)->text());
                 }
                 dialog->RadioGroup1->Item(0)->setChecked(true);
                 dialog->Button1->click();
             },
             [](QWidget* modal) {
                 auto* dialog = qobject_cast<algselect::TForm3*>(modal);
                 ASSERT_NE(dialog, nullptr);
                 dialog->Button1->click();  // all three tasks, as the dialog opens
             }});
        form.N2->trigger();
        EXPECT_EQ(items, (std::vector<QString>{"Считать файл модуля определенности (znach1.txt)",
                                               "Не считывать никакой"}));
    }
    // The best solution, the 2 x 1 board: nx·ny 2, Q 3 + 1 layers, tx·ty·0.005 = 2.25,
    // Lsrx + Lsry = 14.70 + 10.21; C 7, t 1.25, n 2.30, and B 2 raised to its field's 5.
    // The last block, the 1 x 1 base board, would give 1, 3 and 24.82.
    const std::map<int, QString> imported{
        {0, "2"},  {7, "2"},     {15, "2"},  {8, "4"},    {16, "4"},   {18, "2,25"}, {12, "24,91"},
        {21, "7"}, {13, "1,25"}, {4, "2,3"}, {11, "2,3"}, {17, "2,3"}, {5, "5"}};
    for (const auto& [index, text] : imported) {
        EXPECT_EQ(form.FieldEdit(index)->text(), QString(text).replace(',', sep))
            << "field " << index;
    }

    // The designer completes what the file does not give, at each field's lowest value.
    for (int i = 0; i < algselect::kFieldCount; ++i) {
        QLineEdit* edit = form.FieldEdit(i);
        if (edit->text().isEmpty()) {
            edit->setText(QString::number(algselect::FieldMin[static_cast<std::size_t>(i)])
                              .replace('.', sep));
        }
    }
    for (auto* combo : {form.ComboBox2, form.ComboBox3, form.ComboBox5, form.ComboBox7}) {
        combo->SetItemIndex(0);
    }
    QString caption;
    {
        platform::testing::ModalScript script({[&caption](QWidget* modal) {
            caption = modal->windowTitle();
            modal->close();
        }});
        form.Button1->click();
    }
    EXPECT_EQ(caption, "Решение:");

    const auto report = common::read_file(select_run_ / "znach3.txt");
    ASSERT_TRUE(report);
    const std::string text = common::to_utf8(*report);
    for (const char* line :
         {"Число элементов в схеме: 2\r\n", "Число ячеек: 2\r\n", "Число слоев: 4\r\n",
          "Средняя длина связи (мм): 24.91\r\n", "Допустимые размеры эл-та схемы (см): 2.25\r\n",
          "Среднее число активных выводов элемента: 7\r\n",
          "Минимальное расстояние между соседними проводниками: 1.25\r\n",
          "оптимальный алгоритм компоновки: \"", "оптимальный алгоритм размещения: \"",
          "оптимальный алгоритм трассировки: \""}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(SuiteRoad, TheRankedSolutionsDecideTheAlgorithms) {
    WriteOptimalSolutions();
    ASSERT_TRUE(fs::exists(forecast_run_ / "OPTZNACH.txt"));
    algselect::testing::UseRussianLocale();
    DecideTheAlgorithms(',');
}

// The programs make Qt's own locale Russian for its dialogs; the numbers they read and write keep
// the system's rules: tarvo_cad's file keeps its bytes, TARVO3_CAD's fields the system's separator.
TEST_F(SuiteRoad, QtsRussianLocaleMovesNoNumberOfThePrograms) {
    QLocale::setDefault(QLocale::system());
    platform::SetUserLocale(QLocale::system());
    WriteOptimalSolutions();
    const auto before = common::read_file(forecast_run_ / "OPTZNACH.txt");
    ASSERT_TRUE(before);
    fs::remove_all(forecast_run_);
    fs::create_directories(forecast_run_);

    platform::SetUpProgram();
    ASSERT_EQ(QLocale().language(), QLocale::Russian);
    WriteOptimalSolutions();
    EXPECT_EQ(common::read_file(forecast_run_ / "OPTZNACH.txt"), before);
    DecideTheAlgorithms(QLocale::system().decimalPoint() == "," ? ',' : '.');
}

}  // namespace
