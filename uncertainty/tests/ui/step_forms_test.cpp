// Refused entries and failures on the step forms: the message or error box, and what the form and
// the records keep afterwards.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "common/text_file.h"

#include "uncertainty/tests/ui/ui_test_support.h"
#include "uncertainty/ui/chart_forms.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/criteria_forms.h"
#include "uncertainty/ui/entry_forms.h"
#include "uncertainty/ui/output_forms.h"
#include "uncertainty/ui/result_form.h"

namespace uncertainty {
namespace {

using testing::SeenBox;

// A refusal of an entry is told apart from a failure by the last member: false means no critical
// icon. SeenBox compares caption, text and icon together, so a failure shown with these words
// would not match.
const SeenBox kBadParametersBox = {"Ошибка ввода данных", "Неверно введены параметры", false};

// Failures carry the program's name as caption and the critical icon, unlike a refused entry.
SeenBox ErrorBox(const char* text) {
    return {"TARVO2_CAD", text, true};
}

class StepForms : public ::testing::Test {
  protected:
    StepForms() { boxes.then_every(platform::testing::accept_message); }

    TInputxF* OpenX() {
        run.main->N2->trigger();
        program.InputF->Button1->click();
        return program.InputxF;
    }
    TInputy2F* OpenY() { return OpenStep(program, nullptr, nullptr, run.main, program.Inputy2F); }
    TMatrSelF* OpenCriteria() {
        return OpenStep(program, nullptr, nullptr, run.main, program.MatrSelF);
    }
    // A new criteria form with output k ticked and accepted: the experts' form it opens.
    TExpertF* ChooseCriterion(int k) {
        TMatrSelF* criteria = OpenCriteria();
        criteria->CheckBox(k)->setChecked(true);
        criteria->Button1->click();
        return program.ExpertF;
    }
    void EnterOneEach(float Nx) { testing::EnterOneEach(program.state, Nx); }

    testing::RunFolder folder;
    platform::testing::ModalScript boxes;
    testing::StartedProgram run;
    Program& program = run.program;
};

TEST_F(StepForms, DesignSolutionCountAndPitchesAreRangeChecked) {
    TInputxF* x = OpenX();
    for (const char* count : {"0", "7", "9"}) {
        x->MaskEdit1->SetText(count);
        x->Button1->click();
    }
    const SeenBox bad_count = {"Ошибка ввода данных", "Неверно введено число проектных решений",
                               false};
    EXPECT_EQ(testing::SeenBoxes(boxes), std::vector<SeenBox>(3, bad_count));
    EXPECT_EQ(program.state.XSet.nX, 0);
    EXPECT_FALSE(x->MaskEdit1->isReadOnly());

    // A pitch outside [18; 28] keeps the item number; the count is taken already.
    boxes.clear_seen();
    x->MaskEdit1->SetText("1");
    x->Values[2]->SetText("17");
    x->Button1->click();
    x->Values[2]->SetText("29");
    x->Button1->click();
    EXPECT_EQ(testing::SeenBoxes(boxes), std::vector<SeenBox>(2, kBadParametersBox));
    EXPECT_TRUE(x->MaskEdit1->isReadOnly());
    EXPECT_EQ(x->Label9->text(), "1");
    EXPECT_EQ(program.state.XSet.nX, 0);
    EXPECT_TRUE(x->isVisible());

    x->Values[2]->SetText("28");
    x->Button1->click();
    EXPECT_FALSE(x->isVisible());
    EXPECT_EQ(program.state.XSet.value(X_Tx, 1), 28.0f);
    ASSERT_TRUE(program.Inputy2F->isVisible());
}

TEST_F(StepForms, AnEmptyPositionEndsThePressInTheErrorBox) {
    TInputxF* x = OpenX();
    x->MaskEdit1->SetText("1");
    x->Values[0]->SetText("  ");
    EXPECT_EQ(x->Values[0]->Text(), "   ");
    x->Button1->click();
    EXPECT_EQ(testing::SeenBoxes(boxes),
              std::vector<SeenBox>{ErrorBox("'   ' is not a valid integer value.")});
    // The count was admitted before the failing field; the item is not, and nothing is stored.
    EXPECT_TRUE(x->MaskEdit1->isReadOnly());
    EXPECT_EQ(x->Label9->text(), "1");
    EXPECT_EQ(program.state.XSet.nX, 0);
    EXPECT_TRUE(x->isVisible());
}

TEST_F(StepForms, CombinationFactorsAreRangeChecked) {
    TInputy2F* y = OpenY();
    y->MaskEdit1->SetText("8");
    y->Button2->click();
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "Ошибка ввода данных");
    EXPECT_FALSE(y->MaskEdit1->isReadOnly());

