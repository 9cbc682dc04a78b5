// The forms by keyboard alone: a Tab order that follows the forms as they stand and passes the
// charts by, the focus on a refused count with its text selected, and the whole road from the
// settings to the report with the menus opened by F10.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>

#include "common/cp1251.h"
#include "common/text_file.h"
#include "platform/app/focus_marks.h"
#include "platform/app/menu_keys.h"
#include "platform/forms/chart.h"
#include "platform/forms/form.h"
#include "platform/testing/focus_check.h"
#include "platform/testing/keyboard.h"
#include "uncertainty/core/decision.h"
#include "uncertainty/tests/small_decision_report.h"
#include "uncertainty/tests/ui/ui_test_support.h"
#include "uncertainty/ui/chart_forms.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/criteria_forms.h"
#include "uncertainty/ui/entry_forms.h"
#include "uncertainty/ui/output_forms.h"
#include "uncertainty/ui/result_form.h"

namespace uncertainty {
namespace {

using platform::testing::focus_widget;
using platform::testing::menu_command;
using platform::testing::press;
using platform::testing::press_times;
using platform::testing::tab_to;
using platform::testing::type;
using testing::Closed;

// Enter on every message box, as the designer answers them.
void AnswerByEnter(QWidget* modal) {
    ASSERT_NE(qobject_cast<QMessageBox*>(modal), nullptr) << modal->windowTitle().toStdString();
    press(Qt::Key_Return);
}

// Item `index` of a radio group by keys: Tab enters the group on its checked item (Space checks
// the first when none is), then Down or Up to the wanted one.
void ChooseRadio(platform::RadioGroup* group, int index) {
    tab_to(group);
    if (group->ItemIndex() < 0) {
        press(Qt::Key_Space);
    }
    const int from = group->ItemIndex();
    press_times(std::abs(index - from), index > from ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(group->ItemIndex(), index);
}

QRect Place(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// A Tab round of the form reaches every control that shows and takes the focus, none of the
// charts, and each control after the one before it in reading order: further right on the same
// line, or on a lower line.
void ExpectReadingOrder(QWidget* form) {
    form->show();
    platform::testing::switch_to(form);
    const std::vector<QWidget*> round = platform::testing::tab_round(form);
    const std::string name = form->objectName().toStdString();
    std::vector<QWidget*> stops;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            w->focusProxy() == nullptr && qobject_cast<QRadioButton*>(w) == nullptr) {
            stops.push_back(w);
        }
    }
    for (QWidget* w : stops) {
        EXPECT_NE(std::find(round.begin(), round.end(), w), round.end())
            << name << ": Tab passes " << w->objectName().toStdString() << " by";
    }
    for (QWidget* w : round) {
        for (QWidget* p = w; p != nullptr; p = p->parentWidget()) {
            EXPECT_EQ(qobject_cast<platform::Chart*>(p), nullptr)
                << name << ": a chart takes the focus";
        }
    }
    // From the first stop on: the round may start anywhere, so it is turned to begin at the top.
    const auto first = std::min_element(round.begin(), round.end(), [](QWidget* a, QWidget* b) {
        const QRect pa = Place(a), pb = Place(b);
        return pa.top() != pb.top() ? pa.top() < pb.top() : pa.left() < pb.left();
    });
    std::vector<QWidget*> ordered(first, round.end());
    ordered.insert(ordered.end(), round.begin(), first);
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        const QRect a = Place(ordered[i]), b = Place(ordered[i + 1]);
        const bool same_line = b.center().y() >= a.top() && b.center().y() <= a.bottom();
        EXPECT_TRUE(same_line ? b.left() > a.left() : b.top() > a.top())
            << name << ": " << ordered[i + 1]->objectName().toStdString() << " comes after "
            << ordered[i]->objectName().toStdString();
    }
    form->hide();
}

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::UseF10ForMenuBar();
        boxes.then_every(AnswerByEnter);
        platform::testing::switch_to(run.main);
    }

    testing::RunFolder folder;
    platform::testing::ModalScript boxes;
    testing::StartedProgram run;
    Program& program = run.program;
};

