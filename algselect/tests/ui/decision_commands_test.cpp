// The decision command and "Запуск" in the window: a result file imported from the forecasting
// program's run folder, the decision on parameters in memory, and the report on disk and on screen.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>

#include "algselect/core/param_file.h"
#include "algselect/tests/core/test_bases.h"
#include "algselect/tests/ui/main_road.h"
#include "algselect/tests/ui/run_folders.h"
#include "algselect/tests/ui/seen_windows.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/source_choice_form.h"
#include "algselect/ui/task_choice_form.h"
#include "common/testing/file_size_limit.h"
#include "common/text_file.h"

namespace algselect {
namespace {

using platform::testing::ModalScript;
using testing::Centres;
using testing::Fixture;
using testing::kPlacement;
using testing::Record;
using testing::Seen;

// Picks the item of the file dialog and presses "OK".
ModalScript::Step ChooseSource(int item, std::vector<QString>* items = nullptr) {
    return [item, items](QWidget* modal) {
        auto* dialog = qobject_cast<TForm4*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (items != nullptr) {
            for (int i = 0; i < dialog->RadioGroup1->ItemCount(); ++i) {
                items->push_back(dialog->RadioGroup1->Item(i)->text());
            }
        }
        dialog->RadioGroup1->Item(item)->setChecked(true);
        dialog->Button1->click();
    };
}

// Ticks the given tasks of the task dialog and presses "OK".
ModalScript::Step ChooseTasks(bool partitioning, bool placement, bool routing) {
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<TForm3*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->CheckBox1->setChecked(partitioning);
        dialog->CheckBox3->setChecked(placement);
        dialog->CheckBox2->setChecked(routing);
        dialog->Button1->click();
    };
}

// In the suite's run folders, with the help pop-ups off.
class Decision : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::UseRussianLocale();
        Write("NoneHelp", "");
    }
    void TearDown() override { form_.reset(); }

    void Write(const std::filesystem::path& name, const std::string& bytes) {
        folders_.Write(name, bytes);
    }
    // The windows the start shows: none with NoneHelp and good or no default parameters.
    void Start(std::vector<ModalScript::Step> windows = {}) {
        ModalScript script(std::move(windows));
        form_ = std::make_unique<TForm1>(program_);
    }
    QString Field(int index) const { return form_->FieldEdit(index)->text(); }
    void Type(int index, const char* text) { form_->FieldEdit(index)->setText(text); }
    std::optional<std::string> Report() const { return common::read_file(program_ / "znach3.txt"); }

    // The decision command with the file dialog (when it comes) and the task dialog answered.
    void Prepare(std::vector<ModalScript::Step> answers) {
        ModalScript script(std::move(answers));
        form_->N2->trigger();
    }
    // The one window a launch ends in: the decision or the error that stops it.
    void Launch() {
        ModalScript script({Record(seen_)});
        form_->Button1->click();
    }

    testing::RunFolders folders_;
    const std::filesystem::path& program_ = folders_.program();
    std::unique_ptr<TForm1> form_;
    std::vector<Seen> seen_;
};

TEST_F(Decision, MainRoadFromTheForecastingProgramsFileToTheReport) {
    folders_.WriteForecastResult(Fixture("OPTZNACH.txt"));
    folders_.WriteUncertaintyResult(Fixture("znach2.txt"));
    Start();
    form_->Tables = Centres();
    std::vector<QString> items;
    Prepare({ChooseSource(0, &items), ChooseTasks(true, true, true)});

    EXPECT_EQ(items, (std::vector<QString>{"Считать файл модуля определенности (znach1.txt)",
                                           "Считать файл модуля неопределенности (znach2.txt)",
                                           "Не считывать никакой"}));
    EXPECT_FALSE(form_->PageControl1->isHidden());
    EXPECT_FALSE(form_->Panel4->isHidden());
    EXPECT_TRUE(form_->Panel5->isHidden());
    EXPECT_TRUE(form_->Panel1->isHidden());
    EXPECT_EQ(form_->PageControl1->ActivePage(), form_->TabSheet1);
    // The best solution: B 12 (clamped to 10), C 9, t 1.25, n 2.50, Q 3, tx 20 and ty 30, mean
    // lengths .33 and .50 (clamped to 1), nx 10 and ny 12; mirrored onto the other tabs.
    const std::map<int, QString> imported{
        {0, "120"},  {7, "120"},  {15, "120"}, {5, "10"}, {21, "9"}, {13, "1,25"}, {4, "2,5"},
        {11, "2,5"}, {17, "2,5"}, {8, "4"},    {16, "4"}, {18, "3"}, {12, "1"}};
    for (int i = 0; i < kFieldCount; ++i) {
        const auto it = imported.find(i);
        EXPECT_EQ(Field(i), it == imported.end() ? QString() : it->second) << "field " << i;
    }

    Type(1, "40");
    Type(2, "4");
    Type(3, "60");
    Type(6, "10");
    form_->ComboBox2->SetItemIndex(1);
    form_->ComboBox3->SetItemIndex(0);
    Type(10, "5");
    Type(14, "0,55");
    form_->ComboBox5->SetItemIndex(1);
    form_->ComboBox7->SetItemIndex(2);
    Launch();

    EXPECT_EQ(Report(), common::to_cp1251(testing::MainRoadReport()));
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].title, "Решение:");
    EXPECT_TRUE(seen_[0].text.contains("\"Матричные алгоритмы размещения\"\r\r\n"));
    EXPECT_EQ(form_->WorkVectors[1].data, kPlacement.data);
}