    // n typed 2,29 lies below its bound although the label shows 2,3 as the lowest value.
    boxes.clear_seen();
    y->MaskEdit1->SetText("1");
    const struct {
        int field;
        const char* text;
    } refused[] = {{0, "01"},   {0, "97"},   {1, "15"},   {2, "4"},   {4, "2"},
                   {6, "2,52"}, {7, "2,29"}, {7, "3,02"}, {8, "0,77"}};
    for (const auto& entry : refused) {
        const QString kept = y->Values[entry.field]->Text();
        y->Values[entry.field]->SetText(entry.text);
        y->Button2->click();
        y->Values[entry.field]->SetText(kept);
    }
    EXPECT_EQ(testing::SeenBoxes(boxes),
              std::vector<SeenBox>(std::size(refused), kBadParametersBox));
    EXPECT_EQ(y->Label20->text(), "1");

    // The ends of the admitted texts.
    boxes.clear_seen();
    y->Values[6]->SetText("2,51");
    y->Values[7]->SetText("3,01");
    y->Values[8]->SetText("0,56");
    y->Button2->click();
    EXPECT_FALSE(y->isVisible());
    EXPECT_TRUE(run.main->N7->isEnabled());
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text,
              "Теперь необходимо провести оценку взаимосвязи параметров модуля ЭВА");
}

TEST_F(StepForms, ChangingXReturnsToANewConfirmationWithoutAMessage) {
    EnterOneEach(1);
    TreqF* first = OpenStep(program, nullptr, nullptr, run.main, program.reqF);
    // One solution and one combination are stored, so the second column of each grid is hidden.
    EXPECT_TRUE(first->XCell(X_Nx, 2)->isHidden());
    EXPECT_TRUE(first->YCell(Y_B, 2)->isHidden());
    first->Button2->click();
    // The flag marks a return to X from the confirmation. It sends the finished entry back to a
    // new confirmation instead of on to the combinations, and is cleared once used.
    EXPECT_EQ(program.state.ReenterX, 1);
    TInputxF* x = program.InputxF;
    x->MaskEdit1->SetText("1");
    // The leading zeros belong to the three-place field; the value is stored as a number and shown
    // as 4.
    x->Values[0]->SetText("004");
    x->Button1->click();
    // The usual message about entering combinations next would be wrong on this road, so none may
    // appear.
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_EQ(program.state.ReenterX, 0);
    ASSERT_NE(program.reqF, first);
    EXPECT_TRUE(program.reqF->isVisible());
    EXPECT_EQ(program.reqF->XCell(X_Nx, 1)->text(), "4");
    // The design-time text of a cell that no solution fills.
    EXPECT_EQ(first->XCell(X_Lsrx, 1)->text(), "10,5");
}

TEST_F(StepForms, CriteriaAndExpertCountsAreRefused) {
    EnterOneEach(1);
    TMatrSelF* criteria = OpenCriteria();
    // An integrated circuit offers no Q box.
    EXPECT_TRUE(criteria->CheckBox(OUT_Q)->isHidden());
    criteria->Button1->click();
    const SeenBox no_criteria = {"Ошибка ввода данных", "Необходимо ввести критерии", false};
    EXPECT_EQ(testing::SeenBoxes(boxes), std::vector<SeenBox>{no_criteria});
    EXPECT_TRUE(criteria->isVisible());

    boxes.clear_seen();
    criteria->CheckBox(OUT_V)->setChecked(true);
    criteria->Button1->click();
    TExpertF* experts = program.ExpertF;
    ASSERT_TRUE(experts->isVisible());
    boxes.clear_seen();
    for (const char* count : {"0", "6", "9"}) {
        experts->MaskEdit1->SetText(count);
        experts->Button1->click();
    }
    const SeenBox bad_count = {"Ошибка ввода данных",
                               "Неверно введено число опрашиваемых экспертов", false};
    EXPECT_EQ(testing::SeenBoxes(boxes), std::vector<SeenBox>(3, bad_count));
    EXPECT_FALSE(experts->MaskEdit1->isReadOnly());
    EXPECT_EQ(program.state.SlotCount, 1);

    // With one solution and one combination paging changes nothing.
    experts->Button6->click();
    experts->Button4->click();
    EXPECT_EQ(program.state.ShownX, 1);
    EXPECT_EQ(program.state.ShownY, 1);
}

