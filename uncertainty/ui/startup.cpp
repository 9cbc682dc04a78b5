#include "platform/forms/form.h"
#include "uncertainty/ui/main_form.h"
#include "uncertainty/ui/program.h"

namespace uncertainty {

TForm1* StartProgram(Program& program) {
    platform::UseFormFontThroughout();
    // The step forms are made when their step is first opened: building them all, nine charts
    // included, before the main form appears would keep the designer waiting for forms never shown.
    auto main = std::make_unique<TForm1>(program);
    program.Form1 = main.get();
    program.main_form = std::move(main);
    return program.Form1;
}

}  // namespace uncertainty