// Every step form over the main form, made afresh, for two design solutions and two combinations.
std::vector<platform::Form*> EveryStepForm(Program& program, TForm1* main) {
    XSet& x = program.state.XSet;
    x.nX = 2;
    YSet& y = program.state.YSet;
    y.nY = 2;
    return {new TInputF(program, main),  new TInputxF(program, main),  new TInputy2F(program, main),
            new TInpgrfF(program, main), new TSelGrfF(program, main),  new TGrafF(program, main),
            new TreqF(program, main),    new TMatrSelF(program, main), new TExpertF(program, main),
            new TAboutF(program, main),  new TScreenF(program, main)};
}

TEST_F(Keyboard, TabFollowsEveryFormAsItStandsAndPassesTheChartsBy) {
    for (QWidget* form : EveryStepForm(program, run.main)) {
        ExpectReadingOrder(form);
    }
}

// The two read-only text windows close by Escape as by their "OK", the focus in the text or on
// the button.
TEST_F(Keyboard, EscapeClosesTheReportScreenAndTheAboutText) {
    ASSERT_TRUE(common::write_file_atomic(program.report_path, "report\r\n").ok());
    for (const bool on_button : {false, true}) {
        run.main->N4Click();
        run.main->N9Click();
        for (QWidget* form : std::initializer_list<QWidget*>{program.AboutF, program.ScreenF}) {
            QPointer<QWidget> window = form;
            platform::testing::switch_to(form);
            QWidget* focus = on_button
                                 ? static_cast<QWidget*>(form->findChild<QPushButton*>("Button1"))
                                 : form->findChild<QWidget*>("Memo1");
            focus->setFocus();
            ASSERT_EQ(focus_widget(), focus);
            press(Qt::Key_Escape);
            EXPECT_TRUE(Closed(window)) << form->objectName().toStdString() << on_button;
        }
    }
}

// The chart form opens on "OK", so Enter goes on to the decision; Tab goes round its two buttons.
TEST_F(Keyboard, TheChartsFormOpensOnOk) {
    auto* charts = new TGrafF(program, run.main);
    charts->ShowModeless();
    platform::testing::switch_to(charts);
    EXPECT_EQ(focus_widget(), charts->Button1);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus_widget(), charts->Button2);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus_widget(), charts->Button1);
    press(Qt::Key_Return);
    EXPECT_FALSE(charts->isVisible());
    EXPECT_TRUE(run.main->N3->isEnabled());
}

// Each form shows its focus as it comes up, before any key.
TEST_F(Keyboard, EveryFormShowsItsFocus) {
    platform::ShowFocusAlways();
    for (platform::Form* form : EveryStepForm(program, run.main)) {
        form->ShowModeless();
        platform::testing::switch_to(form);
        EXPECT_TRUE(platform::testing::focus_shown(form)) << form->objectName().toStdString();
        form->hide();
    }
}