TEST_F(StepForms, AFailedDecisionShowsItsErrorOverTheMainFormAndChangesNothing) {
    // An earlier decision: its result form, its report, the output commands.
    EnterOneEach(1);
    program.state.CriterionFlags[OUT_Lsrx] = 1;
    TExpertF* experts = OpenStep(program, nullptr, nullptr, run.main, program.ExpertF);
    experts->MaskEdit1->SetText("1");
    experts->Button1->click();
    QPointer<TResultF> earlier = program.ResultF;
    ASSERT_NE(earlier, nullptr);
    ASSERT_TRUE(run.main->N9->isEnabled());
    const auto report = common::read_file(folder.path() / "znach2.txt");
    ASSERT_TRUE(report);
    const long double earlier_Lsrx = program.state.PairOutputs[OUT_Lsrx][1][1];
    earlier->Button1->click();

    // A decision that divides by zero: no success message, no result form.
    boxes.clear_seen();
    program.state.XSet.value(X_Ny, 1) = 0;
    experts = OpenStep(program, nullptr, nullptr, run.main, program.ExpertF);
    experts->MaskEdit1->SetText("1");
    experts->Button1->click();
    EXPECT_EQ(testing::SeenBoxes(boxes),
              std::vector<SeenBox>{ErrorBox("Floating point division by zero.")});
    EXPECT_EQ(boxes.seen()[0].over, run.main);
    EXPECT_LE((boxes.seen()[0].centre - run.main->frameGeometry().center()).manhattanLength(), 2);
    // No result form replaces the earlier one, which its "OK" closed and so released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(earlier.isNull());
    EXPECT_TRUE(program.ResultF.isNull());
    EXPECT_TRUE(run.main->findChildren<TResultF*>().isEmpty());
    // The experts' form stays, with the opinion entered.
    ASSERT_FALSE(program.ExpertF.isNull());
    EXPECT_TRUE(program.ExpertF->isVisible());
    EXPECT_EQ(common::read_file(folder.path() / "znach2.txt"), report);
    EXPECT_TRUE(run.main->N9->isEnabled());
    EXPECT_EQ(program.state.ChosenX, 1);
    EXPECT_EQ(program.state.PairOutputs[OUT_Lsrx][1][1], earlier_Lsrx);
}

TEST_F(StepForms, AReportThatCannotBeWrittenIsReportedAndShowsNoResult) {
    EnterOneEach(1);
    program.state.CriterionFlags[OUT_Lsrx] = 1;
    program.report_path = folder.path() / "missing" / "znach2.txt";
    TExpertF* experts = OpenStep(program, nullptr, nullptr, run.main, program.ExpertF);
    experts->MaskEdit1->SetText("1");
    experts->Button1->click();
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "TARVO2_CAD");
    EXPECT_TRUE(boxes.seen()[0].error_icon);
    // In Russian: the file, the true reason, and nothing of an old report, as there was none.
    EXPECT_EQ(boxes.seen()[0].text.toStdString(),
              "Не удалось записать файл «" + program.report_path.string() + "».\nПричина: папки «" +
                  (folder.path() / "missing").string() + "» нет (она удалена или переименована).");
    EXPECT_EQ(program.ResultF, nullptr);
    EXPECT_EQ(program.state.ResultReady, 0);
    EXPECT_FALSE(run.main->N8->menuAction()->isEnabled());
    EXPECT_FALSE(run.main->N10->isEnabled());

    // Nothing the experts entered is lost: their form stays open, and once the folder is there
    // its press runs the decision again, with the one opinion, not a second.
    ASSERT_FALSE(program.ExpertF.isNull());
    EXPECT_TRUE(program.ExpertF->isVisible());
    // In front again once the box over the main form is closed, the keys going to its controls.
    EXPECT_TRUE(QTest::qWaitForWindowActive(program.ExpertF.data(), 1000));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), experts);
    std::filesystem::create_directory(folder.path() / "missing");
    boxes.clear_seen();
    const auto opinions = program.state.SlotCount;
    experts->Button1->click();
    // The expert's one opinion and the four rules' opinions on the one ticked output.
    EXPECT_EQ(program.state.SlotCount, opinions + 4);
    EXPECT_EQ(program.state.ResultReady, 1);
    EXPECT_NE(program.ResultF, nullptr);
    EXPECT_TRUE(common::read_file(program.report_path).has_value());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(program.ExpertF.isNull());
}

