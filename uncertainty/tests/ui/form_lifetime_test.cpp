// A step form that is closed or replaced is released: however often the designer walks the
// steps, at most one form of each step stays alive, and what the steps entered stays in the
// program's records.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include "platform/forms/chart.h"
#include "uncertainty/tests/ui/ui_test_support.h"
#include "uncertainty/ui/chart_forms.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/criteria_forms.h"
#include "uncertainty/ui/entry_forms.h"
#include "uncertainty/ui/output_forms.h"
#include "uncertainty/ui/result_form.h"

namespace uncertainty {
namespace {

class FormLifetime : public ::testing::Test {
  protected:
    FormLifetime() { boxes.then_every(platform::testing::accept_message); }

    // Every step once, by its menu command or the button that leads to it, and left again.
    void WalkEveryStep() {
        run.main->N4->trigger();
        program.AboutF->Button1->click();

        run.main->N2->trigger();
        program.InputF->Button1->click();
        program.InputxF->Button2->click();
        testing::EnterOneEach(program.state, 4);
        OpenStep(program, nullptr, nullptr, run.main, program.Inputy2F)->Button3->click();

        run.main->N7->setEnabled(true);
        run.main->N7->trigger();
        program.InpgrfF->Button1->click();
        program.SelGrfF->Button1->click();
        program.GrafF->Button2->click();    // "<< Назад"
        program.SelGrfF->Button3->click();  // "<<Назад"
        program.InpgrfF->Button1->click();
        program.SelGrfF->Button1->click();
        program.GrafF->Button1->click();

        run.main->N3->trigger();
        program.reqF->Button1->click();
        program.MatrSelF->CheckBox(OUT_Lsrx)->setChecked(true);
        program.MatrSelF->Button1->click();
        program.ExpertF->MaskEdit1->SetText("1");
        program.ExpertF->Button1->click();
        program.ResultF->Button1->click();

        run.main->N9->trigger();
        program.ScreenF->Button1->click();
    }

    // What is still alive once the deletions the closings asked for are done.
    template <typename F>
    std::size_t Alive() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<std::size_t>(run.main->findChildren<F*>().size());
    }

    testing::RunFolder folder;
    platform::testing::ModalScript boxes;
    testing::StartedProgram run;
    Program& program = run.program;
};

TEST_F(FormLifetime, WalkingTheStepsAgainLeavesNoFormBehind) {
    for (int round = 0; round < 5; ++round) {
        WalkEveryStep();
    }
    EXPECT_EQ(Alive<TAboutF>(), 0u);
    EXPECT_EQ(Alive<TInputF>(), 0u);
    EXPECT_EQ(Alive<TInputxF>(), 0u);
    EXPECT_EQ(Alive<TInputy2F>(), 0u);
    EXPECT_EQ(Alive<TInpgrfF>(), 0u);
    EXPECT_EQ(Alive<TSelGrfF>(), 0u);
    EXPECT_EQ(Alive<TGrafF>(), 0u);
    EXPECT_EQ(Alive<platform::Chart>(), 0u);
    EXPECT_EQ(Alive<TreqF>(), 0u);
    EXPECT_EQ(Alive<TMatrSelF>(), 0u);
    EXPECT_EQ(Alive<TExpertF>(), 0u);
    EXPECT_EQ(Alive<TResultF>(), 0u);
    EXPECT_EQ(Alive<TScreenF>(), 0u);
    // The records keep what the released forms entered and decided.
    EXPECT_EQ(program.state.XSet.nX, 1);
    EXPECT_EQ(program.state.ResultReady, 1);
    EXPECT_EQ(program.state.CriterionFlags[OUT_Lsrx], 1);
    EXPECT_TRUE(run.main->N3->isEnabled());
    EXPECT_TRUE(run.main->N9->isEnabled());
}

TEST_F(FormLifetime, AnOpenFormOfAStepStaysTheOneForm) {
    // A menu command brings the open form forward; a step opened anew replaces the open one.
    for (int i = 0; i < 3; ++i) {
        run.main->N4->trigger();
        run.main->N2->trigger();
        OpenStep(program, nullptr, nullptr, run.main, program.reqF);
    }
    EXPECT_EQ(Alive<TAboutF>(), 1u);
    EXPECT_EQ(Alive<TInputF>(), 1u);
    EXPECT_EQ(Alive<TreqF>(), 1u);
    EXPECT_TRUE(program.AboutF->isVisible());
    EXPECT_TRUE(program.InputF->isVisible());
    EXPECT_TRUE(program.reqF->isVisible());

    // The close box releases a form as its own buttons do.
    program.InputF->close();
    EXPECT_EQ(Alive<TInputF>(), 0u);
    EXPECT_TRUE(program.InputF.isNull());
}

}  // namespace
}  // namespace uncertainty