TEST_F(Decision, TheShippedParametersDecideEveryTask) {
    const auto shipped =
        common::read_file(std::filesystem::path(__FILE__).parent_path() / "../../data/default.par");
    ASSERT_TRUE(shipped);
    Write("default.par", *shipped);
    folders_.WriteForecastResult(Fixture("OPTZNACH.txt"));
    Start();
    ASSERT_TRUE(form_->Tables.filled);
    Prepare({ChooseSource(0), ChooseTasks(true, true, true)});
    for (auto [index, text] :
         {std::pair{1, "40"}, {2, "4"}, {3, "60"}, {6, "10"}, {10, "5"}, {14, "0,55"}}) {
        Type(index, text);
    }
    form_->ComboBox2->SetItemIndex(0);
    form_->ComboBox3->SetItemIndex(0);
    form_->ComboBox5->SetItemIndex(0);
    form_->ComboBox7->SetItemIndex(0);
    Launch();
    const auto report = Report();
    ASSERT_TRUE(report);
    const std::string text = common::to_utf8(*report);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].title, "Решение:");
    for (const char* group : {"компоновки: \"", "размещения: \"", "трассировки: \""}) {
        EXPECT_NE(text.find(std::string("оптимальный алгоритм ") + group), std::string::npos)
            << group;
    }
}

TEST_F(Decision, ThePresetChoiceImportsNothing) {
    folders_.WriteForecastResult(Fixture("OPTZNACH.txt"));
    folders_.WriteUncertaintyResult(Fixture("znach2.txt"));
    Start();
    form_->FieldEdit(3)->setText("77");
    form_->ComboBox3->SetItemIndex(2);
    form_->ComboBox1->SetItemIndex(3);
    Prepare({[](QWidget* modal) { qobject_cast<TForm4*>(modal)->Button1->click(); },
             ChooseTasks(false, false, true)});
    for (int i = 0; i < kFieldCount; ++i) {
        EXPECT_EQ(Field(i), "") << "field " << i;
    }
    EXPECT_EQ(form_->ComboBox3->ItemIndex(), -1);
    // The algorithm combos are not the designer's entries and keep their item.
    EXPECT_EQ(form_->ComboBox1->ItemIndex(), 3);
    EXPECT_FALSE(form_->PageControl1->PageVisible(form_->TabSheet1));
    EXPECT_FALSE(form_->PageControl1->PageVisible(form_->TabSheet3));
    EXPECT_EQ(form_->PageControl1->ActivePage(), form_->TabSheet2);
    EXPECT_EQ(form_->PreviousTab, form_->TabSheet2);
}