TEST_F(StepForms, ViaCountsWithoutAPositiveDenominatorStopTheDecision) {
    // A printed board with one element along X and 17 along Y, Q ticked: Q would be negative.
    program.state.ModuleSettings.ModuleKind = 1;
    EnterOneEach(1);
    const float solution[] = {1, 17, 28, 33, 10.5f, 14.5f};
    const float combination[] = {96, 14, 1, 1, 3, 3, 1.25f, 2.3f, 0.7f};
    for (int p = X_Nx; p <= X_Lsry; ++p) {
        program.state.XSet.value(p, 1) = solution[p - 1];
    }
    for (int f = Y_B; f <= Y_r; ++f) {
        program.state.YSet.value(f, 1) = combination[f - 1];
    }
    program.state.CriterionFlags[OUT_Q] = 1;
    TExpertF* experts = OpenStep(program, nullptr, nullptr, run.main, program.ExpertF);
    experts->MaskEdit1->SetText("1");
    experts->Button1->click();
    const std::string text = ViaCountFailureText(1, 1) + ".";
    EXPECT_EQ(testing::SeenBoxes(boxes), std::vector<SeenBox>{ErrorBox(text.c_str())});
    EXPECT_EQ(program.ResultF, nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "znach2.txt"));
}

TEST_F(StepForms, StudyRefusesOutOfRangeValuesAfterItsModelRuns) {
    run.main->N7->setEnabled(true);
    run.main->N7->trigger();
    TInpgrfF* study = program.InpgrfF;
    ASSERT_TRUE(study->isVisible());
    EXPECT_EQ(study->Field(6, 1)->Text(), "07");
    study->Field(1, 4)->SetText("97");
    study->Button1->click();
    EXPECT_EQ(testing::SeenBoxes(boxes), std::vector<SeenBox>{kBadParametersBox});
    EXPECT_TRUE(study->isVisible());
    // Both tables hold the refused entry's values and runs.
    EXPECT_EQ(program.state.SweepValues[SweepIndex(SW_B, 4)], 97.0L);
    EXPECT_EQ(program.state.SweepOutputs[OUT_V][SweepIndex(SW_B, 1)], 7.0L);

    // Nx of 000 has no range, but the model divides by it.
    boxes.clear_seen();
    study->Field(1, 4)->SetText("05");
    study->Field(4, 2)->SetText("000");
    study->Button1->click();
    EXPECT_EQ(testing::SeenBoxes(boxes),
              std::vector<SeenBox>{ErrorBox("Floating point division by zero.")});
    EXPECT_TRUE(study->isVisible());
}

// Every box stands centred over the form that raised it, or over the main form when that form is
// not shown: the report screen is still being made when it finds no report, and the entry form of
// the design solutions is closed when it says what comes next. The main form stands away from the
// screen's centre, where the step forms open.
TEST_F(StepForms, EveryMessageStandsCentredOverItsFormOrTheMainForm) {
    run.main->move(run.main->x() + 150, run.main->y() + 90);
    const auto centred_over = [](const platform::testing::SeenWindow& box, const QWidget* form) {
        return (box.centre - form->frameGeometry().center()).manhattanLength() <= 2;
    };

    run.main->N9->setEnabled(true);
    run.main->N9->trigger();
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_TRUE(boxes.seen()[0].error_icon);
    EXPECT_TRUE(centred_over(boxes.seen()[0], run.main));
    program.ScreenF->close();

    boxes.clear_seen();
    TInputxF* x = OpenX();
    x->MaskEdit1->SetText("1");
    x->Button1->click();
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, "Далее необходимо ввести сочетания неопределенных факторов");
    EXPECT_TRUE(centred_over(boxes.seen()[0], run.main));

    boxes.clear_seen();
    run.main->N7->setEnabled(true);
    run.main->N7->trigger();
    TInpgrfF* study = program.InpgrfF;
    study->move(20, 20);
    study->Field(1, 4)->SetText("97");
    study->Button1->click();
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_TRUE(centred_over(boxes.seen()[0], study));
}

