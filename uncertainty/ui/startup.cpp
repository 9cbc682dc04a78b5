#include <QWidget>

#include "platform/forms/form.h"

#include "uncertainty/ui/chart_forms.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/criteria_forms.h"
#include "uncertainty/ui/entry_forms.h"
#include "uncertainty/ui/main_form.h"
#include "uncertainty/ui/output_forms.h"
#include "uncertainty/ui/program.h"
#include "uncertainty/ui/result_form.h"

namespace uncertainty {

namespace {

// A form made at start: owned by the program, hidden, never shown.
template <typename F, typename... Args>
void CreateAtStart(Program& program, F*& newest, Args&&... args) {
    auto form = std::make_unique<F>(program, nullptr, std::forward<Args>(args)...);
    newest = form.get();
    program.start_forms.push_back(std::move(form));
}

}  // namespace

TForm1* StartProgram(Program& program) {
    platform::UseFormFontThroughout();
    auto main = std::make_unique<TForm1>(program);
    program.Form1 = main.get();
    program.start_forms.push_back(std::move(main));
    CreateAtStart(program, program.InputF);
    CreateAtStart(program, program.InputxF);
    CreateAtStart(program, program.Inputy2F);
    CreateAtStart(program, program.InpgrfF);
    CreateAtStart(program, program.SelGrfF);
    CreateAtStart(program, program.GrafF);
    CreateAtStart(program, program.ExpertF);
    CreateAtStart(program, program.MatrSelF);
    CreateAtStart(program, program.reqF);
    CreateAtStart(program, program.ResultF, false);
    CreateAtStart(program, program.AboutF);
    CreateAtStart(program, program.ScreenF, false);
    return program.Form1;
}

}  // namespace uncertainty