TEST_F(Decision, OnlyTheUncertaintyReportPresent) {
    folders_.WriteUncertaintyResult(Fixture("znach2.txt"));
    std::filesystem::remove(program_ / "NoneHelp");
    Write("Help2.txt", common::to_cp1251("Выбор алгоритмов"));
    Start({Record(seen_)});  // shows the missing Help1.txt's warning
    seen_.clear();
    std::vector<QString> items;
    Prepare({Record(seen_), ChooseSource(0, &items), ChooseTasks(false, true, false)});
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].title, "Помощь:");
    EXPECT_EQ(seen_[0].text, "Выбор алгоритмов");
    EXPECT_EQ(items, (std::vector<QString>{"Считать файл модуля неопределенности (znach2.txt)",
                                           "Не считывать никакой"}));
    // Tx 24 × Ty 30 × 0.005 and C on the placement tab; the element count and the net size,
    // which the file gives for the hidden partitioning tab, reach their placement fields too.
    EXPECT_EQ(Field(18), "3,6");
    EXPECT_EQ(Field(21), "9");
    EXPECT_EQ(Field(15), "120");
    EXPECT_EQ(Field(17), "2,29");
    EXPECT_EQ(form_->PageControl1->ActivePage(), form_->TabSheet3);
}

TEST_F(Decision, AValueThatDoesNotReadIsReportedAndTheRestOfTheCommandRuns) {
    std::string text = Fixture("znach2.txt");
    const std::string from = common::to_cp1251("Lsrx: 0,857");
    text.replace(text.find(from), from.size(), common::to_cp1251("Lsrx: 1,5E-"));
    folders_.WriteUncertaintyResult(text);
    Start();
    Prepare({ChooseSource(0), ChooseTasks(true, true, true), Record(seen_)});
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].title, "Error");
    EXPECT_EQ(seen_[0].text, "Ошибка при чтении файла!\nЧтение не выполнено!");
    // Read before the bad value, clamped and mirrored; the values formed at the end are not.
    EXPECT_EQ(Field(5), "10");
    EXPECT_EQ(Field(11), "2,29");
    EXPECT_EQ(Field(18), "");
    EXPECT_EQ(Field(0), "");
}

TEST_F(Decision, NoTaskTickedReturnsToTheInitialLook) {
    Start();
    // Neither result file exists, so the file dialog is skipped and the task dialog takes the
    // first answer.
    Prepare({ChooseTasks(false, false, false)});
    EXPECT_TRUE(form_->PageControl1->isHidden());
    for (QWidget* panel :
         {form_->Panel1, form_->Panel2, form_->Panel3, form_->Panel4, form_->Panel5}) {
        EXPECT_TRUE(panel->isHidden());
    }
}

TEST_F(Decision, LaunchWithoutClassParametersDecidesNothing) {
    Start();
    // A missing default.par leaves the command enabled, whereas a malformed one disables it.
    ASSERT_TRUE(form_->N2->isEnabled());
    ASSERT_FALSE(form_->Tables.filled);
    Prepare({ChooseTasks(false, false, true)});
    // The routing fields are still empty, yet the single box is about the class parameters: they
    // are checked before the entries.
    Launch();
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].title, "Error");
    EXPECT_TRUE(seen_[0].text.startsWith("Параметры классов алгоритмов не заданы!"));
    EXPECT_FALSE(Report());
}

// The routing tab filled in by hand.
void FillRouting(TForm1& form) {
    // In field order, 7 to 14, so text k goes to field 7 + k. Changing the order would give
    // valid-looking values to wrong fields.
    const char* texts[] = {"150", "4", "60", "5", "3", "20", "1,25", "0,55"};
    for (int k = 0; k < 8; ++k) {
        form.FieldEdit(7 + k)->setText(texts[k]);
    }
    form.ComboBox5->SetItemIndex(0);
}

TEST_F(Decision, AReportThatCannotBeWrittenIsToldAndTheOldOneIsNotShown) {
    Write("znach3.txt", "old report");
    Start();
    form_->Tables = Centres();
    Prepare({ChooseTasks(false, false, true)});
    FillRouting(*form_);
    {
        common::testing::FileSizeLimit limit(4);
        Launch();
    }
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].title, "Error");
    // The fixed first line, then which file and why.
    EXPECT_EQ(seen_[0].text.toStdString(),
              "Ошибка при записи файла\nНе удалось записать файл «" +
                  (program_ / "znach3.txt").string() +
                  "».\nПричина: файл больше, чем система позволяет записать.\nПрежний файл "
                  "оставлен без изменений.");
    EXPECT_EQ(Report(), "old report");
}