TEST_F(StepForms, ReportScreenWithoutAReportAndTheAboutText) {
    run.main->N9->setEnabled(true);
    run.main->N9->trigger();
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "TARVO2_CAD");
    EXPECT_TRUE(boxes.seen()[0].error_icon);
    EXPECT_TRUE(program.ScreenF->isVisible());
    EXPECT_TRUE(program.ScreenF->Memo1->Text().isEmpty());

    run.main->N4->trigger();
    const QStringList lines = program.AboutF->Memo1->Text().split("\r\n");
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[2],
              "указан свой диапазон, например, tx[18;28].  По умолчанию  заданы  минималь-");
    EXPECT_TRUE(lines[1].endsWith("Для  каждого "));
    EXPECT_EQ(program.AboutF->windowTitle(), "О программе");
}

TEST_F(StepForms, OnlyTheMainFormIsMadeAtStartAndMenuExitEndsTheProgram) {
    // The other forms are made when their step is first opened, so their pointers are null until
    // then and must be checked before use.
    EXPECT_EQ(run.main->findChildren<platform::Form*>().size(), 0);
    EXPECT_EQ(program.InputF, nullptr);
    EXPECT_EQ(program.GrafF, nullptr);
    EXPECT_EQ(program.ResultF, nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "znach2.txt"));
    run.main->N6->trigger();
    // The fixture replaces the program's terminate hook with a counter, so the exit is recorded
    // and the test process goes on.
    EXPECT_EQ(run.terminations, 1);
}