TEST_F(Keyboard, ARefusedCountTakesTheFocusWithItsTextSelected) {
    menu_command(1, 0);
    ASSERT_NE(program.InputF, nullptr);
    tab_to(program.InputF->Button1);
    press(Qt::Key_Return);
    QPointer<TInputxF> x = program.InputxF;
    ASSERT_NE(x, nullptr);
    tab_to(x->MaskEdit1);
    type("8");
    tab_to(x->Button1);
    press(Qt::Key_Return);
    EXPECT_EQ(focus_widget(), x->MaskEdit1);
    EXPECT_EQ(x->MaskEdit1->selectedText(), "8");
    // Typing replaces it; a refused item's field is selected as well.
    type("1");
    tab_to(x->Values[2]);
    type("17");
    tab_to(x->Button1);
    press(Qt::Key_Return);
    EXPECT_EQ(focus_widget(), x->Values[2]);
    EXPECT_EQ(x->Values[2]->selectedText(), "17");
    type("18");
    tab_to(x->Button1);
    press(Qt::Key_Return);
    EXPECT_TRUE(Closed(x));

    QPointer<TInputy2F> y = program.Inputy2F;
    ASSERT_NE(y, nullptr);
    tab_to(y->MaskEdit1);
    type("9");
    tab_to(y->Button2);
    press(Qt::Key_Return);
    EXPECT_EQ(focus_widget(), y->MaskEdit1);
    EXPECT_EQ(y->MaskEdit1->selectedText(), "9");

    program.state.YSet.nY = 1;
    auto* experts = new TExpertF(program, run.main);
    experts->ShowModeless();
    platform::testing::switch_to(experts);
    tab_to(experts->MaskEdit1);
    type("6");
    tab_to(experts->Button1);
    press(Qt::Key_Return);
    EXPECT_EQ(focus_widget(), experts->MaskEdit1);
    EXPECT_EQ(experts->MaskEdit1->selectedText(), "6");
    const std::vector<testing::SeenBox> seen = testing::SeenBoxes(boxes);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].text, "Неверно введено число проектных решений");
    EXPECT_EQ(seen[1].text, "Неверно введены параметры");
    EXPECT_EQ(seen[3].caption, "Ошибка ввода данных");
    EXPECT_EQ(seen[4].text, "Неверно введено число опрашиваемых экспертов");
}

// A value out of range, then a text that does not convert: each time the study form puts the
// designer on that field, with its text selected.
TEST_F(Keyboard, ARefusedStudyValueTakesTheFocusWithItsTextSelected) {
    run.main->N7->setEnabled(true);
    run.main->N7->trigger();
    QPointer<TInpgrfF> study = program.InpgrfF;
    ASSERT_NE(study, nullptr);
    platform::testing::switch_to(study);
    tab_to(study->Field(SW_B, 4));
    type("97");
    tab_to(study->Button1);
    press(Qt::Key_Return);
    EXPECT_EQ(focus_widget(), study->Field(SW_B, 4));
    EXPECT_EQ(study->Field(SW_B, 4)->selectedText(), "97");

    type("05");
    tab_to(study->Field(SW_Ty, 2));
    press(Qt::Key_Delete);  // the field's two places empty: no number
    tab_to(study->Button1);
    press(Qt::Key_Return);
    EXPECT_EQ(focus_widget(), study->Field(SW_Ty, 2));
    EXPECT_TRUE(study->Field(SW_Ty, 2)->hasSelectedText());
    const std::vector<testing::SeenBox> seen = testing::SeenBoxes(boxes);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Неверно введены параметры");
    EXPECT_EQ(seen[1].caption, "TARVO2_CAD");
}

// The main road of the window tests, by keys alone.
class KeyboardRoad : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        platform::UseF10ForMenuBar();
        boxes.then_every(AnswerByEnter);
        platform::testing::switch_to(run.main);
    }

    const std::string sep = GetParam();
    testing::RunFolder folder;
    platform::testing::ModalScript boxes;
    testing::StartedProgram run{sep};
    Program& program = run.program;
};

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, KeyboardRoad, ::testing::Values(",", "."),
                         [](const auto& info) { return info.param == "," ? "Comma" : "Point"; });