TEST_F(Decision, ABadEntryStopsTheRunOnItsTab) {
    Start();
    form_->Tables = Centres();
    Prepare({ChooseTasks(true, false, true)});
    FillRouting(*form_);
    // Now both ticked tabs hold a bad entry, so the test also shows which one is met first.
    form_->FieldEdit(12)->setText("");
    Launch();
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].text, "Неверный параметр!");
    // Partitioning is built first, and its first field is empty.
    EXPECT_EQ(form_->PageControl1->ActivePage(), form_->TabSheet1);
    EXPECT_EQ(form_->focusWidget(), form_->FieldEdit(0));
    EXPECT_FALSE(Report());
}

// The designer's road through the shown window: "Запуск" turns to the routing tab for its empty
// field, the designer completes it and changes the shared count of nets there, and turns back by
// the tab. The program's own turn is a change of page like any other, so the nets come from the
// routing tab and what was just typed stays.
TEST_F(Decision, ValuesTypedAfterARefusedLaunchSurviveTheNextTurnOfThePage) {
    Start();
    form_->Tables = Centres();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    Prepare({ChooseTasks(true, false, true)});
    ASSERT_EQ(form_->PageControl1->ActivePage(), form_->TabSheet1);

    const auto type = [&](int index, const char* text) {
        platform::Edit* edit = form_->FieldEdit(index);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        while (!edit->text().isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        QTest::keyClicks(edit, text);
    };
    const auto click_tab = [&](QWidget* tab) {
        QTabBar* bar = form_->PageControl1->TabBar();
        const auto& pages = form_->PageControl1->Pages();
        const auto at = std::find(pages.begin(), pages.end(), tab) - pages.begin();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(static_cast<int>(at)).center());
    };

    const char* partitioning[] = {"120", "40", "4", "60", "2.5", "10", "10"};
    for (int k = 0; k < 7; ++k) {
        type(k, partitioning[k]);
    }
    form_->ComboBox2->SetItemIndex(1);
    form_->ComboBox3->SetItemIndex(0);
    click_tab(form_->TabSheet2);
    ASSERT_EQ(form_->PageControl1->ActivePage(), form_->TabSheet2);
    EXPECT_EQ(Field(9), "60");
    for (auto [index, text] : {std::pair{8, "4"}, {10, "5"}, {12, "1"}, {13, "1.25"}}) {
        type(index, text);
    }
    form_->ComboBox5->SetItemIndex(1);
    click_tab(form_->TabSheet1);
    ASSERT_EQ(form_->PageControl1->ActivePage(), form_->TabSheet1);

    {
        ModalScript script({Record(seen_)});
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].text, "Неверный параметр!");
    ASSERT_EQ(form_->PageControl1->ActivePage(), form_->TabSheet2);
    EXPECT_EQ(form_->PreviousTab, form_->TabSheet2);

    type(14, "0.55");
    type(9, "80");
    click_tab(form_->TabSheet1);
    ASSERT_EQ(form_->PageControl1->ActivePage(), form_->TabSheet1);
    EXPECT_EQ(Field(9), "80");
    EXPECT_EQ(Field(3), "80");
    EXPECT_EQ(Field(14), "0,55");

    seen_.clear();
    {
        ModalScript script({Record(seen_)});
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].title, "Решение:");
    EXPECT_EQ(form_->WorkVectors[static_cast<std::size_t>(TaskGroup::Partitioning)].data[3], 80);
    EXPECT_EQ(form_->WorkVectors[static_cast<std::size_t>(TaskGroup::Routing)].data[2], 80);
}

TEST_F(Decision, ParametersReadLaterEnableTheCommandAfterAMalformedDefaultFile) {
    Write("default.par", common::to_cp1251("База параметров САПР ZOK версия 1.\r\n"));
    Start({Record(seen_)});
    ASSERT_EQ(seen_.size(), 1u);
    ASSERT_FALSE(form_->N2->isEnabled());
    ASSERT_TRUE(WriteParamFile(program_ / "good.par", Centres()).ok());
    const QString good = QString::fromStdString((program_ / "good.par").string());
    {
        ModalScript script({[good](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // The line too: a folder listing that arrives later would put back the preset name.
            dialog->selectFile(good);
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(good);
            static_cast<QDialog*>(dialog)->accept();
        }});
        form_->Work_OpenParam->trigger();
    }
    EXPECT_TRUE(form_->Tables.filled);
    EXPECT_TRUE(form_->N2->isEnabled());
}

}  // namespace
}  // namespace algselect