TEST_F(StepForms, SettingsChangeOnlyOnOkAndTheFormShowsThemAsTheyAre) {
    run.main->N2->trigger();
    TInputF* input = program.InputF;
    input->RadioGroup3->Item(1)->click();
    input->RadioGroup2->Item(1)->click();
    // Clicking an item changes the form alone; the settings are written when the form is accepted.
    EXPECT_EQ(program.state.ModuleSettings.ModuleKind, 0);
    input->Button2->click();
    EXPECT_EQ(program.state.ModuleSettings.ModuleKind, 0);
    EXPECT_EQ(program.state.ModuleSettings.PlacementCriterion, 1);

    run.main->N2->trigger();
    input = program.InputF;
    EXPECT_EQ(input->RadioGroup3->ItemIndex(), 0);
    input->RadioGroup3->Item(1)->click();
    input->RadioGroup1->Item(2)->click();
    input->Button1->click();
    EXPECT_EQ(program.state.ModuleSettings.ModuleKind, 1);
    // Items count from 0, but this setting counts from 1: Item(2) is stored as 3. ModuleKind is
    // stored as the item index itself, so Item(1) gives 1.
    EXPECT_EQ(program.state.ModuleSettings.PinLayout, 3);
    program.InputxF->Button2->click();

    // A printed-board study stays one when the settings are opened and cancelled.
    run.main->N2->trigger();
    input = program.InputF;
    EXPECT_EQ(input->RadioGroup3->ItemIndex(), 1);
    EXPECT_EQ(input->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(input->RadioGroup2->ItemIndex(), 0);
    input->Button2->click();
    EXPECT_EQ(program.state.ModuleSettings.ModuleKind, 1);
    EXPECT_EQ(program.state.ModuleSettings.PinLayout, 3);
}

TEST_F(StepForms, ACancelledEntryLeavesTheStoredSolutionsAsTheyWere) {
    TInputxF* x = OpenX();
    x->MaskEdit1->SetText("3");
    // The first press takes the count together with solution 1, so three presses complete three
    // solutions with pitches 20, 21 and 22.
    for (const char* Tx : {"20", "21", "22"}) {
        x->Values[2]->SetText(Tx);
        x->Button1->click();
    }
    ASSERT_EQ(program.state.XSet.nX, 3);
    program.Inputy2F->Button3->click();

    // The count raised to 6; two solutions entered, one refused, then "Отмена".
    x = OpenX();
    x->MaskEdit1->SetText("6");
    x->Values[2]->SetText("25");
    // The fields keep their texts between items, so two presses enter two solutions with pitch 25.
    // They stay in the form's own draft until the sixth is accepted.
    x->Button1->click();
    x->Button1->click();
    x->Values[2]->SetText("29");
    x->Button1->click();
    x->Button2->click();
    EXPECT_EQ(program.state.XSet.nX, 3);
    // This would read 25 if accepted items went straight into the stored set.
    EXPECT_EQ(program.state.XSet.value(X_Tx, 1), 20.0f);
    EXPECT_EQ(program.state.XSet.value(X_Tx, 3), 22.0f);
    EXPECT_EQ(program.state.XSet.value(X_Tx, 4), 0.0f);
}

TEST_F(StepForms, ElementCountsBelowOneAreRefusedAtTheirField) {
    TInputxF* x = OpenX();
    x->MaskEdit1->SetText("1");
    x->Values[1]->SetText("000");
    x->Button1->click();
    EXPECT_EQ(testing::SeenBoxes(boxes), std::vector<SeenBox>{kBadParametersBox});
    EXPECT_TRUE(x->isVisible());
    EXPECT_EQ(x->Label9->text(), "1");
    EXPECT_EQ(x->focusWidget(), x->Values[1]);
    EXPECT_EQ(x->Values[1]->Text(), "000");
    EXPECT_EQ(program.state.XSet.nX, 0);
}

TEST_F(StepForms, OneLiveFormPerStep) {
    // The menu brings an open step forward with what was typed there.
    run.main->N2->trigger();
    TInputF* input = program.InputF;
    input->RadioGroup3->Item(1)->click();
    run.main->N2->trigger();
    // The same object must come forward: a new form would show the stored setting and lose the
    // choice not yet accepted.
    EXPECT_EQ(program.InputF, input);
    EXPECT_EQ(input->RadioGroup3->ItemIndex(), 1);

    // A step opened again from the step before closes its earlier form.
    EnterOneEach(1);
    TExpertF* first = ChooseCriterion(OUT_V);
    ASSERT_TRUE(first->isVisible());
    // Comparing addresses is enough because the first form still exists when the second is made,
    // so the two cannot share one.
    EXPECT_NE(ChooseCriterion(OUT_V), first);
    EXPECT_FALSE(first->isVisible());
    // The program keeps a pointer to the newest form only, so a stray older one can be found just
    // by going through the application's windows.
    for (const auto* widget : QApplication::topLevelWidgets()) {
        if (const auto* form = qobject_cast<const TExpertF*>(widget);
            form != nullptr && form != program.ExpertF) {
            EXPECT_FALSE(form->isVisible());
        }
    }
}

TEST_F(StepForms, TheConfirmationShowsTheSetsAsTheyAreStoredNow) {
    EnterOneEach(1);
    run.main->N3->setEnabled(true);
    run.main->N3->trigger();
    QPointer<TreqF> first = program.reqF;
    ASSERT_EQ(first->XCell(X_Nx, 1)->text(), "1");
    // A new first entry of X replaces the stored set while that confirmation is open.
    TInputxF* x = OpenX();
    x->MaskEdit1->SetText("1");
    x->Values[0]->SetText("004");
    x->Button1->click();
    EXPECT_TRUE(testing::Closed(first));
    run.main->N3->trigger();
    ASSERT_NE(program.reqF, first);
    EXPECT_EQ(program.reqF->XCell(X_Nx, 1)->text(), "4");
    // A first entry of Y closes the open confirmation too.
    QPointer<TreqF> second = program.reqF;
    TInputy2F* y = program.Inputy2F;
    y->MaskEdit1->SetText("1");
    y->Button2->click();
    EXPECT_TRUE(testing::Closed(second));
}

TEST_F(StepForms, AnExpertsFormClosesWhenTheSetsItPicksFromChange) {
    EnterOneEach(1);
    XSet& stored = program.state.XSet;
    // The second solution is a copy of the first; what matters is the count of 2, which lets the
    // experts' form page to it.
    stored.nX = 2;
    for (int p = X_Nx; p <= X_Lsry; ++p) {
        stored.value(p, 2) = stored.value(p, 1);
    }
    TExpertF* experts = ChooseCriterion(OUT_V);
    experts->Button6->click();
    ASSERT_EQ(program.state.ShownX, 2);
    // X entered again with one solution: solution 2 shown there is no longer counted.
    TreqF* req = OpenStep(program, nullptr, nullptr, run.main, program.reqF);
    req->Button2->click();
    program.InputxF->MaskEdit1->SetText("1");
    program.InputxF->Button1->click();
    ASSERT_EQ(program.state.XSet.nX, 1);
    // ShownX was 2 and nX is now 1. Left open, the form could hand an expert's choice of a
    // solution outside the set to the decision.
    EXPECT_FALSE(experts->isVisible());
    // So does one open when Y is entered again.
    experts = ChooseCriterion(OUT_V);
    // The confirmation is read from the program again, since the new entry of X has replaced the
    // one held in req.
    program.reqF->Button3->click();
    program.Inputy2F->MaskEdit1->SetText("1");
    program.Inputy2F->Button2->click();
    EXPECT_FALSE(experts->isVisible());
}

TEST_F(StepForms, ACriteriaFormCancelledOrRefusedKeepsTheCriteriaChosen) {
    EnterOneEach(1);
    TExpertF* experts = ChooseCriterion(OUT_V);
    ASSERT_TRUE(experts->isVisible());
    // Another criteria form, refused with no box ticked, then cancelled.
    TMatrSelF* criteria = OpenCriteria();
    // The refused press must not clear the flags first, or the choice of V would be lost although
    // nothing replaced it.
    criteria->Button1->click();
    criteria->Button2->click();
    EXPECT_EQ(program.state.CriterionFlags[OUT_V], 1);
    // The experts' decision still builds the payoff matrix of V.
    experts->MaskEdit1->SetText("1");
    experts->Button1->click();
    ASSERT_TRUE(program.ResultF);
    EXPECT_EQ(program.state.SlotCount, 6);
}

TEST_F(StepForms, EnterPressesTheFocusedButtonOfAStepForm) {
    TInputxF* x = OpenX();
    x->MaskEdit1->SetText("1");
    x->Button1->setFocus();
    // Qt has separate codes for the main Return key and the keypad Enter. One is tried on the
    // accepting button and the other on the cancelling one, so both keys are covered.
    QTest::keyClick(x->Button1, Qt::Key_Return);
    EXPECT_FALSE(x->isVisible());
    EXPECT_EQ(program.state.XSet.nX, 1);
    TInputy2F* y = program.Inputy2F;
    ASSERT_TRUE(y->isVisible());
    y->Button3->setFocus();
    QTest::keyClick(y->Button3, Qt::Key_Enter);
    EXPECT_FALSE(y->isVisible());
}

TEST_F(StepForms, SettingsAcceptedCloseTheFormsMadeForTheEarlierOnes) {
    program.state.ModuleSettings.ModuleKind = 1;
    EnterOneEach(1);
    TMatrSelF* criteria = OpenCriteria();
    ASSERT_FALSE(criteria->CheckBox(OUT_Q)->isHidden());
    criteria->CheckBox(OUT_Q)->setChecked(true);
    criteria->Button1->click();
    TExpertF* experts = program.ExpertF;
    // The first criteria form closed when it was accepted, so a second is opened to have one of
    // each later step on the screen.
    TMatrSelF* second = OpenCriteria();
    TreqF* req = OpenStep(program, nullptr, nullptr, run.main, program.reqF);
    ASSERT_TRUE(experts->isVisible());
    ASSERT_TRUE(second->isVisible());
    // The study turns to a microcircuit: neither the experts' form nor the criteria form may go
    // on to a payoff matrix of Q, which a microcircuit does not have.
    run.main->N2->trigger();
    program.InputF->RadioGroup3->Item(0)->click();
    program.InputF->Button1->click();
    EXPECT_EQ(program.state.ModuleSettings.ModuleKind, 0);
    EXPECT_FALSE(experts->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(req->isVisible());
    // Closing the outdated forms must not catch the entry form that the same press opens for the
    // new settings.
    EXPECT_TRUE(program.InputxF->isVisible());
}

}  // namespace
}  // namespace uncertainty