TEST_P(KeyboardRoad, FromTheSettingsToTheReport) {
    TForm1& main = *run.main;
    // "Ввод данных", "Ввод исходных данных": a printed board with pins on two opposite sides.
    menu_command(1, 0);
    TInputF* input = program.InputF;
    ASSERT_NE(input, nullptr);
    ChooseRadio(input->RadioGroup3, 1);
    ChooseRadio(input->RadioGroup1, 1);
    tab_to(input->Button1);
    press(Qt::Key_Return);

    // Two design solutions.
    QPointer<TInputxF> x = program.InputxF;
    ASSERT_NE(x, nullptr);
    tab_to(x->MaskEdit1);
    type("2");
    tab_to(x->Button1);
    press(Qt::Key_Return);
    tab_to(x->Values[2]);
    type("21");
    tab_to(x->Values[4]);
    type("125");
    EXPECT_EQ(x->Values[4]->Text(), "12,5");
    tab_to(x->Button1);
    press(Qt::Key_Return);
    EXPECT_TRUE(Closed(x));

    // Two combinations differing in Hx.
    QPointer<TInputy2F> y = program.Inputy2F;
    ASSERT_NE(y, nullptr);
    tab_to(y->MaskEdit1);
    type("2");
    tab_to(y->Values[7]);
    type("250");
    tab_to(y->Values[8]);
    type("075");
    tab_to(y->Button2);
    press(Qt::Key_Return);
    tab_to(y->Values[2]);
    type("2");
    tab_to(y->Button2);
    press(Qt::Key_Return);
    EXPECT_TRUE(Closed(y));
    ASSERT_TRUE(main.N7->isEnabled());

    // "Оценка взаимосвязи" on the bar: the study on its initial values, charts of tr.
    menu_command(2);
    ASSERT_NE(program.InpgrfF, nullptr);
    tab_to(program.InpgrfF->Button1);
    press(Qt::Key_Return);
    TSelGrfF* choice = program.SelGrfF;
    ASSERT_NE(choice, nullptr);
    ChooseRadio(choice->RadioGroup1, 10);
    tab_to(choice->Button1);
    press(Qt::Key_Return);
    TGrafF* charts = program.GrafF;
    ASSERT_NE(charts, nullptr);
    EXPECT_EQ(charts->VtChart(1)->TitleText(), "Lsrx(tr)");
    tab_to(charts->Button1);
    press(Qt::Key_Return);
    ASSERT_TRUE(main.N3->isEnabled());

    // "Принятие проектного решения": "Да", Lsrx and Ox ticked, two experts (2,1) and (2,2).
    menu_command(3);
    ASSERT_NE(program.reqF, nullptr);
    tab_to(program.reqF->Button1);
    press(Qt::Key_Return);
    TMatrSelF* criteria = program.MatrSelF;
    ASSERT_NE(criteria, nullptr);
    for (int k : {OUT_Lsrx, OUT_Ox}) {
        tab_to(criteria->CheckBox(k));
        press(Qt::Key_Space);
    }
    tab_to(criteria->Button1);
    press(Qt::Key_Return);
    TExpertF* experts = program.ExpertF;
    ASSERT_NE(experts, nullptr);
    tab_to(experts->MaskEdit1);
    type("2");
    tab_to(experts->Button6);
    press(Qt::Key_Return);
    tab_to(experts->Button1);
    press(Qt::Key_Return);
    tab_to(experts->Button4);
    press(Qt::Key_Return);
    tab_to(experts->Button1);
    press(Qt::Key_Return);
    ASSERT_NE(program.ResultF, nullptr);
    EXPECT_TRUE(program.ResultF->isVisible());

    const auto bytes = common::read_file(folder.path() / "znach2.txt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, common::to_cp1251(common::join_crlf_lines(
                          testing::SmallDecisionReport("0,75", "0,75   ", sep))));
    EXPECT_EQ(testing::SeenBoxes(boxes).size(), 6u);

    // Back to the main window, "Вывод результатов", "Вывод на экран", and its OK by Enter.
    platform::testing::switch_to(run.main);
    menu_command(4, 0);
    QPointer<TScreenF> screen = program.ScreenF;
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    tab_to(screen->Button1);
    press(Qt::Key_Return);
    EXPECT_TRUE(Closed(screen));
    // "Выход" of the result form.
    platform::testing::switch_to(program.ResultF);
    tab_to(program.ResultF->Button2);
    press(Qt::Key_Return);
    EXPECT_EQ(run.terminations, 1);
}

}  // namespace
}  // namespace uncertainty
