// Every form of the program shows its focus from the moment it comes up, before any key.

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/app/focus_marks.h"
#include "platform/app/menu_keys.h"
#include "platform/forms/form.h"
#include "platform/testing/focus_check.h"
#include "platform/testing/keyboard.h"
#include "uncertainty/tests/ui/ui_test_support.h"
#include "uncertainty/ui/chart_forms.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/criteria_forms.h"
#include "uncertainty/ui/entry_forms.h"
#include "uncertainty/ui/output_forms.h"
#include "uncertainty/ui/result_form.h"

namespace uncertainty {
namespace {

TEST(FocusShown, InEveryStepForm) {
    platform::UseF10ForMenuBar();
    platform::ShowFocusAlways();
    testing::RunFolder folder;
    // A message box that a form shows as it comes up (the report screen's, with no report yet)
    // shows its focus too.
    platform::testing::ModalScript boxes;
    boxes.then_every([](QWidget* modal) {
        EXPECT_TRUE(platform::testing::focus_shown(modal));
        platform::testing::press(Qt::Key_Return);
    });
    testing::StartedProgram run;
    Program& program = run.program;
    program.state.XSet.nX = 2;
    program.state.YSet.nY = 2;
    for (platform::Form* form : std::initializer_list<platform::Form*>{
             new TInputF(program, run.main), new TInputxF(program, run.main),
             new TInputy2F(program, run.main), new TInpgrfF(program, run.main),
             new TSelGrfF(program, run.main), new TGrafF(program, run.main),
             new TreqF(program, run.main), new TMatrSelF(program, run.main),
             new TExpertF(program, run.main), new TAboutF(program, run.main),
             new TScreenF(program, run.main)}) {
        form->ShowModeless();
        platform::testing::switch_to(form);
        EXPECT_TRUE(platform::testing::focus_shown(form)) << form->objectName().toStdString();
        form->hide();
    }
}

}  // namespace
}  // namespace uncertainty
